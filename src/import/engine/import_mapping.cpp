/*
 * Loads import mappings from numbered records, hands them out by id or in sequence, and writes
 * changes back. The manager keeps the mapping with id n at index n - 1 of m_slots, and a deleted
 * mapping keeps its place as a free slot. Headers are read on first use, and a mapping's fields
 * only when something asks for them. A change is made on a copy, written inside a WriteGroup, and
 * reaches m_slots only after the commit, so a failed write leaves the loaded mappings as they
 * were.
 */
#include "src/import/engine/import_mapping.h"

#include "include/host/model/application.h"
#include "include/host/settings/db_record.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/trace.h"
#include "include/platform/windows/hresult.h"
#include "src/import/engine/import_error_mgr.h"
#include "src/import/engine/import_text.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::int32_t kCompanyFile = 1;
constexpr std::int32_t kHeaderTable = 52;
constexpr std::int32_t kFieldTable = 53;
// The same bit that IsFree tests.
constexpr std::uint8_t kFreeSlot = 1;
// One less than kMappingNameBytes, as kPathCharacters is one less than kMappingFileBytes: the last
// byte belongs to the terminating zero.
constexpr std::size_t kNameCharacters = 64;
constexpr std::size_t kPathCharacters = 260;

// The stored columns of a header. The id isn't among them, which is why ReadMappings has to supply
// it from the record number. The entry of zeros ends the list, since no count is passed along with
// it.
constexpr DataDictionaryEntry kHeaderDictionary[] = {
    {DataListInfo::kShort, 0, offsetof(ImportMappingData, flags)},
    {DataListInfo::kShort, 0, offsetof(ImportMappingData, importType)},
    {DataListInfo::kText, kMappingNameBytes, offsetof(ImportMappingData, name)},
    {DataListInfo::kText, kMappingFileBytes, offsetof(ImportMappingData, dataFile)},
    {DataListInfo::kShort, 0, offsetof(ImportMappingData, fieldCount)},
    {0, 0, 0},
};

const DataListInfo& HeaderInfo()
{
    static const DataListInfo info(kHeaderDictionary, sizeof(ImportMappingData), 0);
    return info;
}

/// The dictionary of an array record of `count` field entries, one after the other.
DataListInfo FieldArrayInfo(std::size_t count)
{
    // Offsets count from the start of the whole array, not of one element. With elements of 70
    // bytes, the second one has its fieldId at 70, its column at 72 and its columnName at 74.
    std::vector<DataDictionaryEntry> entries;
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto base = static_cast<std::uint16_t>(i * sizeof(ImportMappingFldData));
        entries.push_back(
            {DataListInfo::kShort, 0, static_cast<std::uint16_t>(base + offsetof(ImportMappingFldData, fieldId))});
        entries.push_back(
            {DataListInfo::kShort, 0, static_cast<std::uint16_t>(base + offsetof(ImportMappingFldData, column))});
        entries.push_back({DataListInfo::kText, kMappingNameBytes,
                           static_cast<std::uint16_t>(base + offsetof(ImportMappingFldData, columnName))});
    }
    entries.push_back({0, 0, 0});
    return DataListInfo(entries.data(), static_cast<std::uint32_t>(count * sizeof(ImportMappingFldData)), 0);
}

// Fills a fixed text array that must have room for characters + 1 bytes. Clearing all of it first
// terminates the text and leaves no remains of a longer, earlier one to be stored. The text must
// not lie in the same array, because it would be cleared before it is read. Null gives an empty
// text.
void CopyText(char* field, std::size_t characters, const char* text)
{
    std::memset(field, 0, characters + 1);
    if (text == nullptr)
        return;
    // Cut to fit, but never inside a character.
    constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
    // A text that reaches the limit may have been cut in the middle of a UTF-8 character. If a
    // two-byte character takes bytes 63 and 64 and the limit is 64, text[64] is a continuation
    // byte, so the length drops to 63 and the whole character is left out. A text of exactly 64
    // bytes has its zero there and stays whole.
    std::size_t length = strnlen(text, characters);
    if (length == characters)
        while (length > 0 && (static_cast<unsigned char>(text[length]) & kContinuationMask) == kContinuation)
            --length;
    std::memcpy(field, text, length);
}

Util::Status Failed(const char* what)
{
    return Util::Status::Failure(E_FAIL, what);
}

} // namespace

void ImportMappingFld::SetExternalFieldName(const char* text)
{
    CopyText(columnName, kNameCharacters, text);
}

