#pragma once

// The six report-header cells (company, date, title, subtitle, basis, time) carried from an old worksheet to a new
// export into it: their old place, text and format, the new place, and the old format put back at the finish.

#include "include/platform/excel/range.h"
#include "src/frame/excelhelper/format_info.h"
#include "src/reportdraw/binders/binder_owner.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ReportDraw
{

struct LhXlHeaderInfo
{
    int64_t id = -1;
    int kind = -1;
    int32_t oldRow = -1;
    int32_t oldColumn = -1;
    int32_t newRow = -1;
    int32_t newColumn = -1;
    std::string text;
    LHExcelFormatInfo format;
    bool drawn = false;
};

class CLhXlHeaderBinder
{
public:
    bool Reset(BinderOwner* owner);
    /// Records one old header cell; a repeated id keeps the first record. Always true.
    bool ReadHeaderCell(int kind, const Xl::Range& cell, int64_t id);
    void ClearHeaderCells();
    /// Inserts whole rows at the top; false for a count below 1.
    bool InsertRows(int32_t firstRow, int32_t count);
    void SetPosition(int64_t id, int32_t row, int32_t column);
    bool GetRecord(int64_t id, LhXlHeaderInfo& out) const;
    /// Gives each header element that was drawn again its old format.
    bool Write();

private:
    Xl::Worksheet Sheet() const;

    BinderOwner* m_owner = nullptr;
    std::unordered_map<int64_t, LhXlHeaderInfo> m_records;
    std::vector<int64_t> m_order;
};

} // namespace ReportDraw
