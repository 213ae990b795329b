#pragma once

// The report's columns carried from an old worksheet to a new export into it. Before drawing, the old column titles
// are recorded by their column ids and the old sheet is made to have as many data columns as the new report, each
// where its old column stood; while drawing, the binder learns where each id is written; at the finish each column
// gets its old width, hidden state and title format back at its new place.

#include "include/platform/excel/range.h"
#include "src/frame/excelhelper/format_info.h"
#include "src/reportdraw/binders/binder_owner.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace ReportDraw
{

struct LhXlColumnInfo
{
    int64_t id = -1;
    int32_t oldRow = -1;
    int32_t oldColumn = -1;
    int32_t newRow = -1;
    int32_t newColumn = -1;
    std::string text;
    int32_t width = 0;
    bool hidden = false;
    LHExcelFormatInfo format;
};

class CLhXlColumnBinder
{
public:
    /// Forgets the old sheet and keeps the drawer; false for none. The answer is the drawer's update mode.
    bool Reset(BinderOwner* owner);

    // Reading the old sheet and preparing it, in this order.
    /// Records one old title cell; false for an id already recorded, whose first record stays.
    bool ReadColumn(const Xl::Range& cell, int64_t id);
    void ClearTitleCells();
    /// Clears the old data columns between these rows, or whole columns when either is below 1.
    void ClearColumns(int32_t firstRow, int32_t lastRow);
    /// Inserts or deletes whole columns after the old ones so that the sheet has the new report's count.
    void MatchColumnCount(int32_t newCount, int32_t insertedRows);
    /// Follows a change in the number of row-title columns: columns go in or out at the 0-based column.
    bool ShiftColumns(int32_t atColumn, int32_t oldRowTitleColumns, int32_t newRowTitleColumns);
    /// How far right each new report column must move to land where its old column stood.
    void BuildOffsets(int32_t firstDataColumn);

    // Drawing.
    int32_t GetColumnOffset(int32_t reportColumn) const;
    int32_t GetFirstTitleRow() const { return m_firstTitleRow; }
    /// Notes where the new report wrote a recorded id's title; other ids are ignored.
    void SetColumnPosition(int64_t id, int32_t row, int32_t column);
    bool GetRecord(int64_t id, LhXlColumnInfo& out) const;

    /// Gives each column that is drawn again its old width, hidden state and title format.
    bool Write();

    // What the formula and cell-format binders ask.
    /// The new sheet column of an id; -1 when it is not recorded or not drawn again.
    int32_t GetNewColumn(int64_t id) const;
    /// The id of the old title at a sheet column, preferring the column's own title (its lowest line) to a title
    /// that spans several columns above it; -1 when none.
    int64_t GetColumnIdAt(int32_t oldColumn) const;
    /// Where an old sheet column stands after the columns inserted and deleted for the new report.
    int32_t GetShiftedColumn(int32_t column) const;
    /// The highest sheet column that held an old title; 0 when none did.
    int32_t HighestOldColumn() const { return m_highestOldColumn; }
    int32_t LastOldColumn() const { return m_lastOldColumn; }
    /// The records in the order they were read.
    std::vector<const LhXlColumnInfo*> Records() const;

private:
    void Poll() const;
    Xl::Worksheet Sheet() const;

    BinderOwner* m_owner = nullptr;
    std::unordered_map<int64_t, LhXlColumnInfo> m_records;
    /// Ids in the order they were read: the order of clearing and writing back.
    std::vector<int64_t> m_order;
    /// Old sheet column: the id of its own title (the one on the lowest title row, the first read among equals).
    std::unordered_map<int32_t, int64_t> m_idAtColumn;
    std::set<int32_t> m_oldColumns;
    std::vector<int32_t> m_offsets;
    int32_t m_lastOldColumn = -1;
    int32_t m_highestOldColumn = 0;
    int32_t m_firstTitleRow = -1;
    int32_t m_lastTitleRow = -1;
    /// Sheet column: whole columns inserted (positive) or deleted (negative) there.
    std::map<int32_t, int32_t> m_shifts;
    int32_t m_rowTitleShift = 0;
};

} // namespace ReportDraw
