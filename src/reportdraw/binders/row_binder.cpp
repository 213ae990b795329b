#include "src/reportdraw/binders/row_binder.h"

#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/binder_cells.h"
#include "src/reportdraw/lhexcel/cell_address.h"

#include <algorithm>
#include <iterator>

namespace ReportDraw
{

bool CLhXlRowBinder::Reset(BinderOwner* owner)
{
    m_records.clear();
    m_order.clear();
    m_titleColumnWidths.clear();
    m_idAtRow.clear();
    m_neighbourAtRow.clear();
    m_newRows.clear();
    m_largestOldRow = 0;
    m_largestNewRow = 0;
    m_owner = owner;
    return owner != nullptr;
}

Xl::Worksheet CLhXlRowBinder::Sheet() const
{
    return m_owner ? m_owner->TargetWorksheet() : Xl::Worksheet();
}

void CLhXlRowBinder::Poll() const
{
    if (m_owner)
        m_owner->PollCancel();
}

bool CLhXlRowBinder::ReadRow(const Xl::Range& cell, int64_t id)
{
    if (m_records.count(id) != 0)
        return false;
    LhXlRowInfo record;
    record.id = id;
    record.oldColumn = cell.Column();
    record.oldRow = cell.Row();
    record.text = Binders::DisplayedText(cell);
    if (m_titleColumnWidths.count(record.oldColumn) == 0)
        m_titleColumnWidths.emplace(record.oldColumn, Binders::WholeWidth(cell.ColumnWidth()));
    record.format = Binders::FormatOf(cell);

    const int32_t row = record.oldRow;
    // Only the first title read at a row stands for it, and only a positive id counts as a neighbour.
    if (m_idAtRow.emplace(row, id).second && id > 0)
        m_neighbourAtRow.emplace(row, id);
    m_largestOldRow = std::max(m_largestOldRow, row);
    m_records.emplace(id, std::move(record));
    m_order.push_back(id);
    return true;
}

void CLhXlRowBinder::ParseDataRows(const std::string& references)
{
    size_t start = 0;
    while (start <= references.size())
    {
        size_t end = references.find(',', start);
        if (end == std::string::npos)
            end = references.size();
        if (end > start)
        {
            const std::string token = references.substr(start, end - start);
            std::string letters;
            LONG row = 0;
            bool columnAbsolute = false;
            bool rowAbsolute = false;
            ExcelHelper::ParseCellReference(token.c_str(), letters, &row, &columnAbsolute, &rowAbsolute);
            const int32_t dataRow = static_cast<int32_t>(row);
            m_dataRows.insert(dataRow);
            m_largestOldRow = std::max(m_largestOldRow, dataRow);
        }
        start = end + 1;
    }
}

bool CLhXlRowBinder::GetRange(int32_t& firstRow, int32_t& lastRow) const
{
    if (m_idAtRow.empty())
        return false;
    firstRow = m_idAtRow.begin()->first;
    lastRow = m_largestOldRow;
    return true;
}

void CLhXlRowBinder::ClearTitleCells()
{
    const Xl::Worksheet sheet = Sheet();
    for (const int64_t id : m_order)
    {
        const LhXlRowInfo& record = m_records.at(id);
        if (record.oldRow != -1)
            Binders::ClearCellArea(sheet, record.oldColumn, record.oldRow);
        Poll();
    }
}

void CLhXlRowBinder::MoveNewRow(int32_t from, int32_t to)
{
    if (from != -1)
        if (const auto found = m_newRows.find(from); found != m_newRows.end())
            m_newRows.erase(found);
    if (to != -1)
        m_newRows.insert(to);
}

bool CLhXlRowBinder::SetRowPosition(int64_t id, int32_t row, int32_t column)
{
    auto found = m_records.find(id);
    if (found == m_records.end())
    {
        LhXlRowInfo record;
        record.id = id;
        found = m_records.emplace(id, std::move(record)).first;
        m_order.push_back(id);
    }
    MoveNewRow(found->second.newRow, row);
    found->second.newRow = row;
    found->second.newColumn = column;
    m_largestNewRow = std::max(m_largestNewRow, row);
    return true;
}

void CLhXlRowBinder::SetCurrentRow(int32_t row)
{
    m_largestNewRow = std::max(m_largestNewRow, row);
}

bool CLhXlRowBinder::GetRecord(int64_t id, LhXlRowInfo& out) const
{
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return false;
    out = found->second;
    return true;
}

bool CLhXlRowBinder::Write()
{
    const Xl::Worksheet sheet = Sheet();
    int32_t largestColumn = 0;
    for (const int64_t id : m_order)
    {
        LhXlRowInfo& record = m_records.at(id);
        if (record.oldRow == -1)
            continue;
        if (record.newRow >= 1 && record.newColumn >= 1)
        {
            Binders::ApplyFormatAt(sheet, CellText(record.newColumn, record.newRow), record.format);
            largestColumn = std::max(largestColumn, record.newColumn);
        }
        Poll();
    }
    for (const auto& [column, width] : m_titleColumnWidths)
        if (column <= largestColumn)
            Binders::SetColumnWidth(sheet, column, width, false);
    return true;
}

int32_t CLhXlRowBinder::GetNewRow(int64_t id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? -1 : found->second.newRow;
}

int32_t CLhXlRowBinder::GetOldRow(int64_t id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? -1 : found->second.oldRow;
}

int64_t CLhXlRowBinder::GetRowIdAt(int32_t oldRow) const
{
    const auto found = m_idAtRow.find(oldRow);
    return found == m_idAtRow.end() ? -1 : found->second;
}

int32_t CLhXlRowBinder::GetNextNewRow(int64_t id) const
{
    if (id < 1)
        return -1;
    const int32_t row = GetNewRow(id);
    if (row < 1)
        return -1;
    const auto next = m_newRows.upper_bound(row);
    return next == m_newRows.end() ? -1 : *next;
}

void CLhXlRowBinder::FindNeighbourRows(int32_t row, int64_t& idAbove, int32_t& distanceAbove, int64_t& idBelow,
                                       int32_t& distanceBelow) const
{
    if (const auto below = m_neighbourAtRow.upper_bound(row); below != m_neighbourAtRow.end())
    {
        idBelow = below->second;
        distanceBelow = below->first - row;
    }
    if (const auto above = m_neighbourAtRow.lower_bound(row); above != m_neighbourAtRow.begin())
    {
        idAbove = std::prev(above)->second;
        distanceAbove = std::prev(above)->first - row;
    }
}

bool CLhXlRowBinder::IsDataRow(int32_t row) const
{
    return m_dataRows.count(row) != 0;
}

bool CLhXlRowBinder::HasDataRowIn(int32_t first, int32_t last) const
{
    const auto found = m_dataRows.lower_bound(first);
    return found != m_dataRows.end() && *found < last;
}

std::vector<const LhXlRowInfo*> CLhXlRowBinder::Records() const
{
    std::vector<const LhXlRowInfo*> records;
    for (const int64_t id : m_order)
        if (const LhXlRowInfo& record = m_records.at(id); record.oldRow != -1)
            records.push_back(&record);
    return records;
}

} // namespace ReportDraw
