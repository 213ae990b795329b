/*
 * Writes chosen mappings to a mapping file, and reads such a file into memory so that its mappings
 * can be added to a company file. Export builds the whole file as one string of bytes and passes
 * it to WriteWhole, which puts it in place by a rename. The way in takes two steps: Read checks
 * the file and fills the importer's list, and Import then adds from that list. PutRecord and
 * ReadRecord must agree on the layout byte for byte, so a change to one needs the same change in
 * the other.
 */
#include "src/import/dialogs/mapping_file.h"

#include "include/host/forms/messages.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/mapping_store.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace
{

constexpr std::string_view kSignature = "~~~Mapping File~~~";
constexpr SHORT kMappingFileTable = 1706;
constexpr SHORT kCannotRead = 1;
constexpr SHORT kCannotWrite = 2;
constexpr SHORT kBadFormat = 3;
constexpr SHORT kOneExists = 4;
constexpr SHORT kSomeExist = 5;
// Length of a record's header without its id: flags, a zero byte, the type in 2 bytes, the name,
// the data file name and the field count in 2 bytes. The 4 id bytes that follow make it 336.
constexpr std::size_t kBlockBytes = 332;
constexpr std::size_t kIdBytes = 4;
constexpr std::size_t kEntryBytes = sizeof(ImportMappingFldData);
constexpr ImportTypeId kFirstType = 1;
constexpr ImportTypeId kLastType = 5;
constexpr std::uint8_t kFreeSlot = 1;
/// Names the file is written under until it is whole.
constexpr const char* kPartSuffix = ".part";

std::string Text(SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kMappingFileTable, id);
    return text.c_str();
}

void Warn(SHORT id)
{
    LHWarnMsgO(0, Util::SourceContext(), Text(id).c_str(), false);
}

/// Names the mappings that the company file refused, with the reason of the first.
void WarnNotStored(const std::vector<std::string>& names, const Util::Status& reason)
{
    std::string text = names.size() == 1 ? "Mapping " : "Mappings ";
    for (std::size_t at = 0; at < names.size(); ++at)
        text += (at == 0 ? "" : at + 1 == names.size() ? " and " : ", ") + names[at];
    text += " could not be stored. " + reason.Text();
    LHWarnMsgO(0, Util::SourceContext(), text.c_str(), false);
}

void WarnWithName(SHORT id, const char* name)
{
    // The name goes in by search and replace, not as a format argument, so a percent sign in a
    // mapping's name stays plain text.
    std::string text = Text(id);
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    LHWarnMsgO(0, Util::SourceContext(), text.c_str(), false);
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Appends the low bytes of the value, lowest first, whatever the machine's own byte order: 0x0105
// in 2 bytes becomes 05 01. Bytes above the given size are dropped.
void PutLittle(std::string& bytes, std::uint64_t value, std::size_t size)
{
    for (std::size_t at = 0; at < size; ++at)
        bytes += static_cast<char>((value >> (8 * at)) & 0xFF);
}

std::uint64_t GetLittle(const unsigned char* bytes, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t at = size; at-- > 0;)
        value = (value << 8) | bytes[at];
    return value;
}

// Fills a field of fixed size: shorter text is padded with zeros, and longer text is cut to size -
// 1 bytes so that a zero still ends it. The size must be at least 1.
void PutText(std::string& bytes, const char* text, std::size_t size)
{
    std::string field(size, '\0');
    std::strncpy(field.data(), text, size - 1);
    bytes += field;
}

void PutRecord(std::string& bytes, ImportMapping& mapping)
{
    bytes += static_cast<char>(mapping.flags & ~kFreeSlot);
    bytes += '\0';
    PutLittle(bytes, mapping.GetImportType(), 2);
    PutText(bytes, mapping.GetName(), kMappingNameBytes);
    PutText(bytes, mapping.GetDataFileName(), kMappingFileBytes);
    // The count's place is remembered and filled with zeros for now, as the number of fields
    // written is known only after the loop.
    const std::size_t countAt = bytes.size();
    PutLittle(bytes, 0, 2);
    PutLittle(bytes, mapping.GetId(), kIdBytes);
    std::uint16_t count = 0;
    for (ImportMappingFld* field = mapping.GetFirstMappingFld(); field != nullptr && count < mapping.GetFieldCount();
         field = mapping.GetNextMappingFld(), ++count)
    {
        PutLittle(bytes, field->GetFieldId(), 2);
        PutLittle(bytes, field->GetExternalFieldIndex(), 2);
        PutText(bytes, field->GetExternalFieldName(), kMappingNameBytes);
        bytes += '\0';
    }
    // The count says what was written, so that a mapping whose fields could not all be loaded still reads back whole.
    bytes[countAt] = static_cast<char>(count & 0xFF);
    bytes[countAt + 1] = static_cast<char>(count >> 8);
}

