// Where the host starts and ends an export, and the workbooks it makes for itself.

#include "include/host/commands/instance.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/progress.h"
#include "include/host/util/message_text.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/horizontal_collapse.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "src/reportdraw/workbook_reading.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace
{

constexpr SHORT kCannotOpenFile = 33;
constexpr SHORT kCannotOpenSheet = 31;
constexpr SHORT kFileIsOpen = 10;
constexpr SHORT kCannotOpenDataFile = 3;
constexpr std::size_t kPathLimit = 260;
constexpr std::size_t kSheetNameLimit = 41;
/// The host's own texts for a worksheet that can't be updated, in its table 2003.
constexpr SHORT kHostTexts = 2003;
constexpr SHORT kOtherReportText = 2830;
constexpr SHORT kOtherCompanyText = 2831;
constexpr SHORT kNotUpdatableText = 2832;
/// The host's one-time questions before an update and before a replace, and its notice of a long export.
constexpr SHORT kUpdateQuestion = 2199;
constexpr SHORT kReplaceQuestion = 2200;
constexpr SHORT kLongExportNotice = 2579;
/// A report larger than this, in rows or cells, takes a while to send.
constexpr std::int32_t kLongExportSize = 1000;
constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kUpdateNote = 12;
/// The host's progress message that stays up while the export reaches Excel.
constexpr SHORT kStartingExcelMessage = 2800;
constexpr std::size_t kNoteChars = 1024;

struct ProgressMessageCloser
{
    void operator()(ProgressMsgTag* message) const { DestroyProgressMessage(message); }
};
using OwnedProgressMessage = std::unique_ptr<ProgressMsgTag, ProgressMessageCloser>;

void ShowHostText(SHORT id)
{
    char text[kNoteChars] = {};
    GetIndStringC(text, GetLHWinInstance(), kHostTexts, id);
    LHWarnMsgO(0, Util::SourceContext(), text, false);
}

/// The checks before an update: the report has cell identities, and the worksheet holds this company's report.
/// S_FALSE when the user declines to go on.
HRESULT CheckUpdate(const ExcelExportOptions& options, const CReport* report)
{
    ReportDraw::CLHDataIdentifier identifier;
    try
    {
        identifier.Attach(report);
    }
    catch (const ReportDraw::CLHDataIdentifierDataCreationException&)
    {
        // A report without a definition has no identities; it is refused below.
    }
    if (!identifier.IsValid())
    {
        CReportDrawExcel::ShowMessage(kExcelNotUpdatable, options.path, options.worksheetName);
        return kExcelNotUpdatable;
    }
    if (const HRESULT checked = CanUpdateWorksheet(options.path, options.worksheetName, report); FAILED(checked))
        return checked;
    // The note that the columns must match is for reports whose columns can fold together.
    char note[kNoteChars] = {};
    const bool collapses = ReportDraw::IsHorizontalCollapseAllowed(report ? report->definition : nullptr);
    if (collapses)
        GetIndStringC(note, GetModuleInstance(), kProgressCaptions, kUpdateNote);
    const SHORT answer =
        OneTimeMessage(GetModuleInstance(), kUpdateQuestion, nullptr, collapses ? note : nullptr, nullptr);
    return answer == 0 || answer == 2 ? S_FALSE : S_OK;
}

/// Whether the user, asked once, goes on with replacing the worksheet's content.
bool ReplaceConfirmed()
{
    const SHORT answer = OneTimeMessage(GetModuleInstance(), kReplaceQuestion, nullptr, nullptr, nullptr);
    return answer != 0 && answer != 2;
}

/// Whether Excel answers for its version, and only that is too old.
bool OnlyTooOld(Excel::_ApplicationPtr& application)
{
    try
    {
        return !ExcelHelper::CheckApplicationVersion(application);
    }
    catch (const _com_error&)
    {
        return false;
    }
}

/// The running Excel, or a new one; a failure has been reported to the user. With `evenTooOld` an Excel that is
/// only too old, which the user has been told, is taken all the same: the export goes as far as that Excel lets it.
Xl::Application AttachExcel(bool evenTooOld = false)
{
    Excel::_ApplicationPtr application;
    const bool passed = ExcelHelper::GetExcelApplication(application);
    if (!application || (!passed && !(evenTooOld && OnlyTooOld(application))))
        return Xl::Application();
    return Xl::Application(IDispatchPtr(application));
}

/// The Excel that has the file open, or none.
Xl::Application ExcelHolding(const std::string& path)
{
    Excel::_ApplicationPtr application;
    if (path.empty() || !IsFileOpenInRunningObjectTable(path.c_str()) ||
        !ExcelHelper::GetApplicationOfWorkbook(path.c_str(), application) || !application)
        return Xl::Application();
    return Xl::Application(IDispatchPtr(application));
}

/// The workbook of that path that this Excel has open.
Xl::Workbook OpenWorkbookOf(const Xl::Application& application, const std::string& path)
{
    const Xl::Workbooks workbooks = application.Workbooks();
    for (int32_t i = 1, count = workbooks.Count(); i <= count; ++i)
    {
        const Xl::Workbook workbook = workbooks.Item(i);
        if (workbook.FullName() == path)
            return workbook;
    }
    return Xl::Workbook();
}

/// Closes the user's open copy of the target, which must not hold unsaved work.
HRESULT CloseTargetIfOpen(const Xl::Application& application, const ExcelExportOptions& options)
{
    if (options.path[0] == '\0')
        return S_OK;
    try
    {
        const Xl::Workbook open = OpenWorkbookOf(application, options.path);
        if (!open)
            return S_OK;
        try
        {
            if (!open.Saved())
                return kExcelWorkbookOpen;
            open.Close(false);
        }
        catch (const _com_error&)
        {
            // The user's copy stays open, so the file can't be written.
            return kExcelWorkbookOpen;
        }
        return S_OK;
    }
    catch (const _com_error&)
    {
        return kExcelCannotOpenWorkbook;
    }
}

} // namespace