void ImportMappingFld::AssignRecord(const ImportMappingFldData& data)
{
    fieldId = data.fieldId;
    column = data.column;
    SetExternalFieldName(data.columnName);
}

// The zeroed block gives the mapping the id 0, which ReadFields takes to mean that it has no
// record yet.
ImportMapping::ImportMapping() : ImportMappingData{} {}

ImportMapping::ImportMapping(const ImportMapping& other) : ImportMappingData{}
{
    *this = other;
}

// Makes a deep copy, so that the two mappings share no field objects. The new fields are built in
// a local vector first: if an allocation throws, this mapping is still unchanged. The pending flag
// comes along too, so a copy of a mapping with unread fields reads them itself when they are
// needed.
ImportMapping& ImportMapping::operator=(const ImportMapping& other)
{
    // Without this test CopyBlock would clear name and dataFile before copying them from the same
    // object.
    if (this == &other)
        return *this; // assigning a mapping to itself keeps its fields
    std::vector<std::unique_ptr<ImportMappingFld>> fields;
    for (const auto& field : other.m_fields)
    {
        fields.push_back(std::make_unique<ImportMappingFld>());
        fields.back()->AssignRecord(*field);
    }
    CopyBlock(other);
    m_fields = std::move(fields);
    m_cursor = 0;
    m_fieldsPending = other.m_fieldsPending;
    m_iterating = other.m_iterating;
    return *this;
}

void ImportMapping::CopyBlock(const ImportMappingData& data)
{
    flags = data.flags;
    reserved = 0;
    importType = data.importType;
    CopyText(name, kNameCharacters, data.name);
    CopyText(dataFile, kPathCharacters, data.dataFile);
    fieldCount = data.fieldCount;
    mappingId = data.mappingId;
}

// The old fields belong to the old header, so they are dropped and marked as pending. The next
// access reads those of the new id.
void ImportMapping::AssignHeader(const ImportMappingData& data)
{
    ClearFields();
    CopyBlock(data);
}

// Drops the loaded fields only. The header with its fieldCount stays, and pointers handed out to
// the fields are no longer valid.
void ImportMapping::ClearFields()
{
    m_fields.clear();
    m_cursor = 0;
    m_fieldsPending = true;
    m_iterating = false;
}

void ImportMapping::SetName(const char* text)
{
    CopyText(name, kNameCharacters, text);
}

void ImportMapping::SetDataFileName(const char* text)
{
    CopyText(dataFile, kPathCharacters, text);
}

// Brings m_fields in line with the record. The pending flag is cleared only on success, so after a
// failure m_fields is empty and the next access tries the read again.
Util::Status ImportMapping::ReadFields()
{
    // A mapping without a record gets blank fields to fill in instead. With a fieldCount of 3,
    // GetMappingFldAt(2) then returns an empty third field. The count has to be set before the
    // first access, because fields that exist are not added to afterwards.
    if (mappingId == 0)
    {
        if (m_fields.empty())
            for (std::uint16_t i = 0; i < fieldCount; ++i)
                m_fields.push_back(std::make_unique<ImportMappingFld>());
        m_fieldsPending = false;
        return {};
    }
    if (!m_fieldsPending)
        return {};
    m_fields.clear();
    if (fieldCount == 0)
    {
        m_fieldsPending = false;
        return {};
    }
    // The zeros matter: elements that the read doesn't fill keep the fieldId 0, which the check
    // below looks for.
    std::vector<ImportMappingFldData> entries(fieldCount, ImportMappingFldData{});
    const DataListInfo info = FieldArrayInfo(fieldCount);
    CompressedRecordBuffer buffer(entries.data(), info, 0);
    // A mapping whose fields can't be read is no mapping: saying so beats importing into no fields.
    if (DBRecord(kCompanyFile, kFieldTable, static_cast<std::int32_t>(mappingId)).Read(buffer) != kDBRecordFound)
        return Failed("The fields of the mapping could not be read.");
    // Every stored field names a target field: a zero means that the record was shorter than its count.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const ImportMappingFldData& entry) { return entry.fieldId == 0; }))
        return Failed("The fields of the mapping are incomplete.");
    // Nothing is added to m_fields before both checks have passed, so callers never see part of a
    // mapping.
    for (const ImportMappingFldData& entry : entries)
    {
        m_fields.push_back(std::make_unique<ImportMappingFld>());
        m_fields.back()->AssignRecord(entry);
    }
    m_fieldsPending = false;
    return {};
}

