/*
 * Runs a template workbook in an Excel of its own, in two ways. For the user, ShowAndWait opens
 * the workbook, makes it visible, waits until its macros answer and then until the user is done,
 * and closes it. For the error workbook, the setters first fill a hidden copy through the
 * template's macros, and a later ShowAndWait shows that same copy. Calls that need a workbook open
 * one on demand, and Close, which the destructor also runs, ends the Excel that was started.
 */
#include "src/import/dialogs/template_writer.h"

#include "include/host/forms/front_window.h"
#include "include/host/util/ops.h"
#include "include/platform/windows/clock.h"
#include "include/platform/windows/messages.h"
#include "include/platform/windows/processes.h"
#include "include/platform/windows/window.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/frame/excelhelper/excel_mediator.h"

#include <cstdint>

using namespace ExcelAutomation;

namespace
{

constexpr HRESULT kCannotOpenFile = static_cast<HRESULT>(0x800A03EC);
constexpr HRESULT kBadIndex = static_cast<HRESULT>(0x8002000B);
constexpr int32_t kMaximised = -4137;
constexpr DWORD kContextPollMs = 100;
constexpr DWORD kProcessWaitMs = 500;
constexpr DWORD kProcessAllAccess = 0x1F0FFF;
constexpr SHORT kTemplateTypeMissing = 0;

bool IsTemplateType(int32_t type)
{
    return type >= 1 && type <= 3;
}

/// The handle that a macro answers as a 32-bit integer, widened with its sign as a window handle is.
HWND WindowOf(int32_t answer)
{
    // The step through intptr_t extends the sign: in a 64-bit build an answer of -65536 becomes
    // 0xFFFFFFFFFFFF0000, not 0x00000000FFFF0000.
    return reinterpret_cast<HWND>(static_cast<intptr_t>(answer));
}

std::string TextOf(const std::unique_ptr<Util::TString<char>>& text)
{
    return text ? std::string(text->c_str()) : std::string();
}

} // namespace

ExcelWriter::ExcelWriter(const Util::TString<char>* workbookPath, const Util::TString<char>* sheetName)
{
    if (workbookPath != nullptr)
        m_workbookPath = std::make_unique<Util::TString<char>>(*workbookPath);
    else
        Util::Ops::Verify(false, "false");
    if (sheetName != nullptr)
        m_sheetName = std::make_unique<Util::TString<char>>(*sheetName);
}

ExcelWriter::~ExcelWriter()
{
    Close();
}

std::int32_t ExcelWriter::Open(bool fromTemplate)
{
    // WaitForContext polls until this is nonzero, so a handle left from an earlier Excel would end
    // its wait at once.
    m_excelWindow = 0;
    if (!m_application && !GetNewInstanceExcelApplication(m_application))
        return TemplateResult::kNoExcel;
    try
    {
        const Xl::Application app = As<Xl::Application>(m_application);
        app.SetVisible(false);
        const std::string path = TextOf(m_workbookPath);
        // Add makes a new, unsaved workbook modelled on the template, so the installed file isn't
        // changed by what the user enters; Open works on the file itself.
        const Xl::Workbook workbook = fromTemplate ? app.Workbooks().Add(path) : app.Workbooks().Open(path);
        m_workbook = workbook.As<Excel::_Workbook>();
        m_worksheet = nullptr;
        ExcelHelper::ReadTemplateProperties(m_workbook, m_properties, kTemplateTypeMissing);
        // Unlike the reader, the writer doesn't keep a workbook that declares no template type: it
        // closes it and answers failure.
        if (!IsTemplateType(m_properties.templateType))
        {
            Close();
            return TemplateResult::kFailed;
        }
        ExcelHelper::SetLedgerhawkContext(m_application);
        return TemplateResult::kSuccess;
    }
    catch (const _com_error& error)
    {
        Close();
        return error.Error() == kCannotOpenFile ? TemplateResult::kCannotOpen : TemplateResult::kFailed;
    }
}

bool ExcelWriter::WaitForContext()
{
    // A workbook whose macros never answer (Excel doesn't run them) must not keep the host waiting for ever.
    const ULONGLONG deadline = GetTickCount64() + kContextWaitLimitMs;
    while (m_excelWindow == 0)
    {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(kContextPollMs);
        // The call is repeated because the macros may not answer yet while Excel is still starting
        // up. Zero means no answer so far; any other value is kept as Excel's window handle.
        m_excelWindow = static_cast<std::uint32_t>(ExcelHelper::SetLedgerhawkContext(m_application));
    }
    return true;
}

