#pragma once

// The formats the user gave to the report's figures. Each non-empty old data cell, where an old row title and an
// old column title cross, has its format filed under its row id and column id; after drawing, each format goes to
// the cell where the same ids meet, so that a colouring follows its figure when rows or columns move.

#include "src/frame/excelhelper/format_info.h"
#include "src/reportdraw/binders/binder_owner.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ReportDraw
{

class CLhXlColumnBinder;
class CLhXlRowBinder;

/// The order of the format groups: field by field, borders left out, since they are never read.
struct FormatOrder
{
    bool operator()(const LHExcelFormatInfo& a, const LHExcelFormatInfo& b) const;
};

class CLHExcelDataBinder
{
public:
    struct Entry
    {
        int64_t rowId = -1;
        int64_t columnId = -1;
        int32_t oldRow = 0;
        int32_t oldColumn = 0;
    };
    using Groups = std::map<LHExcelFormatInfo, std::vector<Entry>, FormatOrder>;

    CLHExcelDataBinder(BinderOwner& owner, const CLhXlColumnBinder& columns, const CLhXlRowBinder& rows)
        : m_owner(owner), m_columns(columns), m_rows(rows)
    {
    }

    /// Files the formats of the old data cells; the user can switch it off in the ini file.
    void Read();
    /// Applies the filed formats where their rows and columns are now.
    void Write();
    const Groups& FormatGroups() const { return m_groups; }

private:
    BinderOwner& m_owner;
    const CLhXlColumnBinder& m_columns;
    const CLhXlRowBinder& m_rows;
    Groups m_groups;
};

} // namespace ReportDraw
