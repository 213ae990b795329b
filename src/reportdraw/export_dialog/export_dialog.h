#pragma once

// The "Send Report to Excel" dialog, the "Advanced Excel Options" dialog and the workbook checks they share. Both
// dialogs edit a preferences record; nothing is stored until the caller saves it.

#include "include/host/forms/forms.h"
#include "include/host/reports/excel_export.h"

#include <string>
#include <vector>

namespace ReportDraw
{

/// Runs the "Send Report to Excel" dialog on the record, with the workbook last used for the report; true when the
/// user chose Export.
bool RunSendReportToExcelDialogOn(ExcelExportPrefs& prefs, SHORT reportId);

/// Keeps the record's workbook as the one last used for the report.
void RememberLastWorkbook(const ExcelExportPrefs& prefs, SHORT reportId);

/// The "Advanced Excel Options" dialog on the record; true on OK. In update mode the keep-format options show
/// cleared and the record keeps their values.
bool RunAdvancedExcelOptionsDialog(ExcelExportPrefs& prefs);

/// Accepts the path of an existing workbook (.xls, .xlt or .xlsx in any case), giving a path without an extension
/// ".XLS"; false for anything else, and for a path that ".XLS" would make longer than the field holds.
bool ValidateAndAppendExcelFile(char (&path)[kExcelPathChars]);

/// The workbook's sheets that the user may pick: every one but those that an export adds by itself.
bool GetUserSheetNames(std::vector<std::string>& names, const char* path);

/// A pick list whose item 0 is "Select a sheet"; with `load` also the workbook's sheets, or null when it has none.
PickListTag* InitializeSheetPickList(const char* path, bool load);

} // namespace ReportDraw
