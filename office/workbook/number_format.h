#pragma once

#include "office/workbook/cell.h"

#include <string>
#include <string_view>

namespace Office
{

/// The text that a cell shows for its value under a number format, as in a column wide enough for it: "1,234.50",
/// "(5.00)", "03/15/2024", "26:30". Nothing here depends on the process locale.
std::string FormatValue(const CellValue& value, std::string_view formatCode, bool dates1904);

/// Whether the format shows dates or times, so that its values read as dates.
bool IsDateFormat(std::string_view formatCode);
/// Whether the format shows a currency, so that its values read as currency.
bool IsCurrencyFormat(std::string_view formatCode);
/// Whether the format keeps what is written as text ("@").
bool IsTextFormat(std::string_view formatCode);

} // namespace Office