/// Writes the bytes beside the target and puts them in its place only when all of them are on disk.
bool WriteWhole(const std::filesystem::path& target, const std::string& bytes)
{
    std::filesystem::path part = target;
    part += kPartSuffix;
    std::error_code error;
    // Taken before the rename, which puts a new file with permissions of its own under the
    // target's name.
    const auto kept = std::filesystem::status(target, error).permissions();
    const bool existed = !error && std::filesystem::exists(target, error);
    bool written = false;
    {
        File file(std::fopen(part.c_str(), "wb"));
        if (file == nullptr)
            return false;
        std::filesystem::permissions(part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     error);
        // Closing is part of the test because buffered data can fail to be written as late as
        // that. The release() keeps the closer from closing the file a second time; when an
        // earlier step fails, the handle stays with the owner and is closed at the end of the
        // block.
        written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                  std::fflush(file.get()) == 0 && std::fclose(file.release()) == 0;
    }
    if (written && existed)
        std::filesystem::permissions(part, kept, error);
    // Starts out as an error, so that a failed write skips the rename and still reaches the
    // removal of the part file. A rename that works clears it.
    std::error_code placed = std::make_error_code(std::errc::io_error);
    if (written)
        std::filesystem::rename(part, target, placed);
    if (placed)
        std::filesystem::remove(part, error);
    return !placed;
}

bool ReadExactly(std::FILE* file, void* into, std::size_t size)
{
    return std::fread(into, 1, size, file) == size;
}

/// One record of the file, or null when the file ends inside it or it holds what no stored mapping can.
std::unique_ptr<ImportMapping> ReadRecord(std::FILE* file)
{
    // The id is read along with the block, though its value isn't used, so that the next read
    // starts at the first field entry.
    unsigned char block[kBlockBytes + kIdBytes] = {};
    if (!ReadExactly(file, block, sizeof block))
        return nullptr;
    ImportMappingData header{};
    header.flags = block[0];
    header.importType = static_cast<std::uint16_t>(GetLittle(block + 2, 2));
    // One byte less than the field is copied into a zeroed header, so the name ends in a zero even
    // when the file's bytes hold none.
    std::memcpy(header.name, block + 4, kMappingNameBytes - 1);
    std::memcpy(header.dataFile, block + 4 + kMappingNameBytes, kMappingFileBytes - 1);
    header.fieldCount = static_cast<std::uint16_t>(GetLittle(block + 4 + kMappingNameBytes + kMappingFileBytes, 2));
    if ((header.flags & kFreeSlot) != 0 || header.importType < kFirstType || header.importType > kLastType ||
        header.name[0] == '\0')
        return nullptr;
    auto mapping = std::make_unique<ImportMapping>();
    mapping->AssignHeader(header);
    mapping->SetId(0);
    for (std::uint16_t at = 0; at < header.fieldCount; ++at)
    {
        unsigned char entry[kEntryBytes] = {};
        if (!ReadExactly(file, entry, sizeof entry))
            return nullptr;
        ImportMappingFldData data{};
        data.fieldId = static_cast<std::uint16_t>(GetLittle(entry, 2));
        data.column = static_cast<std::uint16_t>(GetLittle(entry + 2, 2));
        std::memcpy(data.columnName, entry + 4, kMappingNameBytes - 1);
        ImportMappingFld* field = mapping->GetMappingFldAt(at);
        if (field == nullptr)
            return nullptr;
        field->AssignRecord(data);
    }
    return mapping;
}

} // namespace

bool ImportMappingsExporter::Export(const Util::TString<char>& fileName, ImportMappingMgr& mappings,
                                    std::int32_t choice) const
{
    std::string bytes(kSignature);
    std::vector<ImportMapping*> chosen;
    if (choice == 0)
        for (ImportMapping* mapping = mappings.GetFirstMapping(); mapping != nullptr;
             mapping = mappings.GetNextMapping())
            chosen.push_back(mapping);
    else if (ImportMapping* mapping = mappings.GetMapping(choice); mapping != nullptr)
        chosen.push_back(mapping);
    // The count stands ahead of the records, which is why the mappings are gathered before the
    // first one is written.
    PutLittle(bytes, chosen.size(), 4);
    for (ImportMapping* mapping : chosen)
        PutRecord(bytes, *mapping);
    // All mappings of a company that has none is a file of none, as asked; one mapping that is gone is not.
    const bool missing = choice != 0 && chosen.empty();
    if (missing || !WriteWhole(fileName.c_str(), bytes))
    {
        Warn(kCannotWrite);
        return false;
    }
    return true;
}