// Writes the loaded fields under mappingId, which must therefore be set before the call. With no
// fields loaded it succeeds without touching the record, so updating a mapping whose fields were
// never read keeps the stored ones. The header's fieldCount is written separately and must match
// the number of fields, as ReadFields sizes its array by it.
Util::Status ImportMapping::WriteFields()
{
    if (m_fields.empty())
        return {};
    // The field objects are allocated one by one and have virtual functions, so they can't serve
    // as the record's memory. The dictionary's offsets need plain elements side by side.
    std::vector<ImportMappingFldData> entries(m_fields.size(), ImportMappingFldData{});
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        entries[i].fieldId = m_fields[i]->fieldId;
        entries[i].column = m_fields[i]->column;
        CopyText(entries[i].columnName, kNameCharacters, m_fields[i]->columnName);
    }
    const DataListInfo info = FieldArrayInfo(entries.size());
    CompressedRecordBuffer buffer(entries.data(), info, 0);
    if (DBRecord(kCompanyFile, kFieldTable, static_cast<std::int32_t>(mappingId)).Write(buffer) != kDBRecordFound)
        return Failed("The fields of the mapping could not be stored.");
    return {};
}

// Starts the iteration that GetNextMappingFld continues. Null means either that there are no
// fields or that they could not be read. The mapping keeps ownership of the field returned.
ImportMappingFld* ImportMapping::GetFirstMappingFld()
{
    if (m_fieldsPending)
        ReadFields();
    if (m_fields.empty())
        return nullptr;
    m_cursor = 0;
    m_iterating = true;
    return m_fields.front().get();
}

// Without a started iteration this acts as GetFirstMappingFld. Past the end the cursor is put back
// to the size, so further calls go on returning null instead of running the cursor up.
ImportMappingFld* ImportMapping::GetNextMappingFld()
{
    if (!m_iterating)
        return GetFirstMappingFld();
    if (++m_cursor >= m_fields.size())
    {
        m_cursor = m_fields.size();
        return nullptr;
    }
    return m_fields[m_cursor].get();
}

ImportMappingFld* ImportMapping::GetMappingFldAt(std::uint16_t index)
{
    if (m_fieldsPending)
        ReadFields();
    return index < m_fields.size() ? m_fields[index].get() : nullptr;
}

// If two entries carry the same field id, the first one is returned.
ImportMappingFld* ImportMapping::GetMappingFld(std::uint16_t id)
{
    if (m_fieldsPending)
        ReadFields();
    for (const auto& field : m_fields)
        if (field->fieldId == id)
            return field.get();
    return nullptr;
}

std::size_t ImportMapping::LoadedFieldCount()
{
    if (m_fieldsPending)
        ReadFields();
    return m_fields.size();
}

// Limited by both the loaded fields and fieldCount, which SetFieldCount can change independently
// of them. The result 0 can mean that there are no fields as well as that column 0 is the highest.
int ImportMapping::GetMaxExternalFieldIndex()
{
    if (m_fieldsPending)
        ReadFields();
    int largest = 0;
    for (std::size_t i = 0; i < m_fields.size() && i < fieldCount; ++i)
        largest = std::max<int>(largest, m_fields[i]->column);
    return largest;
}

int ImportMapping::IsUOMFieldMatch()
{
    struct UnitField
    {
        ImportTypeId type;
        std::uint16_t setField, unitField;
    };
    // For each import type concerned, the field id of the unit set and that of the single unit.
    // Mappings of other types pass with 0.
    constexpr UnitField kUnitFields[] = {{ImportTypes::kItem, 30, 31}, {ImportTypes::kVendorItem, 7, 8}};
    // Without preferences the mode counts as 0, in which both fields are refused.
    PrefsTag* preferences = PrefGetPrefHandle();
    const std::int32_t mode = preferences != nullptr ? preferences->GetUoMFeature() : 0;
    int error = 0;
    for (const UnitField& unit : kUnitFields)
    {
        if (unit.type != importType)
            continue;
        if (m_fieldsPending)
            ReadFields();
        // Mode 1 refuses the set field and mode 2 the unit field: an item mapping with field 31
        // passes in mode 1 and gives kMultipleUnitsMapping in mode 2. A mode can give only one
        // error id, so it doesn't matter that a later field overwrites the result of an earlier
        // one.
        for (const auto& field : m_fields)
        {
            const bool isSet = field->fieldId == unit.setField;
            if (!isSet && field->fieldId != unit.unitField)
                continue;
            if (mode == 0)
                error = ImportError::kUnitsOffMapping;
            else if (mode == 1 && isSet)
                error = ImportError::kSingleUnitMapping;
            else if (mode == 2 && !isSet)
                error = ImportError::kMultipleUnitsMapping;
        }
    }
    return error;
}

