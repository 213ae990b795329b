/*
 * Declares the object through which the host reaches the module's operations. The factory in
 * module_entry.cpp makes a new one for each request with an empty argument packet and returns it
 * as an LHOXIntg_FunctionsInterface pointer, so callers reach these methods by virtual calls. An
 * operation added here needs its place in the interface and a free function in module_targets.h.
 */
#pragma once

#include "include/host/module/functions_interface.h"

namespace lhoxintg_Module
{

/// The module-functions object: each operation hands its arguments to the function of the same name.
class LHOXIntg_Functions final : public LHOXIntg_FunctionsInterface
{
public:
    // Inside the class this name hides the free GetModuleInstance, which then needs :: to be
    // called.
    HINSTANCE GetModuleInstance() override;
    void DoExcel() override;
    // The worksheet name isn't const, so a string literal can't be passed for it.
    HRESULT ExportExcelReport(ExcelExportOptions* options, ExcelWorkbookHolder* workbook, char* worksheetName,
                              CReport* report, CReportDraw** drawer) override;
    void ExportExcelReportEnd(CReportDraw* drawer) override;
    ExcelExportOptions* RunSendReportToExcelDialog(bool interactive, LONG kind, LONG mode, SHORT reportId) override;
    bool IsExcelAvailable() override;
    bool EditAdvancedExcelOptions() override;
    ExcelWorkbookHolder* CreateNewExcelFile(const char* path, char* firstSheetName) override;
    ExcelWorkbookHolder* CreateNewExcelWorkbook() override;
    void ShowExcelToUser(ExcelWorkbookHolder* workbook) override;
    void ReleaseExcelWorkbook(ExcelWorkbookHolder* workbook) override;
    LONG GetExcelExportMode(ExcelExportOptions* options) override;
    unsigned char IsExportGuideSheetIncluded(ExcelExportOptions* options) override;
    bool UpgradeExcelExportPrefs(SHORT dataVersion) override;
    void RunInvoiceLetterWizard(CTransaction* transaction) override;
    void RunEstimateLetterWizard(CTransaction* transaction) override;
    void RunWriteLettersForType(CName* owner, LONG letterType) override;
    LONG PrintEnvelopeForTransactionName(CTransaction* transaction) override;
    void SetUpdateWorksheetOptions(ExcelExportOptions* options, const char* path, const char* worksheetName) override;
    // The two strings and the size are references and must name live objects; null can't be passed
    // for them.
    HRESULT GetExcelMetadata(Util::TString<char>& path, Util::TString<char>& worksheetName, char** data,
                             unsigned short& size) override;
    CReportDrawXaml* CreateReportDrawXaml() override;
    CReportDrawXML* CreateReportDrawXML() override;
    CReportDrawSimpleXML* CreateReportDrawSimpleXML() override;
};

} // namespace lhoxintg_Module
