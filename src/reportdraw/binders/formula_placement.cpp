// Where the user's formulas and the cells they refer to go in the new report: rows of the user's get a sheet row of
// their own, cells of report rows and columns follow them, and cells below the report keep their distance to it.

#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/formula_binder.h"

#include <algorithm>

namespace ReportDraw
{

// Bits add up and are not cleared here, so a position can carry several problems. m_formulaReason
// keeps just the latest one, whichever cell it belonged to, and must therefore be read right after
// the call that set it.
void CLhXlFormulaBinder::SetProblem(LhXlCellInfo& cell, int bit)
{
    cell.problems |= static_cast<uint16_t>(1u << bit);
    m_formulaReason = bit;
}

void CLhXlFormulaBinder::SetAdjustment(LhXlCellInfo& cell, int bit)
{
    cell.adjustments |= static_cast<uint16_t>(1u << bit);
    m_referenceReason = bit;
}

// Turns a row as the layout knows it, without the user's rows, into the row where it stands on the
// sheet now. With rows inserted at 5 and 6, row 4 stays 4, while row 5 becomes 6 and then 7. The
// early break relies on m_insertedRows being ascending.
int32_t CLhXlFormulaBinder::AdjustForInsertedRows(int32_t row) const
{
    // The inserted rows are kept at the rows they stand at now; each one at or above the running row pushes it down.
    int32_t running = row;
    for (const int32_t inserted : m_insertedRows)
    {
        if (inserted > running)
            break;
        ++running;
    }
    return running;
}

void CLhXlFormulaBinder::PlaceFormulaCells()
{
    m_placedRows.clear();
    m_insertedRows.clear();
    m_unplacedRows.clear();
    // Going down the old sheet keeps neighbouring user rows in order. If two of them follow the
    // same report row and the next new row is 20, the first takes 20 and the second is pushed to
    // 21 by AdjustForInsertedRows.
    std::ranges::stable_sort(m_formulas, {}, [](const LhXlFormulaInfo& record) { return record.cell.oldRow; });
    const FormulaLayout& layout = m_owner.Layout();
    for (LhXlFormulaInfo& record : m_formulas)
    {
        LhXlCellInfo& cell = record.cell;
        if (!cell.userRow)
            continue;
        int reason = 0;
        int32_t row = LookupPlacedRow(cell.oldRow, reason);
        if (row >= 1)
        {
            // A second formula of a row already placed shares its row.
            cell.assignedNewRow = row;
            continue;
        }
        // Strict, because a row of the user's that no longer fits in its block is reported instead
        // of being moved up.
        if (cell.dataBlock)
            row = ComputeRowInBlock(cell, true);
        else
        {
            row = layout.NextNewRow(cell.aboveId);
            bool failed = false;
            if (row < 1)
            {
                // No next row has two meanings. If the row above is still drawn, it is the last
                // one and the user's row goes right after the report; if it isn't drawn, there is
                // nothing to hang the row on.
                if (layout.NewRow(cell.aboveId) >= 1)
                    row = layout.LargestNewRow() + 1;
                else
                    failed = true;
            }
            if (!failed && row >= 1)
                row = AdjustForInsertedRows(row);
            if (failed || row < 1)
            {
                row = -1;
                SetProblem(cell, kProblemRowAboveGone);
            }
        }
        if (row < 1)
        {
            // The reason is kept for the whole old row, so that references into it can report the
            // same problem later through LookupPlacedRow.
            if (cell.HasProblem())
                m_unplacedRows[cell.oldRow] = m_formulaReason;
            else
            {
                SetProblem(cell, kProblemNoPlace);
                m_unplacedRows[cell.oldRow] = kProblemNoPlace;
            }
            continue;
        }
        cell.assignedNewRow = row;
        // InsertUserRow leaves records of this old row alone, so the row assigned just above isn't
        // shifted by its own insertion.
        InsertUserRow(row, cell.oldRow);
    }
}

// Returns -1 with reason 0 for a row that was never tried, such as a user's row without a formula.
// That 0 is itself a problem, kProblemUnplacedUserRow.
int32_t CLhXlFormulaBinder::LookupPlacedRow(int32_t oldRow, int& reason) const
{
    reason = 0;
    if (const auto placed = m_placedRows.find(oldRow); placed != m_placedRows.end())
        return placed->second;
    if (const auto unplaced = m_unplacedRows.find(oldRow); unplaced != m_unplacedRows.end())
        reason = unplaced->second;
    return -1;
}

void CLhXlFormulaBinder::InsertUserRow(int32_t newRow, int32_t oldRow)
{
    // The sheet row enters at newRow, so every row placed at or below it so far moves down by one.
    for (auto& [old, placed] : m_placedRows)
        if (placed >= newRow)
            ++placed;
    for (int32_t& inserted : m_insertedRows)
        if (inserted >= newRow)
            ++inserted;
    for (LhXlFormulaInfo& record : m_formulas)
        if (record.cell.oldRow != oldRow && record.cell.assignedNewRow >= newRow)
            ++record.cell.assignedNewRow;
    // Added only after the shifts, or the new entry would be moved too. If old row 10 stood at 15
    // and another row now enters at 15, row 10 moves to 16 and the new one keeps 15.
    m_placedRows[oldRow] = newRow;
    m_insertedRows.insert(std::ranges::upper_bound(m_insertedRows, newRow), newRow);
    const std::string rows = std::to_string(newRow) + ":" + std::to_string(newRow);
    m_owner.TargetWorksheet().Range(rows).Insert();
}

// An empty address, as in the second half of a single-cell reference, gives -1 without a problem.
// Otherwise any result below 1 is flagged.
int32_t CLhXlFormulaBinder::ComputeNewColumn(LhXlCellInfo& cell)
{
    if (cell.address.empty())
        return -1;
    const FormulaLayout& layout = m_owner.Layout();
    // The helper counts columns from 0 and the layout from 1.
    const int32_t column = ExcelHelper::ColumnLettersToIndex(cell.columnLetters) + 1;
    int32_t result = 0;
    if (cell.rightOfReport)
    {
        result = layout.ShiftedColumn(column);
        if (result < 1)
            SetProblem(cell, kProblemColumnGone);
    }
    else if (cell.columnId >= 1)
    {
        result = layout.NewColumn(cell.columnId);
        if (result < 1)
            SetProblem(cell, kProblemColumnGone);
    }
    else
    {
        result = layout.ShiftedColumn(column);
        if (result < 1)
            SetProblem(cell, kProblemNoPlace);
    }
    return result;
}

// Needs PlaceFormulaCells to have finished, since both the inserted rows and the rows of the
// user's are read from its results.
int32_t CLhXlFormulaBinder::ComputeNewRow(LhXlCellInfo& cell, bool strict)
{
    if (cell.address.empty())
        return -1;
    const FormulaLayout& layout = m_owner.Layout();
    // The distance is negative below the report. With an old last row of 40, a cell in row 43 has
    // -3; if the new report ends at 50 and two rows were inserted, it goes to 50 + 3 + 2 = 55.
    if (cell.belowReport)
        return layout.LargestNewRow() - cell.distanceToLastRow + InsertedRowCount();
    if (cell.aboveReport)
        return cell.oldRow;
    if (cell.rowId >= 1)
    {
        int32_t row = layout.NewRow(cell.rowId);
        if (row >= 1)
            row = AdjustForInsertedRows(row);
        else
            SetProblem(cell, kProblemRowGone);
        return row;
    }
    if (cell.userRow)
    {
        int reason = 0;
        // PlaceFormulaCells assigns rows to the formulas' own cells only, so a reference into a
        // user's row is looked up by its old row.
        int32_t row = cell.assignedNewRow;
        if (row < 1)
            row = LookupPlacedRow(cell.oldRow, reason);
        RecordRowResult(row, cell, reason);
        return row;
    }
    if (cell.dataBlock)
    {
        const int32_t row = ComputeRowInBlock(cell, strict);
        RecordRowResult(row, cell, m_formulaReason != 0 ? m_formulaReason : kProblemRowAboveGone);
        return row;
    }
    return -1;
}

void CLhXlFormulaBinder::RecordRowResult(int32_t row, LhXlCellInfo& cell, int reason)
{
    if (row < 1)
        SetProblem(cell, reason);
}

// Keeps a cell at its old distance from the report row above, within the rows before the next
// report row. If these stand at 20 and 26, the limit is 25: an aboveDistance of -3 gives 23, while
// -8 gives 28, which is too far. That becomes 25 with an adjustment, or -1 with a problem when
// strict.
int32_t CLhXlFormulaBinder::ComputeRowInBlock(LhXlCellInfo& cell, bool strict)
{
    const FormulaLayout& layout = m_owner.Layout();
    int32_t limit = 0;
    const int32_t above = layout.NewRow(cell.aboveId);
    if (above >= 1)
    {
        int32_t next = layout.NextNewRow(cell.aboveId);
        if (next < 1)
            next = layout.LargestNewRow() + 1;
        if (next - above > 0)
            limit = AdjustForInsertedRows(next - 1);
    }
    // A row of the user's is inserted, so it may also stand directly behind the block's last row.
    if (limit != 0 && cell.userRow)
        ++limit;
    int32_t candidate = above;
    if (above >= 1)
        candidate = AdjustForInsertedRows(above) - cell.aboveDistance;
    if (candidate < 1)
        SetProblem(cell, kProblemRowAboveGone);
    // Also taken when the row above is gone: the limit is then 0 and the candidate below 1, which
    // callers treat as a failure already flagged.
    if (candidate <= limit)
        return candidate;
    if (limit >= 1 && !strict)
    {
        SetAdjustment(cell, kAdjustmentRowMovedUp);
        return limit;
    }
    SetProblem(cell, kProblemBeyondBlock);
    return -1;
}

} // namespace ReportDraw