void CReportDrawExcel::ShowMessage(HRESULT code, const std::string& path, const std::string& worksheetName)
{
    if (code == kExcelCannotOpenWorkbook)
        ReportDraw::ShowErrorText(kCannotOpenFile, worksheetName);
    else if (code == kExcelCannotOpenWorksheet)
        ReportDraw::ShowErrorText(kCannotOpenSheet, worksheetName);
    else if (code == kExcelWorkbookOpen)
        ReportDraw::ShowErrorText(kFileIsOpen, path);
    else if (code == kExcelOtherReport)
        ShowHostText(kOtherReportText);
    else if (code == kExcelOtherCompany)
        ShowHostText(kOtherCompanyText);
    else if (code == kExcelNotUpdatable)
        ShowHostText(kNotUpdatableText);
}

HRESULT ExportExcelReport(ExcelExportOptions* options, ExcelWorkbookHolder* holder, char* worksheetName,
                          CReport* report, CReportDraw** drawer)
{
    if (!drawer)
        return E_POINTER;
    auto made = std::make_unique<CReportDrawExcel>();
    made->SetReport(report);
    const std::string path = options ? options->path : "";
    const std::string sheet = worksheetName ? worksheetName : "";
    OwnedProgressMessage starting;
    // A start that fails hands out no drawer and leaves no progress message or working window up.
    const auto failed = [&](HRESULT code) {
        made.reset();
        starting.reset();
        EndWorking();
        *drawer = nullptr;
        return code;
    };
    try
    {
        if (holder && holder->Workbook())
        {
            const Xl::Workbook workbook{IDispatchPtr(holder->Workbook())};
            made->SetApplication(Xl::Application(workbook.Application()));
            made->SetWorkbook(workbook, true);
        }
        else
        {
            const bool existingSheet = options && (options->flags & kExcelExistingWorksheet) != 0;
            if (existingSheet && options->mode == kExcelExportReplaceWorksheet && !ReplaceConfirmed())
                return S_OK;
            if (existingSheet && options->mode == kExcelExportUpdateWorksheet)
            {
                const HRESULT checked = CheckUpdate(*options, report);
                if (checked != S_OK)
                    return FAILED(checked) ? checked : S_OK;
            }
            if (report && std::max(report->rowCount, report->columnCount) > kLongExportSize)
                OneTimeMessage(GetModuleInstance(), kLongExportNotice, nullptr, nullptr, nullptr);
            starting.reset(OpenStartingExcelMessage(kStartingExcelMessage));
            const Xl::Application holding = ExcelHolding(path);
            const Xl::Application application = holding ? holding : AttachExcel(true);
            if (!application)
                return failed(kExcelCannotOpenWorkbook);
            if (const HRESULT closed = options ? CloseTargetIfOpen(application, *options) : S_OK; FAILED(closed))
            {
                CReportDrawExcel::ShowMessage(closed, path, sheet);
                return failed(closed);
            }
            made->SetApplication(application);
        }
        made->SetWorksheetName(sheet);
    }
    catch (const _com_error&)
    {
        CReportDrawExcel::ShowMessage(kExcelCannotOpenWorkbook, path, sheet);
        return failed(kExcelCannotOpenWorkbook);
    }
    made->SetExcelAttached(true);
    // The drawer closes the message once it starts drawing.
    made->SetProgress(starting.release());
    *drawer = made.release();
    return S_OK;
}

