#pragma once

// A report as the engine draws it: header texts, column titles, and rows of row titles and cells. Amounts are cents
// and percentages hundredths of a percent, so that nothing is rounded on the way to the drawer.

#include "host/company/values/date.h"
#include "host/company/values/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Host::Reports
{

/// A percentage in hundredths of a percent: 1234 is 12.34%.
struct Percent
{
    static constexpr std::int64_t kWhole = 10000; ///< 100%
    std::int64_t hundredths = 0;
    bool operator==(const Percent&) const = default;
};

/// What a cell holds.
using CellValue = std::variant<std::monostate, Cents, Percent, Date, std::string>;

/// The kinds of cell content, as the drawers tell them apart.
enum class ColumnKind
{
    Amount,
    Percent,
    Date,
    Text,
};

enum class RowKind
{
    Heading, ///< a section's title; no figures
    Detail,  ///< an account or a transaction line
    Total,   ///< a section's total
    Grand,   ///< a total over sections
};

/// An axis item's key: 1 or more, unique on its axis. Accounts and customers keep theirs across exports, months
/// are named by the month itself.
using AxisKey = std::int32_t;

struct ReportColumn
{
    std::string title;
    ColumnKind kind = ColumnKind::Amount;
    AxisKey key = 0;
};

/// A row that a total adds (+1) or takes off (-1).
struct RowPart
{
    std::size_t row = 0;
    int sign = 1;
    bool operator==(const RowPart&) const = default;
};

struct ReportRow
{
    std::string title;
    std::int32_t level = 1; ///< 1 for a section, 2 for what lies in it
    RowKind kind = RowKind::Detail;
    AxisKey key = 0;
    std::vector<CellValue> cells; ///< one for each column
    /// What a total is made of, so that it can be drawn as a live formula.
    std::vector<RowPart> parts = {};
};

/// A text of the line above the column titles, over a run of neighbouring columns, such as the period they cover.
struct ColumnGroup
{
    std::string title;
    std::size_t first = 0; ///< the index of its first column
    std::size_t count = 1;
    bool operator==(const ColumnGroup&) const = default;
};

struct ReportTable
{
    std::string company;
    std::string title;
    std::string period; ///< "January 1 through March 31, 2026", "As of ...", "All Transactions"
    std::vector<ReportColumn> columns;
    /// The line above the column titles, from left to right; empty when the report has none.
    std::vector<ColumnGroup> groups;
    std::vector<ReportRow> rows;
};

/// The text of a cell as the host shows it: "1,234.50", "12.34%", "03/31/2026".
std::string ShownText(const CellValue& value);
/// The text for a machine-readable file: "1234.50", "12.34", "2026-03-31".
std::string PlainText(const CellValue& value);

} // namespace Host::Reports
