/*
 * Gives the module-functions object and the module's entry code the functions that the features
 * implement, without pulling in a feature's headers. The types are declared only, so a caller can
 * pass their pointers along but needs the defining header to use one. pending_targets.cpp defines
 * some of these functions; a feature that brings its own definition has to remove that one, or the
 * module doesn't link.
 */
#pragma once

// The free functions behind the module-functions object, in the order of its operations. Each feature defines its
// own.

#include "include/host/util/tstring_fwd.h"
#include "include/platform/windows/types.h"

struct ExcelExportOptions;
class ExcelWorkbookHolder;
class CReport;
class CReportDraw;
class CReportDrawXaml;
class CReportDrawXML;
class CReportDrawSimpleXML;
class CTransaction;
class CName;
class LHCommand;

// The export to Excel.
void DoExcel();
HRESULT ExportExcelReport(ExcelExportOptions* options, ExcelWorkbookHolder* workbook, char* worksheetName,
                          CReport* report, CReportDraw** drawer);
void ExportExcelReportEnd(CReportDraw* drawer);
ExcelExportOptions* RunSendReportToExcelDialog(bool interactive, LONG kind, LONG mode, SHORT reportId);
bool IsExcelAvailable();
bool EditAdvancedExcelOptions();
ExcelWorkbookHolder* CreateNewExcelFile(const char* path, char* firstSheetName);
ExcelWorkbookHolder* CreateNewExcelWorkbook();
void ShowExcelToUser(ExcelWorkbookHolder* workbook);
void ReleaseExcelWorkbook(ExcelWorkbookHolder* workbook);
LONG GetExcelExportMode(ExcelExportOptions* options);
unsigned char IsExportGuideSheetIncluded(ExcelExportOptions* options);
bool UpgradeExcelExportPrefs(SHORT dataVersion);

// The letters.
void RunInvoiceLetterWizard(CTransaction* transaction);
void RunEstimateLetterWizard(CTransaction* transaction);
void RunWriteLettersForType(CName* owner, LONG letterType);
LONG PrintEnvelopeForTransactionName(CTransaction* transaction);
LHCommand* CreateWriteLettersCommand();
// DllMain calls this at the first attach and its counterpart at the last detach, so both run under
// the loader lock and must not load libraries or wait for threads.
void CreateLHWordSystemClosed();
void DestroyLHWordSystemClosed();
void ReleaseWordApplication();

// The update of an exported worksheet, and the other drawers.
void SetUpdateWorksheetOptions(ExcelExportOptions* options, const char* path, const char* worksheetName);
HRESULT GetExcelMetadata(Util::TString<char>& path, Util::TString<char>& worksheetName, char** data,
                         unsigned short& size);
CReportDrawXaml* CreateReportDrawXaml();
CReportDrawXML* CreateReportDrawXML();
CReportDrawSimpleXML* CreateReportDrawSimpleXML();
