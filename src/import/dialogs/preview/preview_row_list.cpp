/*
 * Sorts the preview records into OK, error and empty, and keeps a small row for each one that
 * passes the filter. A row points back to its record by index, so the list, the details table and
 * the recheck reach the same record in the manager.
 */
#include "src/import/dialogs/preview/preview_row_list.h"

#include "src/import/dialogs/preview/import_preview_form.h"
#include "src/import/engine/import_manager.h"

namespace
{

/// The field that names a record, by import type.
struct NameField
{
    ImportTypeId type;
    std::uint16_t field;
};
// A type that isn't listed gets kNoNameField and its rows stay nameless.
constexpr NameField kNameFields[] = {
    {ImportTypes::kCustomer, 1},
    {ImportTypes::kVendor, 1},
    {ImportTypes::kItem, 2},
    {ImportTypes::kAccount, 3},
};
constexpr std::uint16_t kNoNameField = 0;

} // namespace

std::uint16_t PreviewRowList::GetNameFieldId() const
{
    ImportMappingMgr* mappings = m_manager->GetMappingMgr();
    const ImportMapping* mapping = mappings != nullptr ? mappings->GetMapping(m_form->GetMapping()) : nullptr;
    if (mapping == nullptr)
        return kNoNameField;
    for (const NameField& entry : kNameFields)
        if (entry.type == mapping->GetImportType())
            return entry.field;
    return kNoNameField;
}

// Blankness is tested first, so a blank record counts as empty and is never validated or counted
// as an error.
PreviewRowStatus PreviewRowList::StatusOf(ImportRecord& record)
{
    if (record.AreAllFieldsBlank())
        return kPreviewRowEmpty;
    return record.Validate(nullptr) ? kPreviewRowOk : kPreviewRowError;
}

Util::TString<char> PreviewRowList::NameOf(ImportRecord& record, std::uint16_t nameField) const
{
    const ImportFieldData* field = nameField != kNoNameField ? record.FindField(nameField) : nullptr;
    return field != nullptr ? field->GetValue() : Util::TString<char>();
}

// Errors are counted before the filter applies. With 5 records of which 1 and 3 fail, the
// errors-only filter keeps two rows with the record indexes 1 and 3. The selection isn't touched;
// the form resets it afterwards.
Util::Status PreviewRowList::Build(std::int32_t filter)
{
    const std::uint16_t nameField = GetNameFieldId();
    m_manager->BeginPreviewIteration();
    m_rows.clear();
    m_errorCount = 0;
    const std::size_t count = m_manager->GetPreviewRecordCount();
    for (std::size_t index = 0; index < count; ++index)
    {
        ImportRecord* record = m_manager->GetPreviewRecord(index);
        if (record == nullptr)
            continue;
        const PreviewRowStatus status = StatusOf(*record);
        if (status == kPreviewRowError)
            ++m_errorCount;
        if (filter == ImportPreviewForm::kOnlyErrors && status != kPreviewRowError)
            continue;
        PreviewRow row;
        row.status = status;
        row.recordIndex = static_cast<std::uint32_t>(index);
        if (status != kPreviewRowEmpty)
            row.name = NameOf(*record, nameField);
        m_rows.push_back(std::move(row));
    }
    return {};
}

Util::Status PreviewRowList::RecheckSelectedRow()
{
    if (m_selectedRow < 0 || static_cast<std::size_t>(m_selectedRow) >= m_rows.size())
        return {};
    PreviewRow& row = m_rows[static_cast<std::size_t>(m_selectedRow)];
    ImportRecord* record = m_manager->GetPreviewRecord(row.recordIndex);
    if (record == nullptr)
        return {};
    const PreviewRowStatus status = StatusOf(*record);
    // Only a change into or out of the error state moves the count, so checking an unchanged row
    // twice can't count it twice.
    if (row.status == kPreviewRowError && status != kPreviewRowError)
        --m_errorCount;
    else if (row.status != kPreviewRowError && status == kPreviewRowError)
        ++m_errorCount;
    row.status = status;
    // Must follow the count, which the summary reads.
    m_form->UpdateSummary();
    // The corrected field may be the one that names the record.
    row.name = NameOf(*record, GetNameFieldId());
    return {};
}

// Takes a signed index so that a selection of -1 simply gives null. The pointer holds until the
// next Build.
const PreviewRow* PreviewRowList::GetRow(std::int64_t index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_rows.size() ? &m_rows[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

// Translates a list row into a record index; under the filter the two differ.
ImportRecord* PreviewRowList::GetRecord(std::int64_t index) const
{
    const PreviewRow* row = GetRow(index);
    return row != nullptr ? m_manager->GetPreviewRecord(row->recordIndex) : nullptr;
}
