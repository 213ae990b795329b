// Reaching an Excel that is new enough: the running one or a new one, a throw-away one for the version test, and
// the one that holds a workbook file.

#include "include/platform/windows/clock.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/intgutil/office_messages.h"

using namespace ExcelAutomation;

namespace
{

// Excel needs a moment after starting before it quits cleanly.
constexpr DWORD kSettleBeforeQuit = 1000;

/// The application interface of a started or attached Excel; E_NOINTERFACE leaves it empty.
Excel::_ApplicationPtr ApplicationOf(IDispatch* started)
{
    // The smart pointer takes a reference of its own, so the one that came with `started` is given
    // back here. The caller must not use `started` afterwards.
    Excel::_ApplicationPtr app(started);
    started->Release();
    return app;
}

/// The message for a failed call to a reached Excel; the trace line names the caller.
void ShowConnectionError(const _com_error& error, const Util::SourceContext& where = {})
{
    switch (error.Error())
    {
    case RPC_E_CALL_REJECTED:
        MSIntgError(OfficeMessage::kExcelBusy);
        return;
    case RPC_E_SERVERFAULT:
        MSIntgError(OfficeMessage::kConnectionFailed);
        return;
    default:
        Failure(where)("Office Integration Error: GetExcelApplication Com Error#: %x",
                       static_cast<unsigned>(error.Error()));
        MSIntgError(OfficeMessage::kCouldNotOpen);
    }
}

} // namespace

// Returns a reference to the one function-local pointer, so AttachToWorkbook and
// ReleaseCachedApplication change it by assigning to the result.
Excel::_ApplicationPtr& ExcelHelper::CachedApplication()
{
    static Excel::_ApplicationPtr cached;
    return cached;
}

// Only the leading number counts: "16.0" is read as 16 and passes. A version text without a
// leading number is read as 0 and fails.
bool ExcelHelper::CheckApplicationVersion(Excel::_ApplicationPtr& app)
{
    return VersionNumber(As<Xl::Application>(app).Version()) >= kOldestVersion;
}

// A running Excel is preferred, and a new one is created only when none can be reached. Callers
// must go by the answer and not by `app`, which still holds the Excel when its version turned out
// too old.
bool ExcelHelper::GetExcelApplication(Excel::_ApplicationPtr& app)
{
    IDispatch* started = nullptr;
    if (FAILED(GetActiveMsoApp(kExcelProgId, &started)))
    {
        const HRESULT created = CreateMsoApp(kExcelProgId, &started);
        if (FAILED(created))
        {
            if (created == CO_E_CLASSSTRING)
                MSOfficeAppNotInstalled(MSIntgAppExcel);
            else
                MSIntgError(OfficeMessage::kNotEnoughMemory);
            return false;
        }
    }
    try
    {
        app = ApplicationOf(started);
        if (CheckApplicationVersion(app))
            return true;
        MSIntgError(OfficeMessage::kIncompatibleExcelVersion);
    }
    catch (const _com_error& error)
    {
        ShowConnectionError(error);
    }
    return false;
}

// Always starts its own instance, so quitting it doesn't touch an Excel the user has open. An
// error raised at any point in the test, even by the final Quit, replaces the result already
// worked out: a rejected call answers kBusy, any other kNotInstalled.
int ExcelHelper::IsExcelVersionOKEx()
{
    IDispatch* started = nullptr;
    const HRESULT created = CreateMsoApp(kExcelProgId, &started);
    if (FAILED(created))
        return created == CO_E_CLASSSTRING ? ExcelVersionCheck::kNotInstalled : ExcelVersionCheck::kCannotStart;
    try
    {
        Excel::_ApplicationPtr app = ApplicationOf(started);
        const int result = CheckApplicationVersion(app) ? ExcelVersionCheck::kPasses : ExcelVersionCheck::kTooOld;
        Sleep(kSettleBeforeQuit);
        As<Xl::Application>(app).Quit();
        return result;
    }
    catch (const _com_error& error)
    {
        if (error.Error() == RPC_E_CALL_REJECTED)
            return ExcelVersionCheck::kBusy;
        Failure()("Office Integration Error: IsExcelVersionOKEx Com Error#: %x", static_cast<unsigned>(error.Error()));
        return ExcelVersionCheck::kNotInstalled;
    }
}

bool ExcelHelper::GetApplicationOfWorkbook(const char* path, Excel::_ApplicationPtr& app)
{
    // Emptied first, and again after a failed version test, so a false answer leaves no
    // application with the caller. A null path is passed on as an empty text.
    app = nullptr;
    Excel::_WorkbookPtr workbook;
    if (!GetWorkbook(path != nullptr ? path : "", workbook) || !workbook)
        return false;
    app = Excel::_ApplicationPtr(As<Xl::Workbook>(workbook).Application());
    if (CheckApplicationVersion(app))
        return true;
    MSIntgError(OfficeMessage::kIncompatibleExcelVersion);
    app = nullptr;
    return false;
}

// When GetWorkbook finds nothing, the application cached by an earlier attach stays as it was.
// From then on the cache belongs to the new workbook.
bool ExcelHelper::AttachToWorkbook(const CString& path, Excel::_WorkbookPtr& workbook)
{
    if (!GetWorkbook(path, workbook) || !workbook)
        return false;
    Excel::_ApplicationPtr& cached = CachedApplication();
    cached = Excel::_ApplicationPtr(As<Xl::Workbook>(workbook).Application());
    if (CheckApplicationVersion(cached))
        return true;
    MSIntgError(OfficeMessage::kIncompatibleExcelVersion);
    // The workbook is closed, without saving, while its pointer is still held. Both the caller's
    // pointer and the cache are then emptied, so nothing here keeps the rejected Excel referenced.
    As<Xl::Workbook>(workbook).Close(false);
    workbook = nullptr;
    cached = nullptr;
    return false;
}

// Drops only the reference; it doesn't quit Excel. Without this call the cache would hold the
// application until another attach replaces it or the process ends.
void ExcelHelper::ReleaseCachedApplication()
{
    CachedApplication() = nullptr;
}
