#pragma once

// Sheet coordinates as text: column letters and A1 references.

#include <cstdint>
#include <string>

namespace ReportDraw
{

/// "A" for column 1, "Z" for 26, "AA" for 27.
std::string ColumnLetters(int32_t column);
/// "B7" for column 2, row 7.
std::string CellText(int32_t column, int32_t row);
/// "B7:D9".
std::string RangeText(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow);
/// A sheet name as a formula names it: always in apostrophes, an apostrophe in it doubled.
std::string QuotedSheetName(const std::string& name);

} // namespace ReportDraw
