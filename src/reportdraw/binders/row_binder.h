#pragma once

// The report's rows carried from an old worksheet to a new export into it. Before drawing, the old row titles are
// recorded by their row ids, with the widths of the row-title columns and the rows that held data cells; while
// drawing, the binder learns the new row of each id; at the finish each row title that reappears gets its old
// format, and the row-title columns their old widths.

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

struct LhXlRowInfo
{
    int64_t id = -1;
    /// -1 for a row of the new report that had no old title.
    int32_t oldRow = -1;
    int32_t oldColumn = -1;
    int32_t newRow = -1;
    int32_t newColumn = -1;
    std::string text;
    LHExcelFormatInfo format;
};

class CLhXlRowBinder
{
public:
    /// Forgets the old titles and keeps the drawer; false for none. The data rows stay.
    bool Reset(BinderOwner* owner);

    // Reading the old sheet.
    /// Records one old row title; false for an id already recorded, whose first record stays.
    bool ReadRow(const Xl::Range& cell, int64_t id);
    /// Records the rows of one old union of data cells ("=$5:$5,$6:$6", sheet qualifiers removed), however long.
    void ParseDataRows(const std::string& references);
    /// The first old title row and the last old row; false when there was no old title.
    bool GetRange(int32_t& firstRow, int32_t& lastRow) const;
    void ClearTitleCells();

    // Drawing.
    bool SetRowPosition(int64_t id, int32_t row, int32_t column);
    void SetCurrentRow(int32_t row);
    bool GetRecord(int64_t id, LhXlRowInfo& out) const;

    /// Gives each row title that reappears its old format, and the row-title columns their old widths.
    bool Write();

    // What the formula and cell-format binders ask.
    /// The new sheet row of an id; -1 when it is not recorded or not drawn again.
    int32_t GetNewRow(int64_t id) const;
    /// The old sheet row of an id; -1 when it had none.
    int32_t GetOldRow(int64_t id) const;
    /// The id of the first old title read at a sheet row; -1 when none.
    int64_t GetRowIdAt(int32_t oldRow) const;
    /// The smallest new row of any id below this id's new row; -1 when there is none or the id isn't drawn.
    int32_t GetNextNewRow(int64_t id) const;
    /// The nearest old titles above and below a sheet row (ids above 0, the row itself passed over). Outputs that
    /// no title sets keep their values.
    void FindNeighbourRows(int32_t row, int64_t& idAbove, int32_t& distanceAbove, int64_t& idBelow,
                           int32_t& distanceBelow) const;
    bool IsDataRow(int32_t row) const;
    /// Whether an old data row lies in [first, last).
    bool HasDataRowIn(int32_t first, int32_t last) const;
    int32_t LargestOldRow() const { return m_largestOldRow; }
    int32_t LargestNewRow() const { return m_largestNewRow; }
    /// The records with an old title, in the order they were read.
    std::vector<const LhXlRowInfo*> Records() const;

private:
    void Poll() const;
    Xl::Worksheet Sheet() const;
    void MoveNewRow(int32_t from, int32_t to);

    BinderOwner* m_owner = nullptr;
    std::unordered_map<int64_t, LhXlRowInfo> m_records;
    /// Ids in the order they were read or first placed.
    std::vector<int64_t> m_order;
    /// Sheet column: the width of the first old row title read in it. Ordered so that widths are restored left to
    /// right.
    std::map<int32_t, int32_t> m_titleColumnWidths;
    /// Old title row: the id of the first title read there.
    std::map<int32_t, int64_t> m_idAtRow;
    /// The same for ids above 0, which alone count as neighbours.
    std::map<int32_t, int64_t> m_neighbourAtRow;
    /// The new rows of all records, with repeats.
    std::multiset<int32_t> m_newRows;
    std::set<int32_t> m_dataRows;
    int32_t m_largestOldRow = 0;
    int32_t m_largestNewRow = 0;
};

} // namespace ReportDraw
