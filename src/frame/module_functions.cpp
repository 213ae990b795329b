/*
 * Passes each call on the module-functions object to the free function of the same name and gives
 * its result back unchanged. The class adds no state of its own and checks no argument, so null
 * pointers and failure codes travel through as they are. The leading :: matters in every body:
 * inside the class the plain name finds the member first, and the call would recurse without end.
 */
#include "src/frame/module_functions.h"

#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"

namespace lhoxintg_Module
{

HINSTANCE LHOXIntg_Functions::GetModuleInstance()
{
    // The handle is the one that DllMain stored at the first attach.
    return ::GetModuleInstance();
}

void LHOXIntg_Functions::DoExcel()
{
    ::DoExcel();
}

HRESULT LHOXIntg_Functions::ExportExcelReport(ExcelExportOptions* options, ExcelWorkbookHolder* workbook,
                                              char* worksheetName, CReport* report, CReportDraw** drawer)
{
    // The address of the caller's drawer pointer goes straight through, so the target can write
    // into the caller's own variable.
    return ::ExportExcelReport(options, workbook, worksheetName, report, drawer);
}

void LHOXIntg_Functions::ExportExcelReportEnd(CReportDraw* drawer)
{
    ::ExportExcelReportEnd(drawer);
}

ExcelExportOptions* LHOXIntg_Functions::RunSendReportToExcelDialog(bool interactive, LONG kind, LONG mode,
                                                                   SHORT reportId)
{
    return ::RunSendReportToExcelDialog(interactive, kind, mode, reportId);
}

bool LHOXIntg_Functions::IsExcelAvailable()
{
    return ::IsExcelAvailable();
}

bool LHOXIntg_Functions::EditAdvancedExcelOptions()
{
    return ::EditAdvancedExcelOptions();
}

ExcelWorkbookHolder* LHOXIntg_Functions::CreateNewExcelFile(const char* path, char* firstSheetName)
{
    return ::CreateNewExcelFile(path, firstSheetName);
}

ExcelWorkbookHolder* LHOXIntg_Functions::CreateNewExcelWorkbook()
{
    return ::CreateNewExcelWorkbook();
}

void LHOXIntg_Functions::ShowExcelToUser(ExcelWorkbookHolder* workbook)
{
    ::ShowExcelToUser(workbook);
}

void LHOXIntg_Functions::ReleaseExcelWorkbook(ExcelWorkbookHolder* workbook)
{
    ::ReleaseExcelWorkbook(workbook);
}

LONG LHOXIntg_Functions::GetExcelExportMode(ExcelExportOptions* options)
{
    return ::GetExcelExportMode(options);
}

unsigned char LHOXIntg_Functions::IsExportGuideSheetIncluded(ExcelExportOptions* options)
{
    // The answer stays an unsigned char, as the interface declares it; a bool would fold all
    // nonzero values into one.
    return ::IsExportGuideSheetIncluded(options);
}

bool LHOXIntg_Functions::UpgradeExcelExportPrefs(SHORT dataVersion)
{
    return ::UpgradeExcelExportPrefs(dataVersion);
}

void LHOXIntg_Functions::RunInvoiceLetterWizard(CTransaction* transaction)
{
    ::RunInvoiceLetterWizard(transaction);
}

void LHOXIntg_Functions::RunEstimateLetterWizard(CTransaction* transaction)
{
    ::RunEstimateLetterWizard(transaction);
}

void LHOXIntg_Functions::RunWriteLettersForType(CName* owner, LONG letterType)
{
    ::RunWriteLettersForType(owner, letterType);
}

LONG LHOXIntg_Functions::PrintEnvelopeForTransactionName(CTransaction* transaction)
{
    return ::PrintEnvelopeForTransactionName(transaction);
}

void LHOXIntg_Functions::SetUpdateWorksheetOptions(ExcelExportOptions* options, const char* path,
                                                   const char* worksheetName)
{
    ::SetUpdateWorksheetOptions(options, path, worksheetName);
}

HRESULT LHOXIntg_Functions::GetExcelMetadata(Util::TString<char>& path, Util::TString<char>& worksheetName, char** data,
                                             unsigned short& size)
{
    // The path and worksheet name are references to the caller's strings, and data and size refer
    // to the caller's variables too, so whatever the target writes reaches the caller without a
    // copy back here.
    return ::GetExcelMetadata(path, worksheetName, data, size);
}

CReportDrawXaml* LHOXIntg_Functions::CreateReportDrawXaml()
{
    // A declared class is enough to return the pointer; this code never looks inside a drawer.
    return ::CreateReportDrawXaml();
}

CReportDrawXML* LHOXIntg_Functions::CreateReportDrawXML()
{
    return ::CreateReportDrawXML();
}

CReportDrawSimpleXML* LHOXIntg_Functions::CreateReportDrawSimpleXML()
{
    return ::CreateReportDrawSimpleXML();
}

} // namespace lhoxintg_Module
