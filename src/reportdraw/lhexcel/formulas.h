#pragma once

// The text of a formula cell, built from the host's description of the cells that its total depends on. Adjacent
// cells of one sign become ranges (SUM(B7:B25)); on a report that spans sheets every reference names its sheet.

#include "include/host/reports/report.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ReportDraw
{

/// Where the report's cells stand on its sheets.
struct FormulaGeometry
{
    int32_t firstDataColumn = 1;
    int32_t firstDataRow = 1;
    int32_t lastUsableRow = 65536;
    /// The report spans several sheets: references name theirs.
    bool severalSheets = false;
    /// The data sheets in report order.
    std::vector<std::string> sheetNames;
    /// The row being drawn holds a percent cell.
    bool rowHasPercent = false;
    /// How far right of its place in a new export a report column (from 1) stands: an update keeps the user's own
    /// columns among the report's. None outside an update.
    std::function<int32_t(int32_t)> columnOffset;

    int32_t RowsPerSheet() const { return lastUsableRow - firstDataRow + 1; }
};

/// The formula ("=ROUND(SUM(B7:B9),5)"), or nothing when the description can't be written as one; the caller then
/// writes the host's value.
std::optional<std::string> BuildFormula(const ReportCellFormulaType& description, const FormulaGeometry& geometry);

} // namespace ReportDraw