void ExcelWriter::WaitForUser(HWND front)
{
    // The handle is stored unsigned; the cast back to a signed number lets WindowOf widen it with
    // its sign.
    const HWND excel = WindowOf(static_cast<int32_t>(m_excelWindow));
    const HWND hostFront = WMFrontWindow();
    DWORD processId = 0;
    GetWindowThreadProcessId(excel, &processId);
    HANDLE process = OpenProcess(kProcessAllAccess, TRUE, processId);
    const LHExcelMediator* mediator = LHExcelMediator::GetInstance();
    for (;;)
    {
        // This wait also sets the pace of the loop, at most half a second for each turn. Any
        // result but a timeout ends the loop: the process has ended, or the wait itself failed.
        if (WaitForSingleObject(process, kProcessWaitMs) != WAIT_TIMEOUT)
            break;
        // The process alone isn't enough to go by: Excel can outlive its closed window while the
        // host still holds automation references to it.
        if (!IsWindow(excel))
            break;
        MSG message{};
        // The host's thread is held here for as long as the user works in Excel, so its messages
        // are dispatched by hand; without this its windows would neither repaint nor react. Host
        // code can therefore run during the wait.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        GUITHREADINFO thread{};
        // GetGUIThreadInfo fails unless the size is set first. The structure starts zeroed, so
        // after a failure the focus window is null, and the null check on hostFront keeps that
        // from counting as a match.
        thread.cbSize = sizeof(thread);
        GetGUIThreadInfo(0, &thread);
        const HWND foreground = GetForegroundWindow();
        // The user came back to the host while the spreadsheet waits: put the spreadsheet in front again.
        if (hostFront != nullptr && (hostFront == thread.hwndFocus || hostFront == foreground) && IsWindow(excel))
        {
            SetForegroundWindow(front);
            if (IsIconic(front))
                PostMessageA(front, WM_SYSCOMMAND, SC_RESTORE, 0);
            try
            {
                As<Xl::Workbook>(m_workbook).Activate();
            }
            catch (const _com_error&)
            {
                // The workbook may be closing; the next step sees it.
            }
        }
        // The mark ends the wait although Excel is still running; ShowAndWait then closes it.
        if (mediator->IsMarkedForImport())
            break;
    }
    if (process != nullptr)
        CloseHandle(process);
}

std::int32_t ExcelWriter::ShowAndWait(bool fromTemplate)
{
    std::int32_t result = TemplateResult::kSuccess;
    // A mark left from an earlier round would end the new wait in its first turn.
    LHExcelMediator::GetInstance()->Reset();
    // A workbook that is already open, such as a filled error workbook, is shown as it is, and
    // fromTemplate then has no effect.
    if (!m_workbook)
        result = Open(fromTemplate);
    if (result != TemplateResult::kSuccess)
    {
        Close();
        return result;
    }
    try
    {
        const Xl::Application app = As<Xl::Application>(m_application);
        app.SetVisible(true);
        app.SetWindowState(kMaximised);
    }
    catch (const _com_error&)
    {
        Close();
        return TemplateResult::kFailed;
    }
    if (!WaitForContext())
    {
        Close();
        return TemplateResult::kNoAnswer;
    }
    // The window to bring to the front is asked from the template's own macro, so this has to
    // follow WaitForContext, which proves that macros answer.
    const HWND front = GetExcelAppHWND();
    ExcelHelper::ResetLedgerhawkContext(m_application);
    WaitForUser(front);
    Close();
    return result;
}

void ExcelWriter::Close()
{
    if (m_application)
    {
        // ShowAndWait resets the context before the user starts working; here it is set again
        // while the workbook is still open.
        ExcelHelper::SetLedgerhawkContext(m_application);
        // Each step is tried on its own: a workbook that fails to close must still not leave its Excel running.
        if (m_workbook)
            try
            {
                As<Xl::Workbook>(m_workbook).Close(false);
            }
            catch (const _com_error& error)
            {
                Failure()("Could not close the template workbook. HRESULT error-- %s", error.ErrorMessage());
            }
        try
        {
            As<Xl::Application>(m_application).Quit();
        }
        catch (const _com_error& error)
        {
            Failure()("Could not quit the template's Excel. HRESULT error-- %s", error.ErrorMessage());
        }
    }
    m_worksheet = nullptr;
    m_workbook = nullptr;
    m_application = nullptr;
}

