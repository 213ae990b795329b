#pragma once

// The user's stored choices for sending a report to Excel, and the record of one export made from them.

#include "include/host/reports/excel_export.h"

namespace ReportDraw
{

ExcelExportPrefs* InitExcelExportPrefs(ExcelExportPrefs* prefs);
bool LoadExcelExportPrefs(ExcelExportPrefs* prefs);
bool SaveExcelExportPrefs(ExcelExportPrefs* prefs);
ExcelExportOptions* MakeExcelExportOptions(ExcelExportOptions* options, const ExcelExportPrefs* prefs);

} // namespace ReportDraw
