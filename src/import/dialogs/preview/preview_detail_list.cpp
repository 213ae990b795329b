/*
 * Fills the details table for one record in two stages: names of fields and columns are built
 * once, values and errors are renewed for each record. Row i must stay paired with field i of the
 * record, as renewing and correcting both use that index.
 */
#include "src/import/dialogs/preview/preview_detail_list.h"

#include "src/import/engine/import_manager.h"

// The pointer holds only until the rows are cleared or built again.
PreviewDetailRow* PreviewDetailList::GetRow(std::uint32_t index)
{
    return index < m_rows.size() ? &m_rows[index] : nullptr;
}

// Needs a current record; Fill checks that before it calls here.
void PreviewDetailList::RenewValues()
{
    for (std::size_t index = 0; index < m_rows.size(); ++index)
    {
        PreviewDetailRow& row = m_rows[index];
        const ImportFieldData* field = m_currentRecord->GetFieldAt(index);
        row.data = field != nullptr ? field->GetValue() : Util::TString<char>();
        row.error = field != nullptr && field->GetStatus().Failed()
                        ? Util::TString<char>(field->GetStatus().Text().c_str())
                        : Util::TString<char>();
    }
}

int PreviewDetailList::Fill()
{
    ImportMappingMgr* mappings = m_manager->GetMappingMgr();
    ImportMapping* mapping = mappings != nullptr ? mappings->GetMapping(static_cast<std::int32_t>(m_mapping)) : nullptr;
    if (m_currentRecord == nullptr || mapping == nullptr)
    {
        Clear();
        return 0;
    }
    std::unique_ptr<ImportType> type;
    if (ImportType::CreateImportType(mapping->GetImportType(), &type).Failed() || type == nullptr)
        return 1;
    // Existing rows can be reused because the mapping id is fixed at construction.
    if (!m_rows.empty())
    {
        RenewValues();
        return 0;
    }
    if (m_columns != nullptr)
        m_columns->SetMaxId(static_cast<std::uint16_t>(mapping->GetMaxExternalFieldIndex()));
    bool columnMissing = m_columns == nullptr;
    // One missing column empties the whole table: of 5 mapped fields with 1 column gone, 0 rows
    // remain, not 4.
    for (std::uint16_t index = 0; index < mapping->GetFieldCount(); ++index)
    {
        const ImportMappingFld* mapped = mapping->GetMappingFldAt(index);
        if (mapped == nullptr)
            break;
        PreviewDetailRow row;
        // An unknown field leaves the name empty but keeps its row, so the later indexes don't
        // shift.
        if (const ImportField* field = type->GetFieldById(mapped->GetFieldId()))
            row.field = field->GetName();
        const ImportField* column =
            m_columns != nullptr ? m_columns->GetFieldById(mapped->GetExternalFieldIndex()) : nullptr;
        if (column != nullptr)
            row.fileColumn = column->GetName();
        else
            columnMissing = true;
        m_rows.push_back(std::move(row));
    }
    // A mapped column that the file no longer has leaves nothing to show.
    if (columnMissing)
    {
        Clear();
        return 0;
    }
    RenewValues();
    return 0;
}
