#include "src/reportdraw/binders/header_binder.h"

#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/binder_cells.h"
#include "src/reportdraw/lhexcel/cell_address.h"

namespace ReportDraw
{

bool CLhXlHeaderBinder::Reset(BinderOwner* owner)
{
    m_records.clear();
    m_order.clear();
    m_owner = owner;
    return owner != nullptr;
}

Xl::Worksheet CLhXlHeaderBinder::Sheet() const
{
    return m_owner ? m_owner->TargetWorksheet() : Xl::Worksheet();
}

bool CLhXlHeaderBinder::ReadHeaderCell(int kind, const Xl::Range& cell, int64_t id)
{
    if (!cell)
        throw _com_error(E_POINTER);
    LhXlHeaderInfo record;
    record.id = id;
    record.kind = kind;
    record.oldColumn = cell.Column();
    record.oldRow = cell.Row();
    record.text = Binders::DisplayedText(cell);
    record.format = Binders::FormatOf(cell);
    if (m_records.emplace(id, std::move(record)).second)
        m_order.push_back(id);
    return true;
}

void CLhXlHeaderBinder::ClearHeaderCells()
{
    const Xl::Worksheet sheet = Sheet();
    for (const int64_t id : m_order)
    {
        const LhXlHeaderInfo& record = m_records.at(id);
        Binders::ClearCellArea(sheet, record.oldColumn, record.oldRow);
    }
}

bool CLhXlHeaderBinder::InsertRows(int32_t firstRow, int32_t count)
{
    if (count < 1)
        return false;
    return ExcelHelper::InsertRows(Sheet().As<Excel::_Worksheet>(), firstRow, count);
}

void CLhXlHeaderBinder::SetPosition(int64_t id, int32_t row, int32_t column)
{
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return;
    found->second.drawn = true;
    found->second.newRow = row;
    found->second.newColumn = column;
}

bool CLhXlHeaderBinder::GetRecord(int64_t id, LhXlHeaderInfo& out) const
{
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return false;
    out = found->second;
    return true;
}

bool CLhXlHeaderBinder::Write()
{
    const Xl::Worksheet sheet = Sheet();
    for (const int64_t id : m_order)
    {
        LhXlHeaderInfo& record = m_records.at(id);
        if (record.drawn && record.newRow >= 1 && record.newColumn >= 1)
            Binders::ApplyFormatAt(sheet, CellText(record.newColumn, record.newRow), record.format);
    }
    return true;
}

} // namespace ReportDraw
