#pragma once

// The host report as a drawer sees it: its definition with the three axis tables, the record of the row and of the
// column position being drawn, and the description of a cell whose value is a formula over other cells.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "include/platform/windows/types.h"

/// One item of an axis table (an account, a customer, a month, a total ...).
struct ReportAxisItem
{
    static constexpr std::uint32_t kNoParent = 0xFFFFFFFF;
    static constexpr std::uint32_t kNoDataRowTitle = 8;

    std::int32_t key = 0;
    std::uint32_t kind = 0;
    std::uint32_t parent = kNoParent;
    std::uint32_t alternateKey = 0;
    /// Bits 2 to 5 hold the item's depth.
    std::uint32_t flags = 0;
    std::uint32_t options = 0;
    std::int32_t titleKey = 0;

    std::uint32_t Depth() const { return (flags >> 2) & 0xF; }
};

/// How many comparison columns a report definition has a flag for.
inline constexpr std::size_t kCompareColumnFlags = 35;
/// The flags of the previous period's columns: its figures, their change in percent and as a difference.
inline constexpr std::size_t kComparePreviousPeriod = 9;
inline constexpr std::size_t kComparePreviousPeriodPercent = 10;
inline constexpr std::size_t kComparePreviousPeriodDifference = 11;

/// What a report is and how its axes are made.
struct ReportDefTag
{
    std::uint32_t reportType = 0;
    std::uint32_t rowAxisType = 0;
    std::uint32_t columnAxisType = 0;
    std::uint32_t subColumnAxisType = 0;
    std::uint8_t layout = 0;
    std::vector<ReportAxisItem> rowItems;
    std::vector<ReportAxisItem> columnItems;
    std::vector<ReportAxisItem> subColumnItems;
    /// The comparison columns that the report carries, a flag each.
    std::array<std::uint8_t, kCompareColumnFlags> compareColumns{};
    /// The dates the report covers, as eight digits of year, month and day; empty when it covers all of the books.
    std::string fromDate;
    std::string throughDate;
    /// A text of the report's own that the drawer shows as row titles when the titles are finished, such as the
    /// filters the report was made with; none when empty.
    std::function<std::string()> rowTitleText;
};

/// The row being drawn.
struct ReportRowRecord
{
    std::uint32_t rowItem = 0;
    /// Bits 2 to 5 hold the row's depth.
    std::uint32_t flags = 0;
};

/// The column position being drawn.
struct ReportDataRecord
{
    static constexpr std::uint32_t kNoSubColumn = 0xFFFFFFFF;

    std::uint32_t columnItem = 0;
    std::uint32_t subColumnItem = kNoSubColumn;
    std::uint16_t columnNumber = 0;
    std::uint16_t columnDepth = 0;
};

/// The report being drawn. The engine owns it; a drawer reads it.
class CReport
{
public:
    virtual ~CReport() = default;

    /// The lines of the column header; only "more than one" matters to a drawer.
    std::int16_t titleLineCount = 1;
    const ReportDefTag* definition = nullptr;
    /// The two counts of the report's size (rows and cells); the larger decides whether to warn of a long export.
    std::int32_t rowCount = 0;
    std::int32_t columnCount = 0;
    /// The stored definition that rebuilds the report, kept with an exported workbook.
    std::vector<char> storedDefinition;
};

/// How the parts of a formula combine.
enum FormulaOperator : std::int32_t
{
    kFormulaNone = 0,
    kFormulaSum = 1,
    kFormulaDifference = 2,
    kFormulaRelativeChange = 3,
    kFormulaRatio = 4,
    kFormulaProduct = 5,
    kFormulaShare = 6,
    kFormulaScaled = 7,
};

/// One cell that a formula depends on.
struct FormulaComponentType
{
    /// A data column number, 1 for the first data column.
    std::int32_t column = 0;
    /// The report row index.
    std::int32_t row = 0;
    FormulaComponentType* next = nullptr;
    FormulaOperator op = kFormulaNone;
    std::uint8_t signGroup = 0;
};

/// A cell whose value is computed from other cells.
struct ReportCellFormulaType
{
    std::int32_t componentCount = 0;
    FormulaComponentType* first = nullptr;
    std::uint8_t horizontal = 0;
    std::uint8_t vertical = 0;
    std::uint8_t signGroup = 0;
    std::uint8_t pair = 0;
    std::uint8_t jump = 0;
};
