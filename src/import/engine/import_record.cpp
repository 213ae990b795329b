/*
 * Turns the reader's current row into an import record and offers the parsing that the record
 * types share. CreateImportRecord picks the class by the mapping's import type, and Init then
 * fills one field for each mapped field, from its column or from a default. What is found out
 * about the record later, such as whether it already exists, is kept as bits in m_flags and
 * decides how blank fields are treated.
 */
#include "src/import/engine/import_record.h"

#include "include/platform/windows/hresult.h"
#include "src/import/engine/account_import_record.h"
#include "src/import/engine/customer_import_record.h"
#include "src/import/engine/import_data_reader.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/import_text.h"
#include "src/import/engine/item_import_record.h"
#include "src/import/engine/vendor_import_record.h"
#include "src/import/engine/vendor_item_import_record.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{

// The cast is needed because isspace is undefined for negative values, which bytes above 127 give
// where char is signed.
bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

} // namespace

Util::Status InvalidArgument()
{
    return Util::Status::Failure(E_INVALIDARG, "An argument is not valid.");
}

// Brings the line breaks of a multi-line value to CR LF and drops empty lines at the end. The text
// "a\n\nb\r\n" splits into "a", "", "b" and "", and becomes "a\r\n\r\nb". A CR without an LF is
// removed and doesn't break the line.
void ImportFieldData::NormalizeLineBreaks()
{
    // A value of one line is already as it should be.
    if (!IsMultiLine() || ViewOf(GetValue()).find_first_of("\r\n") == std::string_view::npos)
        return;
    std::vector<std::string> lines;
    std::string line;
    for (char c : ViewOf(GetValue()))
    {
        if (c == '\n')
        {
            lines.push_back(line);
            line.clear();
        }
        else if (c != '\r')
            line += c;
    }
    lines.push_back(line);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i == 0 ? "" : "\r\n") + lines[i];
    Value() = joined.c_str();
}

// Replaces each character separately, so a CR LF pair turns into two dots.
void ImportFieldData::ReplaceLineBreaks()
{
    if (!IsMultiLine())
        return;
    std::string text(ViewOf(GetValue()));
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, '.');
    Value() = text.c_str();
}

void ImportRecord::GetDefaultValue(std::uint16_t, Util::TString<char>* value)
{
    if (value != nullptr)
        value->Empty();
}

// The output is cleared first and set only after Init has succeeded, so on failure it holds no
// half-filled record.
Util::Status ImportRecord::CreateImportRecord(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors,
                                              std::unique_ptr<ImportRecord>* record)
{
    if (record == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    record->reset();
    std::unique_ptr<ImportRecord> made;
    switch (mapping.GetImportType())
    {
    case ImportTypes::kCustomer:
        made = std::make_unique<CustomerImportRecord>();
        break;
    case ImportTypes::kVendor:
        made = std::make_unique<VendorImportRecord>();
        break;
    case ImportTypes::kItem:
        made = std::make_unique<ItemImportRecord>();
        break;
    case ImportTypes::kAccount:
        made = std::make_unique<AccountImportRecord>();
        break;
    case ImportTypes::kVendorItem:
        made = std::make_unique<VendorItemImportRecord>();
        break;
    default:
        return Util::Status::Failure(E_FAIL, "The mapping has no import type.");
    }
    Util::Status init = made->Init(reader, mapping, errors);
    if (init.Failed())
        return init;
    *record = std::move(made);
    return {};
}

// Fields are appended, so this expects a record without any, either new or after Reset.
Util::Status ImportRecord::Init(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors)
{
    // The run's mapping is read in place, by index: copying it for every row would cost as much as the row.
    const std::size_t count = mapping.LoadedFieldCount();
    m_fields.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const ImportMappingFld* mapped = mapping.GetMappingFldAt(static_cast<std::uint16_t>(i));
        ImportFieldData& datum = m_fields.emplace_back();
        datum.SetColumn(mapped->GetExternalFieldIndex());
        datum.SetFieldId(mapped->GetFieldId());
        // Has to precede NormalizeLineBreaks below, which leaves fields not marked as multi-line
        // alone.
        datum.SetMultiLine(IsMultiLineField(mapped->GetFieldId()));
        if (mapped->GetExternalFieldIndex() == kNoColumn)
            GetDefaultValue(mapped->GetFieldId(), &datum.Value());
        else if (const Util::TString<char>* value = reader.GetValue(mapped->GetExternalFieldIndex()))
            datum.Value() = *value;
        datum.SetValidated(false);
        datum.NormalizeLineBreaks();
    }
    m_errors = errors;
    // Without a manager from the caller the record creates its own, so that checks can report
    // errors in either case.
    if (m_errors == nullptr)
    {
        m_ownedErrors = std::make_unique<ImportErrorMgr>();
        m_errors = m_ownedErrors.get();
        m_flags |= kOwnsErrors;
    }
    return {};
}

