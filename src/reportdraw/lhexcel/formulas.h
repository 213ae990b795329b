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
    /// Where each data column (from 1) stands on the sheet, when not right after the one before: spaced apart, or
    /// kept where an update found it.
    std::function<int32_t(int32_t)> sheetColumnOf;
    /// How far apart neighbouring data columns stand when nothing else lies between them: 2 with a spacer after
    /// each. A sum runs across neighbours only, so that it never takes in a column of the user's.
    int32_t columnStep = 1;

    int32_t RowsPerSheet() const { return lastUsableRow - firstDataRow + 1; }
};

/// The formula ("=ROUND(SUM(B7:B9),5)"), or nothing when the description can't be written as one; the caller then
/// writes the host's value.
std::optional<std::string> BuildFormula(const ReportCellFormulaType& description, const FormulaGeometry& geometry);

} // namespace ReportDraw
