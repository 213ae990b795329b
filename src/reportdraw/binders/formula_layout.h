#pragma once

// The formula binder's questions about the old and the new layout, answered by the column and row binders of an
// update. Without them (an export that updates nothing) there is no old report, and no position has a report row
// or column.

#include "src/reportdraw/binders/column_binder.h"
#include "src/reportdraw/binders/formula_binder.h"
#include "src/reportdraw/binders/row_binder.h"

namespace ReportDraw
{

class BinderFormulaLayout final : public FormulaLayout
{
public:
    void Attach(const CLhXlColumnBinder* columns, const CLhXlRowBinder* rows)
    {
        m_columns = columns;
        m_rows = rows;
    }

    int64_t ColumnIdAt(int32_t oldColumn) const override
    {
        return m_columns ? m_columns->GetColumnIdAt(oldColumn) : -1;
    }
    int32_t HighestOldColumn() const override { return m_columns ? m_columns->HighestOldColumn() : 0; }
    int64_t RowIdAt(int32_t oldRow) const override { return m_rows ? m_rows->GetRowIdAt(oldRow) : -1; }
    int32_t OldRow(int64_t id) const override { return m_rows ? m_rows->GetOldRow(id) : -1; }
    void FindNeighbourRows(int32_t row, int64_t& idAbove, int32_t& distanceAbove, int64_t& idBelow,
                           int32_t& distanceBelow) const override
    {
        if (m_rows)
            m_rows->FindNeighbourRows(row, idAbove, distanceAbove, idBelow, distanceBelow);
    }
    bool IsDataRow(int32_t row) const override { return m_rows && m_rows->IsDataRow(row); }
    bool HasDataRowIn(int32_t first, int32_t last) const override
    {
        return m_rows && m_rows->HasDataRowIn(first, last);
    }
    int32_t LargestOldRow() const override { return m_rows ? m_rows->LargestOldRow() : 0; }
    int32_t NewColumn(int64_t id) const override { return m_columns ? m_columns->GetNewColumn(id) : -1; }
    int32_t ShiftedColumn(int32_t column) const override
    {
        return m_columns ? m_columns->GetShiftedColumn(column) : column;
    }
    int32_t NewRow(int64_t id) const override { return m_rows ? m_rows->GetNewRow(id) : -1; }
    int32_t NextNewRow(int64_t id) const override { return m_rows ? m_rows->GetNextNewRow(id) : -1; }
    int32_t LargestNewRow() const override { return m_rows ? m_rows->LargestNewRow() : 0; }

private:
    const CLhXlColumnBinder* m_columns = nullptr;
    const CLhXlRowBinder* m_rows = nullptr;
};

} // namespace ReportDraw