// Decides whether a value goes into the business object. A field with a failed status never does.
// A blank one is held back only if the record exists and blanks are to be skipped, which keeps the
// stored value; for a new record blanks are imported.
bool ImportRecord::ShouldImportField(const ImportFieldData* field) const
{
    if (field == nullptr || field->GetStatus().Failed())
        return false;
    if ((m_flags & kExists) != 0 && (m_flags & kSkipBlankFields) != 0)
        return !field->GetValue().IsEmpty();
    return true;
}

bool ImportRecord::OnFieldError(std::uint16_t, const Util::Status& status)
{
    return !status.Failed();
}

// Returns whether the text is a yes or a no, not which of them. For anything else, blank included,
// the value is left untouched, and it may be null if only the check matters.
bool ImportRecord::ParseYesNo(const Util::TString<char>* text, bool* value)
{
    if (text == nullptr || text->IsEmpty())
        return false;
    for (const char* yes : {"Y", "YES"})
        if (SameText(text->c_str(), yes))
        {
            if (value != nullptr)
                *value = true;
            return true;
        }
    for (const char* no : {"N", "NO"})
        if (SameText(text->c_str(), no))
        {
            if (value != nullptr)
                *value = false;
            return true;
        }
    return false;
}

// Fields without a column don't count, because their defaults would make an empty row look filled.
bool ImportRecord::AreAllFieldsBlank() const
{
    return std::none_of(m_fields.begin(), m_fields.end(), [](const auto& field) {
        return field.GetColumn() != kNoColumn && !field.GetValue().IsEmpty();
    });
}

// Has no effect until the record is known to exist, so it must be called after that has been
// established.
void ImportRecord::SetDontImportBlankFields(bool dontImport)
{
    if ((m_flags & kExists) == 0)
        return;
    if (dontImport)
        m_flags |= kSkipBlankFields;
    else
        m_flags &= static_cast<std::uint8_t>(~kSkipBlankFields);
}

ImportFieldData* ImportRecord::FindField(std::uint16_t fieldId)
{
    for (ImportFieldData& field : m_fields)
        if (field.GetFieldId() == fieldId)
            return &field;
    return nullptr;
}

ImportFieldData* ImportRecord::GetFirstField()
{
    if (m_fields.empty())
        return nullptr;
    m_flags |= kIterating;
    m_position = 0;
    return &m_fields.front();
}

// Starts the iteration if GetFirstField hasn't been called, and keeps returning null once the end
// is reached.
ImportFieldData* ImportRecord::GetNextField()
{
    if (m_fields.empty())
        return nullptr;
    if ((m_flags & kIterating) == 0)
        return GetFirstField();
    if (++m_position >= m_fields.size())
    {
        m_position = m_fields.size();
        return nullptr;
    }
    return &m_fields[m_position];
}

ImportFieldData* ImportRecord::GetFieldAt(std::size_t index)
{
    return index < m_fields.size() ? &m_fields[index] : nullptr;
}

