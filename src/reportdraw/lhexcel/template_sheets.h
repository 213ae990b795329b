#pragma once

// The sheets that an export takes from the tips template, and the names of every sheet that an export adds to a
// workbook of its own accord.

#include "include/platform/excel/worksheet.h"

#include <string_view>

namespace ReportDraw
{

inline constexpr std::string_view kAlertSheetName = "Alert";
inline constexpr std::string_view kTipsTemplateFile = "AlertTemplate.xls";
inline constexpr std::string_view kTipsSheetName = "Ledgerhawk Desktop Export Tips";
inline constexpr std::string_view kOriginalSheetSuffix = "_Original";
inline constexpr std::string_view kLogSheetSuffix = "_Log";

/// The tips template of the host's installation.
std::string TipsTemplatePath();

/// Whether the sheet is one that an export adds by itself (tips, alert, backups), which the user never picks.
bool IsExportsOwnSheet(std::string_view name);

/// Marks a backup sheet: a new yellow first row that warns that changes to it are lost at the next update.
/// COM failures reach the caller.
void WriteOriginalSheetWarning(const Xl::Worksheet& sheet);

} // namespace ReportDraw
