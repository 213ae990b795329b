/*
 * Turns a template workbook into a column mapping. CreateTemplateMapping picks a kind by template
 * type; the kind asks the reader for the column of each field's defined name and writes field id
 * and column into the caller's mapping. The kinds differ in their field table, their name prefix
 * and the extra field that customers and vendors carry. The first failed lookup ends the work with
 * the mapping half filled, so the mapping may be used only after an answer of 0.
 */
#include "src/import/dialogs/template_mapping.h"

#include "src/import/dialogs/template_reader.h"
#include "src/import/dialogs/template_writer.h"
#include "src/import/engine/import_mapping.h"

#include <cstdio>
#include <memory>

namespace
{

constexpr std::size_t kNameSize = 20;

// Each id is both the field's number in the mapping and the tail of its defined name: 33 here asks
// the template for "LHCF33". An id added without that name in the template makes BuildMapping
// fail.
constexpr std::uint16_t kCustomerFields[] = {1, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 33};
constexpr std::uint16_t kVendorFields[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 19, 21};
constexpr std::uint16_t kItemFields[] = {1, 2, 4, 6, 7, 8, 15, 21};
/// Is Inactive: no column, so that it takes its default.
constexpr std::uint16_t kCustomerInactive = 48;
constexpr std::uint16_t kVendorInactive = 27;

/// The customer and vendor kinds add the Is Inactive field after the table, without a column.
class ListTemplateMapping : public ExcelTemplateMapping
{
public:
    template <std::size_t Count>
    ListTemplateMapping(const std::uint16_t (&fields)[Count], std::uint16_t type, ExcelTemplateReader* reader,
                        const char* prefix, std::uint16_t extraField)
        : ExcelTemplateMapping(fields, Count, type, reader), m_prefix(prefix), m_extraField(extraField)
    {
    }

    std::int32_t BuildMapping(ImportMapping* mapping) override
    {
        // The larger count is set before the base runs, because the base sets a count only when it
        // finds 0. The customer table has 16 ids, so the count becomes 17 and the extra field sits
        // at index 16.
        mapping->SetFieldCount(static_cast<std::uint16_t>(FieldCount() + 1));
        if (const std::int32_t built = ExcelTemplateMapping::BuildMapping(mapping); built != 0)
            return built;
        ImportMappingFld* extra = mapping->GetMappingFldAt(FieldCount());
        if (extra == nullptr)
            return TemplateResult::kFailed;
        extra->SetFieldId(m_extraField);
        extra->SetExternalFieldIndex(kNoColumn);
        return 0;
    }

    void GetNamePrefix(Util::TString<char>* prefix) const override { *prefix = m_prefix; }

private:
    const char* m_prefix;
    std::uint16_t m_extraField;
};

class ExcelItemTemplateMapping final : public ExcelTemplateMapping
{
public:
    explicit ExcelItemTemplateMapping(ExcelTemplateReader* reader)
        : ExcelTemplateMapping(kItemFields, std::size(kItemFields), ImportTypes::kItem, reader)
    {
    }
    void GetNamePrefix(Util::TString<char>* prefix) const override { *prefix = "LHIF"; }
};

} // namespace

std::int32_t ExcelTemplateMapping::BuildMapping(ImportMapping* mapping)
{
    Util::TString<char> prefix;
    GetNamePrefix(&prefix);
    mapping->SetImportType(m_importType);
    // A count that a derived kind has already set is kept; overwriting it would take away the
    // place of its extra field.
    if (mapping->GetFieldCount() == 0)
        mapping->SetFieldCount(m_fieldCount);
    for (std::uint16_t index = 0; index < m_fieldCount; ++index)
    {
        char name[kNameSize];
        std::snprintf(name, sizeof(name), "%s%u", prefix.c_str(), static_cast<unsigned>(m_fieldIds[index]));
        ImportMappingFld* field = index == 0 ? mapping->GetFirstMappingFld() : mapping->GetNextMappingFld();
        if (field == nullptr)
            return TemplateResult::kFailed;
        field->SetFieldId(m_fieldIds[index]);
        const std::int32_t column = m_reader->GetColumnForName(Util::TString<char>(name));
        // Failures arrive as negative codes. They are passed on before the cast below, which would
        // turn them into large column numbers.
        if (column < 0)
            return column;
        field->SetExternalFieldIndex(static_cast<std::uint16_t>(column));
    }
    return 0;
}

std::int32_t CreateTemplateMapping(std::uint16_t templateType, ExcelTemplateReader* reader, ImportMapping* mapping)
{
    std::unique_ptr<ExcelTemplateMapping> kind;
    switch (templateType)
    {
    case ImportTypes::kCustomer:
        kind = std::make_unique<ListTemplateMapping>(kCustomerFields, ImportTypes::kCustomer, reader, "LHCF",
                                                     kCustomerInactive);
        break;
    case ImportTypes::kVendor:
        kind =
            std::make_unique<ListTemplateMapping>(kVendorFields, ImportTypes::kVendor, reader, "LHVF", kVendorInactive);
        break;
    case ImportTypes::kItem:
        kind = std::make_unique<ExcelItemTemplateMapping>(reader);
        break;
    default:
        // Only the three template types have names to look for.
        return TemplateResult::kFailed;
    }
    // The kind lives only for this call and borrows the reader, which may open its workbook during
    // the first lookup.
    const std::int32_t result = kind->BuildMapping(mapping);
    return result;
}