void ImportRecord::Reset()
{
    m_fields.clear();
    m_flags = 0;
    m_errors = nullptr;
}

// The choice to skip blanks goes too, since it is valid only for a record found to exist. The
// error and iteration bits stay.
void ImportRecord::ForgetFindings()
{
    m_flags &= static_cast<std::uint8_t>(~(kExistenceTested | kExists | kSkipBlankFields));
}

void ImportRecord::SetHasErrors(bool hasErrors)
{
    if (hasErrors)
        m_flags |= kHasErrors;
    else
        m_flags &= static_cast<std::uint8_t>(~kHasErrors);
}

Util::Status ImportRecord::ErrorStatus(std::uint16_t id) const
{
    return m_errors != nullptr ? m_errors->StatusFor(id) : Util::Status::Failure(E_FAIL, "No error manager.");
}

// A blank text counts as valid and means the current system date. The date may be null for a blank
// text.
bool ImportRecord::ParseDate(const Util::TString<char>& text, DateType32* date)
{
    if (text.IsEmpty())
    {
        if (date != nullptr)
            *date = GetSystemDate();
        return true;
    }
    return StringToDate(text.c_str(), date);
}

BalType ImportRecord::ParseAmount(const Util::TString<char>& text)
{
    return text.IsEmpty() ? BalType{} : String2Bal(text.c_str());
}

BalType ImportRecord::ParseQuantity(const Util::TString<char>& text)
{
    return BalType::String2Qty(text.c_str());
}

// Finds the piece at a zero-based index: for "a:b:c" and index 1 the piece starts at 2, ends at 3
// and is "b". Without keep the piece is trimmed, and an empty one counts as missing. With keep its
// blanks stay, and an empty piece is found if a separator follows it: index 1 of "a::b" gives
// true, but index 1 of "a:" gives false.
bool ImportRecord::GetToken(const char* text, int index, char separator, Util::TString<char>& out, bool keep)
{
    out.Empty();
    const std::string_view all = text == nullptr ? std::string_view() : std::string_view(text);
    std::size_t start = 0;
    for (int skipped = 0; skipped < index; ++skipped)
    {
        const std::size_t next = all.find(separator, start);
        if (next == std::string_view::npos)
            return false;
        // At most the length of the text, even after a separator at its end, so substr below can't
        // throw.
        start = next + 1;
    }
    const std::size_t end = all.find(separator, start);
    const std::string_view piece = all.substr(start, end == std::string_view::npos ? all.npos : end - start);
    if (piece.empty())
        return keep && end != std::string_view::npos && end + 1 <= all.size();
    out = (keep ? std::string(piece) : Trimmed(piece)).c_str();
    return true;
}

// Splits a name with colons into its last level and the levels above it, each trimmed. "A : B:C"
// gives the name "C" and the parent "A:B"; a name without a colon has an empty parent.
void ImportRecord::SplitFullName(const Util::TString<char>& fullName, Util::TString<char>& name,
                                 Util::TString<char>& parent)
{
    name.Empty();
    parent.Empty();
    if (fullName.IsEmpty())
        return;
    Util::TString<char> current;
    if (!GetToken(fullName.c_str(), 0, ':', current, true))
    {
        name = Trimmed(ViewOf(current)).c_str();
        return;
    }
    std::string parents;
    // Kept apart from current because GetToken empties its output even when it finds nothing, and
    // the last level would be lost.
    Util::TString<char> piece;
    for (int index = 1; GetToken(fullName.c_str(), index, ':', piece, true); ++index)
    {
        const std::string level = Trimmed(ViewOf(current));
        parents += level;
        parents += ':';
        current = piece;
    }
    // Removes the colon added after the last parent, and also those of empty levels before the
    // name: "A::B" collects "A::" and ends with the parent "A".
    while (!parents.empty() && parents.back() == ':')
        parents.pop_back();
    parent = parents.c_str();
    name = Trimmed(ViewOf(current)).c_str();
}
