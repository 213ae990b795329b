/*
 * Records each old title under its column id, then reshapes the old sheet and keeps account of
 * what moved. The sorted set of old column numbers drives clearing, inserting, deleting and the
 * offsets, and it keeps the old numbers throughout, even after the sheet has changed. m_shifts
 * translates such an old number into the present one. SetColumnPosition fills in the new places
 * during drawing, and Write then uses them to put formats and widths back. A cancel thrown by Poll
 * leaves a loop midway, with the sheet partly changed.
 */
#include "src/reportdraw/binders/column_binder.h"

#include "include/platform/com/variant_value.h"
#include "include/platform/excel/constants.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/binder_cells.h"
#include "src/reportdraw/lhexcel/cell_address.h"

#include <algorithm>
#include <array>

namespace ReportDraw
{

namespace
{

/// The borders a cleared data column loses, from the diagonals to the inside lines.
constexpr std::array<int32_t, 8> kClearedBorders = {5, 6, 7, 8, 9, 10, 11, 12};
/// XlHAlign: the alignment a cell has by its value's kind.
constexpr int32_t kAlignGeneral = 1;

} // namespace

bool CLhXlColumnBinder::Reset(BinderOwner* owner)
{
    m_records.clear();
    m_order.clear();
    m_idAtColumn.clear();
    m_oldColumns.clear();
    m_offsets.clear();
    m_lastOldColumn = -1;
    m_firstTitleRow = -1;
    m_highestOldColumn = 0;
    m_owner = owner;
    return owner != nullptr;
}

// Without an owner this is an empty worksheet object, not one that can be drawn on.
Xl::Worksheet CLhXlColumnBinder::Sheet() const
{
    return m_owner ? m_owner->TargetWorksheet() : Xl::Worksheet();
}

void CLhXlColumnBinder::Poll() const
{
    if (m_owner)
        m_owner->PollCancel();
}

// Must run while the sheet still has its old layout, since position, width and format are all read
// from the cell.
bool CLhXlColumnBinder::ReadColumn(const Xl::Range& cell, int64_t id)
{
    if (m_records.count(id) != 0)
        return false;
    LhXlColumnInfo record;
    record.id = id;
    record.oldColumn = cell.Column();
    record.oldRow = cell.Row();
    record.text = Binders::DisplayedText(cell);
    record.width = Binders::WholeWidth(cell.ColumnWidth());
    const _variant_t hidden = cell.EntireColumn().Hidden();
    // Any other kind of variant, such as Null for a mixed state, counts as not hidden.
    record.hidden = hidden.vt == VT_BOOL ? hidden.boolVal != VARIANT_FALSE : false;
    record.format = Binders::FormatOf(cell);

    const int32_t row = record.oldRow;
    const int32_t column = record.oldColumn;
    if (m_firstTitleRow == -1 || m_firstTitleRow > row)
        m_firstTitleRow = row;
    if (m_lastTitleRow == -1 || m_lastTitleRow < row)
        m_lastTitleRow = row;
    // A title on a lower line is the column's own; one above it spans several columns.
    const auto own = m_idAtColumn.find(column);
    // With titles in rows 3 and 4 of column 5, the id from row 4 is kept, whichever is read first.
    if (own == m_idAtColumn.end() || m_records.at(own->second).oldRow < row)
        m_idAtColumn[column] = id;
    m_records.emplace(id, std::move(record));
    m_order.push_back(id);
    m_oldColumns.insert(column);
    // The set is sorted, so its last element is the rightmost column, in whatever order the titles
    // were read.
    m_lastOldColumn = *m_oldColumns.rbegin();
    m_highestOldColumn = std::max(m_highestOldColumn, column);
    return true;
}

// Each title is cleared with its merged area, then the rectangle around all titles gets general
// alignment, which also covers cells between the titles.
void CLhXlColumnBinder::ClearTitleCells()
{
    const Xl::Worksheet sheet = Sheet();
    for (const int64_t id : m_order)
    {
        const LhXlColumnInfo& record = m_records.at(id);
        Binders::ClearCellArea(sheet, record.oldColumn, record.oldRow);
        Poll();
    }
    // With no columns recorded there is no rectangle, and the first element of an empty set must
    // not be read.
    if (m_oldColumns.empty())
        return;
    sheet.Range(RangeText(*m_oldColumns.begin(), m_firstTitleRow, m_lastOldColumn, m_lastTitleRow))
        .SetHorizontalAlignment(kAlignGeneral);
}

// Uses the old column numbers, so it has to run before MatchColumnCount and ShiftColumns move
// anything.
void CLhXlColumnBinder::ClearColumns(int32_t firstRow, int32_t lastRow)
{
    const Xl::Worksheet sheet = Sheet();
    for (const int32_t column : m_oldColumns)
    {
        const std::string letters = ColumnLetters(column);
        // For column 3, a row limit of 0 gives "C:C", while rows 5 and 20 limit the range to that
        // part of column C.
        const std::string text =
            firstRow < 1 || lastRow < 1 ? letters + ":" + letters : RangeText(column, firstRow, column, lastRow);
        const Xl::Range range = sheet.Range(text);
        range.Clear();
        range.ClearOutline();
        range.SetUseStandardWidth(true);
        const Xl::Borders borders = range.Borders();
        for (const int32_t border : kClearedBorders)
            borders.Item(border).SetLineStyle(Excel::xlNone);
        Poll();
    }
}

// With old columns 3, 5 and 6, a new count of 5 inserts two columns after 6, and a count of 1
// deletes 6 and then 5. With no old columns the sheet is left alone. The count must not be
// negative, or the deleting loop would run past the set.
void CLhXlColumnBinder::MatchColumnCount(int32_t newCount, int32_t insertedRows)
{
    const int32_t old = static_cast<int32_t>(m_oldColumns.size());
    const Excel::_WorksheetPtr sheet = Sheet().As<Excel::_Worksheet>();
    if (old >= 1 && newCount > old)
    {
        const int32_t added = newCount - old;
        // The helper counts columns from 0, so the 1-based number of the last old column names the
        // place just right of it.
        ExcelHelper::InsertColumns(sheet, m_lastOldColumn, added);
        m_shifts.emplace(m_lastOldColumn, added);
    }
    if (old >= 1 && newCount < old)
    {
        // From the right, so that the numbers of the columns still to delete stay valid.
        auto column = m_oldColumns.rbegin();
        for (int32_t k = 0; k < old - newCount; ++k, ++column)
        {
            // Less 1 because the helper's column is 0-based; the shift below keeps the 1-based
            // number.
            ExcelHelper::DeleteColumns(sheet, *column - 1, 1);
            m_shifts.emplace(*column, -1);
        }
    }
    // The titles moved down with the rows inserted above them.
    m_firstTitleRow += insertedRows;
    m_lastTitleRow += insertedRows;
}

// Going from 1 to 3 row-title columns at column 2 inserts two, so old sheet column 3 now stands at
// 5 while column 2 stays.
bool CLhXlColumnBinder::ShiftColumns(int32_t atColumn, int32_t oldRowTitleColumns, int32_t newRowTitleColumns)
{
    m_rowTitleShift = newRowTitleColumns - oldRowTitleColumns;
    const Excel::_WorksheetPtr sheet = Sheet().As<Excel::_Worksheet>();
    if (m_rowTitleShift > 0)
        ExcelHelper::InsertColumns(sheet, atColumn, m_rowTitleShift);
    else if (m_rowTitleShift < 0)
        ExcelHelper::DeleteColumns(sheet, atColumn, -m_rowTitleShift);
    m_shifts.emplace(atColumn, m_rowTitleShift);
    return true;
}

// Call after ShiftColumns, whose difference is added here. With old columns 3, 5 and 6, a first
// data column of 3 and no shift, the offsets are 0, 1 and 1: the gap at column 4 moves all later
// columns by one. Negative results become 0.
void CLhXlColumnBinder::BuildOffsets(int32_t firstDataColumn)
{
    m_offsets.clear();
    int32_t index = 0;
    for (const int32_t column : m_oldColumns)
        m_offsets.push_back(std::max(0, column - index++ - firstDataColumn + m_rowTitleShift));
}

int32_t CLhXlColumnBinder::GetColumnOffset(int32_t reportColumn) const
{
    if (reportColumn < 0 || m_offsets.empty())
        return 0;
    if (static_cast<size_t>(reportColumn) < m_offsets.size())
        return m_offsets[static_cast<size_t>(reportColumn)];
    // Report columns beyond the old ones follow the last old column's offset, so they continue
    // directly after it.
    return m_offsets.back();
}

void CLhXlColumnBinder::SetColumnPosition(int64_t id, int32_t row, int32_t column)
{
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return;
    found->second.newRow = row;
    found->second.newColumn = column;
}

bool CLhXlColumnBinder::GetRecord(int64_t id, LhXlColumnInfo& out) const
{
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return false;
    out = found->second;
    return true;
}

bool CLhXlColumnBinder::Write()
{
    const Xl::Worksheet sheet = Sheet();
    for (const int64_t id : m_order)
    {
        LhXlColumnInfo& record = m_records.at(id);
        // Positions stay at -1 for an id that the new report did not draw, and such a column is
        // passed over.
        if (record.newRow >= 1 && record.newColumn >= 1)
        {
            Binders::ApplyFormatAt(sheet, CellText(record.newColumn, record.newRow), record.format);
            Binders::SetColumnWidth(sheet, record.newColumn, record.width, record.hidden);
        }
        Poll();
    }
    return true;
}

int32_t CLhXlColumnBinder::GetNewColumn(int64_t id) const
{
    const auto found = m_records.find(id);
    // A recorded id that was not drawn still has its initial -1, so both cases give the same
    // answer.
    return found == m_records.end() ? -1 : found->second.newColumn;
}

int64_t CLhXlColumnBinder::GetColumnIdAt(int32_t oldColumn) const
{
    const auto found = m_idAtColumn.find(oldColumn);
    return found == m_idAtColumn.end() ? -1 : found->second;
}

int32_t CLhXlColumnBinder::GetShiftedColumn(int32_t column) const
{
    int32_t shifted = column;
    // The map is sorted by column, so the walk can stop at the first entry not left of the asked
    // column. An entry at the column itself does not move it: with two columns inserted at 6,
    // column 6 stays and 7 becomes 9.
    for (auto entry = m_shifts.begin(); entry != m_shifts.end() && entry->first < column; ++entry)
        shifted += entry->second;
    return shifted;
}

// The pointers lead into m_records and hold only until Reset clears it.
std::vector<const LhXlColumnInfo*> CLhXlColumnBinder::Records() const
{
    std::vector<const LhXlColumnInfo*> records;
    records.reserve(m_order.size());
    for (const int64_t id : m_order)
        records.push_back(&m_records.at(id));
    return records;
}

} // namespace ReportDraw
