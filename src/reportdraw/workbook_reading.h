#pragma once

// Reading back what an export left in a worksheet: the stored report definition, and whether the worksheet may be
// updated with a report of the open company file.

#include "include/host/reports/report.h"
#include "include/platform/excel/worksheet.h"
#include "include/platform/mfc/cstring.h"
#include "include/platform/windows/types.h"

/// Whether a worksheet carries no stored report, or one of the same kind as this report.
bool IsSameReport(const Xl::Worksheet& worksheet, const CReport* report);
/// S_OK when the worksheet may be updated with the report; otherwise the code, whose message has been shown.
HRESULT CanUpdateWorksheet(const CString& path, const CString& worksheetName, const CReport* report);
/// The open company file's identity text; false when there is none.
bool GetCompanyIdText(CString& text);