void ImportMappingMgr::LoadIfPending()
{
    if (m_loadPending)
        ReadMappings();
}

// Reads records 1, 2, 3 and so on until one isn't found. This relies on the numbers having no
// gaps, which DeleteMapping ensures by leaving a free header behind. Once loaded, further calls do
// nothing until ClearMappings.
Util::Status ImportMappingMgr::ReadMappings()
{
    if (!m_loadPending)
        return {};
    m_slots.clear();
    m_freeCount = 0;
    for (std::int32_t n = 1;; ++n)
    {
        ImportMappingData block{};
        block.mappingId = static_cast<std::uint32_t>(n);
        CompressedRecordBuffer buffer(&block, HeaderInfo(), 0);
        if (DBRecord(kCompanyFile, kHeaderTable, n).Read(buffer) != kDBRecordFound)
            break;
        block.mappingId = static_cast<std::uint32_t>(n);
        auto mapping = std::make_unique<ImportMapping>();
        mapping->AssignHeader(block);
        if (mapping->IsFree())
            ++m_freeCount;
        // Free slots are kept as well. Leaving them out would shift the later mappings away from
        // index id - 1.
        m_slots.push_back(std::move(mapping));
    }
    m_loadPending = false;
    return {};
}

// The search begins at the cursor itself, so callers must first move it past the mapping they
// returned last.
ImportMapping* ImportMappingMgr::GetNextRealMapping()
{
    for (; m_cursor < m_slots.size(); ++m_cursor)
        if (!m_slots[m_cursor]->IsFree())
            return m_slots[m_cursor].get();
    return nullptr;
}

ImportMapping* ImportMappingMgr::GetFirstMapping()
{
    LoadIfPending();
    if (GetMappingCount() == 0)
        return nullptr;
    m_cursor = 0;
    m_iterating = true;
    return GetNextRealMapping();
}

// With slots 1 and 3 in use and 2 free, the first call after GetFirstMapping moves the cursor to
// index 1, skips the free slot and returns mapping 3.
ImportMapping* ImportMappingMgr::GetNextMapping()
{
    LoadIfPending();
    if (GetMappingCount() == 0)
        return nullptr;
    if (!m_iterating)
        return GetFirstMapping();
    // Testing before the increment keeps the cursor at the end once it is there.
    if (m_cursor >= m_slots.size() || ++m_cursor >= m_slots.size())
        return nullptr;
    return GetNextRealMapping();
}

// Ids count from 1. The pointer stays owned by the manager, and a free slot gives null just as an
// unknown id does.
ImportMapping* ImportMappingMgr::GetMapping(std::int32_t id)
{
    LoadIfPending();
    if (id < 1 || static_cast<std::size_t>(id) > m_slots.size() || m_slots[id - 1]->IsFree())
        return nullptr;
    return m_slots[id - 1].get();
}

// Counts the slots in use: five slots of which two are free give 3.
int ImportMappingMgr::GetMappingCount()
{
    LoadIfPending();
    return static_cast<int>(m_slots.size()) - m_freeCount;
}

bool ImportMappingMgr::IsNameInUse(const Util::TString<char>* name)
{
    LoadIfPending();
    if (name == nullptr)
        return false;
    return std::any_of(m_slots.begin(), m_slots.end(), [name](const auto& mapping) {
        return !mapping->IsFree() && SameText(mapping->GetName(), name->c_str());
    });
}

// Callers open a WriteGroup first, so that the header is committed together with the field record.
// The number, not the mapping's own id, decides which record is written.
int ImportMappingMgr::WriteMappingHeader(std::int32_t number, const ImportMappingData& mapping)
{
    ImportMappingData block{};
    block.flags = mapping.flags;
    block.importType = mapping.importType;
    CopyText(block.name, kNameCharacters, mapping.name);
    CopyText(block.dataFile, kPathCharacters, mapping.dataFile);
    block.fieldCount = mapping.fieldCount;
    block.mappingId = static_cast<std::uint32_t>(number);
    CompressedRecordBuffer buffer(&block, HeaderInfo(), 0);
    return DBRecord(kCompanyFile, kHeaderTable, number).Write(buffer) == kDBRecordFound ? kDBRecordFound : 0;
}