void ExportExcelReportEnd(CReportDraw* drawer)
{
    delete drawer;
}

ExcelWorkbookHolder* CreateNewExcelFile(const char* path, char* firstSheetName)
{
    if (!path)
        return nullptr;
    try
    {
        const Xl::Application application = AttachExcel();
        if (!application)
            return nullptr;
        application.Workbooks().Add();
        const Xl::Workbook fresh = application.ActiveWorkbook();
        application.SetVisible(false);
        fresh.SaveCopyAs(path);
        fresh.Close(false);
        const Xl::Workbook opened = application.Workbooks().Open(path);
        auto holder = std::make_unique<ExcelWorkbookHolder>(opened.GetInterfacePtr());
        opened.GetInterfacePtr()->AddRef();
        // The report goes into the first sheet; any others that Excel gives a new workbook are hidden.
        const Xl::Sheets sheets = opened.Worksheets();
        for (int32_t i = 2, count = sheets.Count(); i <= count; ++i)
            sheets.Item(i).SetVisible(Excel::xlSheetHidden);
        if (firstSheetName)
        {
            const std::string name = opened.ActiveSheet().Name();
            std::memcpy(firstSheetName, name.c_str(), std::min(name.size(), kSheetNameLimit) + 1);
            firstSheetName[std::min(name.size(), kSheetNameLimit)] = '\0';
        }
        return holder.release();
    }
    catch (const _com_error&)
    {
        return nullptr;
    }
}

ExcelWorkbookHolder* CreateNewExcelWorkbook()
{
    try
    {
        const Xl::Application application = AttachExcel();
        if (!application)
            return nullptr;
        application.Workbooks().Add();
        const Xl::Workbook workbook = application.ActiveWorkbook();
        application.SetVisible(false);
        workbook.GetInterfacePtr()->AddRef();
        return new ExcelWorkbookHolder(workbook.GetInterfacePtr());
    }
    catch (const _com_error&)
    {
        ReportDraw::ShowErrorText(kCannotOpenDataFile);
        return nullptr;
    }
}

void ShowExcelToUser(ExcelWorkbookHolder* holder)
{
    if (!holder || !holder->Workbook())
        return;
    try
    {
        const Xl::Application application(Xl::Workbook(IDispatchPtr(holder->Workbook())).Application());
        application.SetVisible(true);
        application.SetUserControl(true);
    }
    catch (const _com_error& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning,
                                "Excel could not be shown: " + std::to_string(static_cast<uint32_t>(error.Error())));
    }
}

void ReleaseExcelWorkbook(ExcelWorkbookHolder* holder)
{
    if (!holder)
        return;
    if (holder->Workbook())
        holder->Workbook()->Release();
    delete holder;
}

bool IsExcelAvailable()
{
    return static_cast<bool>(AttachExcel());
}

void SetUpdateWorksheetOptions(ExcelExportOptions* options, const char* path, const char* worksheetName)
{
    if (!options || !path || !worksheetName)
        return;
    // A path or name cut short would name another file or sheet: such options are left as they were.
    if (std::strlen(path) > kPathLimit || std::strlen(worksheetName) > kSheetNameLimit)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The update target's path or sheet name is too long");
        return;
    }
    options->flags |= kExcelExistingWorksheet | kExcelUpdateWorksheet;
    options->mode = kExcelExportUpdateWorksheet;
    std::strcpy(options->path, path);
    std::strcpy(options->worksheetName, worksheetName);
}
