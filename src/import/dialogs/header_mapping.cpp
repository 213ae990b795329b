/*
 * Builds a mapping by comparing the headings of the data file with the field names of one import
 * type. Both sides are folded to the same form first, and the matches are gathered in a list of
 * bindings. The mapping is written only once at least one match exists, so a failure leaves it as
 * the caller passed it.
 */
#include "src/import/dialogs/header_mapping.h"

#include "include/platform/windows/hresult.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{

// A null text counts as empty. " Account No\t" becomes "account no"; blanks inside the text stay.
std::string Folded(const char* text)
{
    std::string folded(text != nullptr ? text : "");
    const auto first = folded.find_first_not_of(" \t");
    const auto last = folded.find_last_not_of(" \t");
    folded = first == std::string::npos ? std::string() : folded.substr(first, last - first + 1);
    // The unsigned char matters: tolower has no defined result for negative values. Bytes from
    // 0x80 up pass unchanged, so multi-byte characters stay whole.
    std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return folded;
}

struct Binding
{
    std::uint16_t field;
    std::uint16_t column;
    // The heading as the file writes it, not folded, because this text goes into the mapping.
    std::string heading;
};

} // namespace

Util::Status MapColumnsByHeader(ImportManager& manager, ImportTypeId type, ImportMapping& mapping)
{
    std::unique_ptr<ImportType> fields;
    if (Util::Status made = ImportType::CreateImportType(type, &fields); made.Failed())
        return made;
    ImportExternalFieldMgr* columns = nullptr;
    if (Util::Status read = manager.GetExternalFieldMgr(&columns); read.Failed() || columns == nullptr)
        return read.Failed() ? read : Util::Status::Failure(E_FAIL, "The file's columns can't be read.");

    std::vector<Binding> bindings;
    for (const ImportField* column = columns->GetFirstField(); column != nullptr; column = columns->GetNextField())
    {
        const std::string heading = Folded(column->GetName().c_str());
        for (std::size_t at = 0; at < fields->GetFieldCount(); ++at)
        {
            const ImportField* field = fields->GetFieldAt(static_cast<int>(at));
            // The first column wins: of two columns headed "Name", the second finds the field
            // taken and can only match another field of that name.
            const bool taken = std::any_of(bindings.begin(), bindings.end(),
                                           [&](const Binding& b) { return b.field == field->GetId(); });
            if (!taken && !heading.empty() && Folded(field->GetName().c_str()) == heading)
            {
                bindings.push_back({field->GetId(), column->GetId(), column->GetName().c_str()});
                break;
            }
        }
    }
    if (bindings.empty())
        return Util::Status::Failure(E_FAIL, "No column of the file is headed by the name of a field of the list.");

    mapping.SetImportType(type);
    // The count comes before the entries, which are then fetched by index below it.
    mapping.SetFieldCount(static_cast<std::uint16_t>(bindings.size()));
    for (std::size_t at = 0; at < bindings.size(); ++at)
    {
        ImportMappingFld* field = mapping.GetMappingFldAt(static_cast<std::uint16_t>(at));
        field->SetFieldId(bindings[at].field);
        field->SetExternalFieldIndex(bindings[at].column);
        field->SetExternalFieldName(bindings[at].heading.c_str());
    }
    return {};
}
