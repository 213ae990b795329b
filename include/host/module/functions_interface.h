#pragma once

// The operations through which the host reaches the module's features. The module registers a factory for this
// interface under kModuleFunctionsKey when it attaches; the host asks it for an object with an argument packet that
// carries no arguments (Util::ArgumentPacket0P<void>). The object holds no state.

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

/// The key of the module-functions factory in the host's registrar.
inline constexpr const char16_t* kModuleFunctionsKey =
    u"KTVMJpmq_Rcclbzsbk::DRRS()::510o49yx-4424-2039-6o62-96y03028c344";

class LHOXIntg_FunctionsInterface
{
public:
    virtual HINSTANCE GetModuleInstance() = 0;
    virtual void DoExcel() = 0;
    virtual HRESULT ExportExcelReport(ExcelExportOptions* options, ExcelWorkbookHolder* workbook, char* worksheetName,
                                      CReport* report, CReportDraw** drawer) = 0;
    virtual void ExportExcelReportEnd(CReportDraw* drawer) = 0;
    virtual ExcelExportOptions* RunSendReportToExcelDialog(bool interactive, LONG kind, LONG mode, SHORT reportId) = 0;
    virtual bool IsExcelAvailable() = 0;
    virtual bool EditAdvancedExcelOptions() = 0;
    virtual ExcelWorkbookHolder* CreateNewExcelFile(const char* path, char* firstSheetName) = 0;
    virtual ExcelWorkbookHolder* CreateNewExcelWorkbook() = 0;
    virtual void ShowExcelToUser(ExcelWorkbookHolder* workbook) = 0;
    virtual void ReleaseExcelWorkbook(ExcelWorkbookHolder* workbook) = 0;
    virtual LONG GetExcelExportMode(ExcelExportOptions* options) = 0;
    virtual unsigned char IsExportGuideSheetIncluded(ExcelExportOptions* options) = 0;
    virtual bool UpgradeExcelExportPrefs(SHORT dataVersion) = 0;
    virtual void RunInvoiceLetterWizard(CTransaction* transaction) = 0;
    virtual void RunEstimateLetterWizard(CTransaction* transaction) = 0;
    virtual void RunWriteLettersForType(CName* owner, LONG letterType) = 0;
    virtual LONG PrintEnvelopeForTransactionName(CTransaction* transaction) = 0;
    virtual void SetUpdateWorksheetOptions(ExcelExportOptions* options, const char* path,
                                           const char* worksheetName) = 0;
    virtual HRESULT GetExcelMetadata(Util::TString<char>& path, Util::TString<char>& worksheetName, char** data,
                                     unsigned short& size) = 0;
    virtual CReportDrawXaml* CreateReportDrawXaml() = 0;
    virtual CReportDrawXML* CreateReportDrawXML() = 0;
    virtual CReportDrawSimpleXML* CreateReportDrawSimpleXML() = 0;

    /// After the 23 operations, so that their order stays; the host owns the object it was given and deletes it.
    virtual ~LHOXIntg_FunctionsInterface() = default;
};
