#pragma once

// The host's figures as the numbers a sheet holds: "1,234.50", "(12.00)", "12.5%", "12/31/2026".

#include "include/host/reports/report_draw.h"

#include <optional>
#include <string>

namespace ReportDraw
{

/// The number a cell of this type holds for the host's text, or nothing when the text is no such figure.
std::optional<double> CellNumber(const std::string& text, CellDataType type);
/// The number format of a cell of this type.
const char* NumberFormatOf(CellDataType type);

} // namespace ReportDraw