// Stores a copy under the lowest free number, or a new one at the end. If slot 2 of three is free,
// freeSlot is 1 and the number 2; if none is free, the number is 4. The argument keeps its own id,
// and newId is set only on success.
Util::Status ImportMappingMgr::AddMapping(const ImportMapping& mapping, std::int32_t* newId)
{
    LoadIfPending();
    std::int32_t number = 1;
    std::size_t freeSlot = m_slots.size();
    for (std::size_t i = 0; i < m_slots.size() && m_freeCount > 0; ++i)
        if (m_slots[i]->IsFree())
        {
            freeSlot = i;
            break;
        }
    if (freeSlot < m_slots.size())
        number = static_cast<std::int32_t>(freeSlot + 1);
    else
        number = static_cast<std::int32_t>(m_slots.size() + 1);

    // The header and the fields are stored together or not at all, and memory follows only a stored mapping.
    auto stored = std::make_unique<ImportMapping>(mapping);
    // A copied free bit would make the new mapping count as an empty slot.
    stored->flags = 0;
    // Must come before WriteFields, which takes its record number from the id.
    stored->SetId(static_cast<std::uint32_t>(number));
    WriteGroup group;
    if (WriteMappingHeader(number, *stored) != kDBRecordFound)
        return Failed("The mapping could not be stored.");
    if (Util::Status fields = stored->WriteFields(); fields.Failed())
        return fields;
    if (!group.Commit())
        return Failed("The mapping could not be stored.");
    if (freeSlot < m_slots.size())
    {
        m_slots[freeSlot] = std::move(stored);
        --m_freeCount;
    }
    else
        m_slots.push_back(std::move(stored));
    if (newId != nullptr)
        *newId = number;
    return {};
}

// The header is overwritten as free, not removed, because ReadMappings would stop at a missing
// number and lose every mapping after it.
Util::Status ImportMappingMgr::DeleteMapping(std::int32_t id)
{
    LoadIfPending();
    if (id < 1 || static_cast<std::size_t>(id) > m_slots.size() || m_slots[id - 1]->IsFree())
        return Failed("There is no such mapping.");
    ImportMappingData freeHeader{};
    freeHeader.flags = kFreeSlot;
    freeHeader.mappingId = static_cast<std::uint32_t>(id);
    WriteGroup group;
    if (WriteMappingHeader(id, freeHeader) != kDBRecordFound)
        return Failed("The mapping could not be deleted.");
    // An array of no elements empties the field record, so that the old fields don't linger under
    // a number that AddMapping can give out again.
    const DataListInfo noFields = FieldArrayInfo(0);
    CompressedRecordBuffer empty(nullptr, noFields, 0);
    if (DBRecord(kCompanyFile, kFieldTable, id).Write(empty) != kDBRecordFound || !group.Commit())
        return Failed("The mapping could not be deleted.");
    // The slot's object lives on as a free one, so a pointer from GetMapping still points to an
    // object, but no longer to a mapping in use.
    m_slots[id - 1]->AssignHeader(freeHeader);
    ++m_freeCount;
    return {};
}

Util::Status ImportMappingMgr::UpdateMapping(const ImportMapping& mapping)
{
    LoadIfPending();
    const auto id = static_cast<std::int32_t>(mapping.GetId());
    if (id < 1 || static_cast<std::size_t>(id) > m_slots.size())
        return Failed("There is no such mapping.");
    auto stored = std::make_unique<ImportMapping>(mapping);
    WriteGroup group;
    if (WriteMappingHeader(id, *stored) != kDBRecordFound)
        return Failed("The mapping could not be stored.");
    if (Util::Status fields = stored->WriteFields(); fields.Failed())
        return fields;
    if (!group.Commit())
        return Failed("The mapping could not be stored.");
    // This destroys the slot's previous object and makes earlier pointers to it invalid. The
    // argument may be that very object, so it must not be used after this line.
    m_slots[id - 1] = std::move(stored);
    return {};
}

// Forgets what is in memory, not the records: the next access reads them again. Pointers handed
// out before are invalid. The cursor can stay as it is, since a new iteration sets it to 0.
void ImportMappingMgr::ClearMappings()
{
    m_slots.clear();
    m_freeCount = 0;
    m_loadPending = true;
    m_iterating = false;
}