// Ends a read that found bad content: it warns, then forgets the file name and the list, so that
// neither a half-read file nor the one before it can be imported.
Util::Status ImportMappingsImporter::Refuse()
{
    Warn(kBadFormat);
    m_fileName = Util::TString<char>();
    m_mappings.clear();
    return Util::Status::Failure(E_FAIL, Text(kBadFormat));
}

Util::Status ImportMappingsImporter::Read(const Util::TString<char>& fileName)
{
    const File file(std::fopen(fileName.c_str(), "rb"));
    if (file == nullptr)
    {
        // Returns before any member changes, so the mappings of a file read earlier stay in the
        // importer.
        Warn(kCannotRead);
        return Util::Status::Failure(STG_E_FILENOTFOUND, Text(kCannotRead));
    }
    m_fileName = fileName;
    char signature[kSignature.size()] = {};
    unsigned char count[4] = {};
    if (!ReadExactly(file.get(), signature, sizeof signature) ||
        kSignature != std::string_view(signature, sizeof signature) || !ReadExactly(file.get(), count, sizeof count))
        return Refuse();
    const auto records = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittle(count, sizeof count)));
    // A count of 0 is refused, and so is one above 2147483647, which the cast turns negative.
    if (records <= 0)
        return Refuse();
    m_mappings.clear();
    // Records are read one by one, so a count that the file doesn't hold costs nothing before the file ends.
    for (std::int32_t at = 0; at < records; ++at)
    {
        std::unique_ptr<ImportMapping> mapping = ReadRecord(file.get());
        if (mapping == nullptr)
            return Refuse();
        m_mappings.push_back(std::move(mapping));
    }
    return {};
}

// The importer keeps ownership: the pointer is good until a later Read gets past opening its file,
// as the list is then cleared.
const ImportMapping* ImportMappingsImporter::GetMapping(std::int32_t index) const
{
    return index >= 0 && index < GetMappingCount() ? m_mappings[static_cast<std::size_t>(index)].get() : nullptr;
}

Util::Status ImportMappingsImporter::Add(ImportMappingMgr& mappings, const ImportMapping& mapping) const
{
    std::int32_t id = 0;
    return GuardedMappingStore([&] { return mappings.AddMapping(mapping, &id); }, "The company file refused it:");
}

Util::Status ImportMappingsImporter::Import(ImportMappingMgr& mappings, std::int32_t choice) const
{
    if (choice != 0)
    {
        // Choice 1 is index 0 and choice 3 is index 2; a choice beyond the list gives null.
        const ImportMapping* mapping = GetMapping(choice - 1);
        if (mapping == nullptr)
            return Util::Status::Failure(E_INVALIDARG, "No such mapping was read.");
        const Util::TString<char> name(mapping->GetName());
        if (mappings.IsNameInUse(&name))
        {
            // A name in use is not a failure: the user is warned and the answer is a success.
            WarnWithName(kOneExists, mapping->GetName());
            return {};
        }
        const Util::Status added = Add(mappings, *mapping);
        if (added.Failed())
            WarnNotStored({mapping->GetName()}, added);
        return added;
    }
    bool warned = false;
    // One mapping that the company file refuses does not keep the others out; the user hears of all of them once.
    std::vector<std::string> refused;
    Util::Status firstRefusal;
    for (const auto& mapping : m_mappings)
    {
        // The name is checked right before its own add, when the mappings ahead of it have been
        // handled. One check of all names before the loop could miss a name that this import has
        // just added.
        const Util::TString<char> name(mapping->GetName());
        if (!mappings.IsNameInUse(&name))
        {
            if (Util::Status added = Add(mappings, *mapping); added.Failed())
            {
                if (refused.empty())
                    firstRefusal = added;
                refused.emplace_back(mapping->GetName());
            }
        }
        else if (!warned)
        {
            WarnWithName(kSomeExist, mapping->GetName());
            warned = true;
        }
    }
    if (!refused.empty())
        WarnNotStored(refused, firstRefusal);
    // Still a success when nothing was refused, even if names in use were left out.
    return firstRefusal;
}
