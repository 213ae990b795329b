/*
 * Feeds the mapping editor's table one row at a time through a single row model. The table
 * procedure makes the model on Create, moves it to a row, hands over that row's binders on
 * BindColumns and deletes the model on Destroy. The binders call back into the model, which reads
 * field texts and mapped columns from the form and writes a changed column back to it.
 */
#include "src/import/dialogs/mapping_editor/import_mappings_table.h"

#include "include/host/forms/lists.h"
#include "src/import/dialogs/mapping_editor/import_mappings_form.h"

namespace
{
/// What the column cell shows for a field that no listed column feeds: the empty item.
constexpr LONG kEmptyItem = -1;
/// The table's events that the editor answers lie in this range.
constexpr SHORT kFirstEvent = 10;
constexpr SHORT kLastEvent = 105;
} // namespace

ImportMappingsTable::ImportMappingsTable(ImportMappingsForm& form) : m_form(&form) {}

void ImportMappingsTable::MoveToRow(std::uint32_t row)
{
    using Text = FOBinder<Util::TString<char>>;
    using Number = FOBinder<LONG>;
    m_row = row;
    // The field's binder gets an empty setter, which leaves its cell read only. Assigning here
    // destroys the binder of the row before, so a pointer taken from FieldBinder or ColumnBinder
    // holds only until the next move.
    m_fieldBinder = std::make_unique<Text>(
        Text::Setter{}, MakeFunctor<Text::Getter>(*this, &ImportMappingsTable::GetFieldText), Text::Validator{},
        MakeFunctor<Text::Adviser>(*this, &ImportMappingsTable::AdviseFieldText),
        MakeFunctor<Text::Adviser>(*this, &ImportMappingsTable::UnadviseFieldText));
    m_columnBinder = std::make_unique<Number>(
        MakeFunctor<Number::Setter>(*this, &ImportMappingsTable::SetColumn),
        MakeFunctor<Number::Getter>(*this, &ImportMappingsTable::GetColumn), Number::Validator{},
        MakeFunctor<Number::Adviser>(*this, &ImportMappingsTable::AdviseColumn),
        MakeFunctor<Number::Adviser>(*this, &ImportMappingsTable::UnadviseColumn));
}

const Util::TString<char>& ImportMappingsTable::GetFieldText()
{
    return m_form->GetSelectedImportTypeFieldText(static_cast<LONG>(m_row));
}

void ImportMappingsTable::AdviseFieldText(CBFunctor0 sink)
{
    m_fieldSite.Advise(sink);
}

void ImportMappingsTable::UnadviseFieldText(CBFunctor0 sink)
{
    m_fieldSite.Unadvise(sink);
}

LONG ImportMappingsTable::SetColumn(const LONG& column, CBFunctor0 originator)
{
    m_column = column;
    // The empty item's id, -1, is stored as 65535: no column.
    m_form->SetMappedColumn(m_row, static_cast<std::uint16_t>(column));
    // The form has the new value before the sinks run, so a sink that reads the column back gets
    // it.
    m_columnSite.AdviseAllExcept(originator);
    return 0;
}

const LONG& ImportMappingsTable::GetColumn()
{
    // A column beyond those listed when the window opened shows as the empty item.
    const std::uint16_t mapped = m_form->GetMappedColumn(m_row);
    // With four items in the list, one of them the empty item, mapped columns 0 to 2 show as they
    // are, while 3 and the stored 65535 become -1. The form's own value stays as it was.
    m_column = mapped < m_form->GetColumnItemCount() - 1 ? static_cast<LONG>(mapped) : kEmptyItem;
    return m_column;
}

void ImportMappingsTable::AdviseColumn(CBFunctor0 sink)
{
    m_columnSite.Advise(sink);
}

void ImportMappingsTable::UnadviseColumn(CBFunctor0 sink)
{
    m_columnSite.Unadvise(sink);
}

LONGLONG ImportMappingsTableProc(TableTag* table, SHORT event, LONGLONG argument, void* rowModel)
{
    if (event < kFirstEvent || event > kLastEvent)
        return 0;
    auto* form = static_cast<ImportMappingsForm*>(FormWinGetRefCon(FormWinGetHandleFromTable(table)));
    auto* row = static_cast<ImportMappingsTable*>(rowModel);
    switch (event)
    {
    case TableEvent::RowCount:
        return form != nullptr ? form->GetSelectedImportTypeFieldCount() : 0;
    case TableEvent::MoveToRow:
        if (row != nullptr)
            row->MoveToRow(static_cast<std::uint32_t>(argument));
        return 0;
    case TableEvent::BindColumns:
        if (row == nullptr || form == nullptr)
            return 0;
        return TableSetOffsets(table, TableCell::Text, row->FieldBinder(), TableCell::PickList, row->ColumnBinder(),
                               form->GetColumnPickList(), 0);
    case TableEvent::Create: {
        if (form == nullptr)
            return 0;
        auto model = std::make_unique<ImportMappingsTable>(*form);
        // Builds the binders at once, so that BindColumns has them to hand over even before the
        // first MoveToRow event.
        model->MoveToRow(0);
        // The table holds the row model until it sends Destroy.
        return reinterpret_cast<LONGLONG>(model.release());
    }
    case TableEvent::Query:
        return 1;
    case TableEvent::Destroy:
        // On Destroy the model arrives in the argument, not in rowModel.
        delete reinterpret_cast<ImportMappingsTable*>(argument);
        return 1;
    default:
        return 0;
    }
}