// An error workbook that is still being filled is hidden and answers false, so the manager's check
// for unsaved work passes over it.
bool ExcelWriter::IsVisible()
{
    if (!m_workbook || !m_application)
        return false;
    try
    {
        return As<Xl::Application>(m_application).Visible();
    }
    catch (const _com_error&)
    {
        return false; // an Excel that ended shows nothing
    }
}

bool ExcelWriter::HasUnsavedChanges()
{
    if (!m_workbook)
        return false;
    try
    {
        return !As<Xl::Workbook>(m_workbook).Saved();
    }
    catch (const _com_error&)
    {
        return false;
    }
}

// Any failure to open becomes the general failure here; GetWorksheet, by contrast, passes the
// opening result on.
std::int32_t ExcelWriter::GetDataStartRow()
{
    if (!m_workbook && Open(true) != TemplateResult::kSuccess)
        return TemplateResult::kFailed;
    return m_properties.dataStartRow;
}

std::int32_t ExcelWriter::GetWorksheet()
{
    if (!m_application || !m_workbook)
        if (const std::int32_t opened = Open(true); opened != TemplateResult::kSuccess)
            return opened;
    try
    {
        const Xl::Worksheet sheet = As<Xl::Workbook>(m_workbook).Worksheets().Item(TextOf(m_sheetName));
        m_worksheet = sheet.As<Excel::_Worksheet>();
        return TemplateResult::kSuccess;
    }
    catch (const _com_error& error)
    {
        return error.Error() == kBadIndex ? TemplateResult::kNoSuchSheet : TemplateResult::kFailed;
    }
}

HWND ExcelWriter::GetExcelAppHWND()
{
    if (!m_application)
        return nullptr;
    try
    {
        const _variant_t answer = As<Xl::Application>(m_application).Run("GetExcelAppHWND");
        return WindowOf(Com::ValueAs<int32_t>(answer));
    }
    catch (const _com_error&)
    {
        return nullptr;
    }
}

bool ExcelWriter::SetSaveAsFileName(const Util::TString<char>& name)
{
    if (!m_workbook)
        Open(true);
    // The result of Open needn't be looked at: its failure paths leave no workbook behind, and
    // this check catches that.
    if (!m_workbook)
        return false;
    try
    {
        As<Xl::Application>(m_application).Run("SetSaveAsFileName", std::string(name.c_str()));
        return true;
    }
    catch (const _com_error&)
    {
        return false;
    }
}

std::int32_t ExcelWriter::SetValue(LONG row, LONG column, const VARIANT* value, LONG code,
                                   const Util::TString<char>* message)
{
    // The sheet is looked up once and kept for the rows that follow; Open and Close drop it, so it
    // can't belong to an earlier workbook.
    if (!m_worksheet)
        if (const std::int32_t taken = GetWorksheet(); taken != TemplateResult::kSuccess)
            return taken;
    try
    {
        const int32_t sheet = As<Xl::Worksheet>(m_worksheet).Index();
        const _variant_t given = value != nullptr ? _variant_t(*value) : _variant_t("");
        // The macro takes the column before the row, the reverse of this method's parameters: row
        // 5, column 2 is passed as 2, 5. The casts give each number the 32-bit integer type used
        // for macro arguments here.
        As<Xl::Application>(m_application)
            .Run("LHNBE_SetValue", sheet, static_cast<int32_t>(column), static_cast<int32_t>(row), given,
                 static_cast<int32_t>(code), std::string(message != nullptr ? message->c_str() : ""));
        return TemplateResult::kSuccess;
    }
    catch (const _com_error&)
    {
        return TemplateResult::kFailed;
    }
}

std::int32_t ExcelWriter::SetConsolidatedErrorText(const Util::TString<char>* text, LONG row)
{
    if (!m_worksheet)
        if (const std::int32_t taken = GetWorksheet(); taken != TemplateResult::kSuccess)
            return taken;
    try
    {
        // Here the text comes first and the row second, and no sheet number is passed, unlike in
        // SetValue. A null text is sent as an empty one.
        As<Xl::Application>(m_application)
            .Run("LHNBE_SetConsolidatedErrorText", std::string(text != nullptr ? text->c_str() : ""),
                 static_cast<int32_t>(row));
        return TemplateResult::kSuccess;
    }
    catch (const _com_error&)
    {
        return TemplateResult::kFailed;
    }
}
