/*
 * Implements the application object that clients drive through the dispatch table, and keeps the
 * list of open workbooks for the server's other objects. The workbook list holds the references,
 * while the active workbook is a plain pointer into it, so Adopt, Forget and Activate have to keep
 * the two in step. A hidden top-level window backs each instance from construction to Quit, and
 * its existence decides whether the registered process counts as ended. Calls from clients begin
 * with CheckRunning; Quit closes the workbooks first and only then marks the instance as ended.
 */
#include "office/excel/application.h"

#include "include/platform/com/activation.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/macro_registry.h"
#include "office/excel/server_error.h"
#include "office/excel/window.h"
#include "office/excel/workbook.h"
#include "office/excel/workbook_presenter.h"
#include "office/excel/workbooks.h"
#include "platform/com/given_arguments.h"
#include "platform/com/server_faults.h"
#include "platform/windows/processes.h"

#include <algorithm>
#include <array>

namespace ExcelServer
{

namespace
{

constexpr const char* kVersion = "16.0";
constexpr const char* kCaption = "Excel";
constexpr const char* kMainWindowClass = "XLMAIN";
constexpr double kPointsPerInch = 72;

void RegisterMainWindowClass()
{
    // A static local runs the registration once per process, however many applications are made;
    // registering the same class name again would fail.
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = kMainWindowClass;
        return RegisterClassA(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

const Com::DispatchTable<Application>& Application::Table()
{
    using A = Application;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<A> table{
        ServerClass(),
        Com::Getter<&A::Version>(Id::kVersion, "Version"),
        Com::Property<&A::Visible, &A::SetVisible>(Id::kVisible, "Visible"),
        Com::Property<&A::UserControl, &A::SetUserControl>(Id::kUserControl, "UserControl"),
        Com::Property<&A::Caption, &A::SetCaption>(Id::kCaption, "Caption"),
        Com::Property<&A::DisplayAlerts, &A::SetDisplayAlerts>(Id::kDisplayAlerts, "DisplayAlerts"),
        Com::Property<&A::ScreenUpdating, &A::SetScreenUpdating>(Id::kScreenUpdating, "ScreenUpdating"),
        Com::Property<&A::WindowState, &A::SetWindowState>(Id::kWindowState, "WindowState"),
        Com::Property<&A::Calculation, &A::SetCalculation>(Id::kCalculation, "Calculation"),
        Com::Property<&A::SheetsInNewWorkbook, &A::SetSheetsInNewWorkbook>(Id::kSheetsInNewWorkbook,
                                                                           "SheetsInNewWorkbook"),
        Com::Getter<&A::Workbooks>(Id::kWorkbooks, "Workbooks"),
        Com::Getter<&A::ActiveWorkbook>(Id::kActiveWorkbook, "ActiveWorkbook"),
        Com::Getter<&A::ActiveWindow>(Id::kActiveWindow, "ActiveWindow"),
        Com::Method<&A::InchesToPoints>(Id::kInchesToPoints, "InchesToPoints"),
        Com::Method<&A::Run>(Id::kRun, "Run"),
        Com::Method<&A::Quit>(Id::kQuit, "Quit"),
        Com::Getter<&A::Hwnd>(Id::kHwnd, "Hwnd"),
    };
    return table;
}

std::vector<Application*> Application::Running()
{
    return Com::RunningInstance<Application>::All();
}

// The caption has to be set in the initializer list, because MakeMainWindow already uses it as the
// window title.
Application::Application()
    : m_windowState(Excel::xlNormal), m_calculation(Excel::xlCalculationAutomatic), m_caption(kCaption)
{
    MakeMainWindow();
}

Application::~Application()
{
    // After Quit this is the second call to Ended, so it has to tolerate being repeated. The
    // window is already null then and isn't destroyed twice.
    m_listed.Ended();
    if (m_window)
        DestroyWindow(m_window);
}

void Application::MakeMainWindow()
{
    RegisterMainWindowClass();
    m_window =
        CreateWindowExA(0, kMainWindowClass, m_caption.c_str(), 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The callback captures the window handle by value rather than this object, so it can still be
    // asked after the application has been destroyed. It reports the process as ended once the
    // window is gone.
    m_process = Platform::RegisterServerProcess([window = m_window] { return !IsWindow(window); });
    Platform::SetWindowProcess(m_window, m_process);
}

void Application::BecomeActive()
{
    // A cookie other than 0 means already registered, so showing the application repeatedly
    // registers it once. The strong registration holds a reference of its own, which keeps the
    // object alive after clients release theirs, until Quit revokes it.
    if (m_activeCookie == 0)
        RegisterActiveObject(static_cast<Excel::_Application*>(this), Excel::kApplicationClass, ACTIVEOBJECT_STRONG,
                             &m_activeCookie);
}

void Application::CheckRunning() const
{
    // Nothing is read or changed by a public property after Quit, because this check comes first
    // in each of them. Adopt, Forget, Activate and Active leave it out.
    if (!m_running)
        Gone();
}

std::string Application::Version() const
{
    CheckRunning();
    // A version reported through the faults module takes precedence; the constant is only the
    // fallback.
    return Com::Faults::ReportedVersion(Excel::kApplicationClass).value_or(kVersion);
}

bool Application::Visible() const
{
    CheckRunning();
    return m_visible;
}

void Application::SetVisible(bool visible)
{
    CheckRunning();
    // Has to be worked out before m_visible is overwritten. The presenter is thus told only on the
    // change from hidden to visible: setting true twice shows the workbook once. Hiding doesn't
    // withdraw the active object registration.
    const bool shown = visible && !m_visible;
    m_visible = visible;
    ShowWindow(m_window, visible ? SW_SHOW : SW_HIDE);
    if (visible)
        BecomeActive();
    if (WorkbookPresenter* presenter = CurrentWorkbookPresenter(); shown && presenter != nullptr && m_active != nullptr)
        presenter->Show(*this, *m_active);
}

bool Application::UserControl() const
{
    CheckRunning();
    return m_userControl;
}

void Application::SetUserControl(bool user)
{
    CheckRunning();
    m_userControl = user;
    if (user)
        BecomeActive();
}

std::string Application::Caption() const
{
    CheckRunning();
    return m_caption;
}

void Application::SetCaption(const std::string& caption)
{
    CheckRunning();
    m_caption = caption;
    SetWindowTextA(m_window, caption.c_str());
}

bool Application::DisplayAlerts() const
{
    CheckRunning();
    return m_displayAlerts;
}

void Application::SetDisplayAlerts(bool display)
{
    CheckRunning();
    m_displayAlerts = display;
}

bool Application::ScreenUpdating() const
{
    CheckRunning();
    return m_screenUpdating;
}

void Application::SetScreenUpdating(bool updating)
{
    CheckRunning();
    m_screenUpdating = updating;
}

int32_t Application::WindowState() const
{
    CheckRunning();
    return m_windowState;
}

void Application::SetWindowState(int32_t state)
{
    CheckRunning();
    // A value outside the list is refused before anything is stored, so the previous state stays.
    // An accepted one is only remembered; the main window isn't resized.
    static constexpr std::array kStates{Excel::xlMaximized, Excel::xlMinimized, Excel::xlNormal};
    if (std::ranges::find(kStates, state) == kStates.end())
        Refuse("Unable to set the WindowState property");
    m_windowState = state;
}

int32_t Application::Calculation() const
{
    CheckRunning();
    return m_calculation;
}

void Application::SetCalculation(int32_t calculation)
{
    CheckRunning();
    static constexpr std::array kModes{Excel::xlCalculationAutomatic, Excel::xlCalculationManual,
                                       Excel::xlCalculationSemiautomatic};
    if (std::ranges::find(kModes, calculation) == kModes.end())
        Refuse("Unable to set the Calculation property");
    m_calculation = calculation;
}

int32_t Application::SheetsInNewWorkbook() const
{
    CheckRunning();
    return m_sheetsInNewWorkbook;
}

void Application::SetSheetsInNewWorkbook(int32_t count)
{
    CheckRunning();
    constexpr int32_t kMostSheets = 255;
    // Both ends are allowed: 1 and 255 pass, 0 and 256 are refused and leave the old count in
    // place.
    if (count < 1 || count > kMostSheets)
        Refuse("The number must be between 1 and 255");
    m_sheetsInNewWorkbook = count;
}

IDispatchPtr Application::Workbooks()
{
    CheckRunning();
    // The class name is qualified because inside this class the plain name means the method. Each
    // call makes a new collection object, which holds a reference to the application.
    return IDispatchPtr(Com::Make<ExcelServer::Workbooks>(_com_ptr_t<Application>(this)));
}

IDispatchPtr Application::ActiveWorkbook()
{
    CheckRunning();
    return IDispatchPtr(static_cast<Excel::_Workbook*>(m_active));
}

IDispatchPtr Application::ActiveWindow()
{
    CheckRunning();
    if (!m_active)
        return nullptr;
    return IDispatchPtr(Com::Make<Window>(_com_ptr_t<Workbook>(m_active)));
}

double Application::InchesToPoints(double inches) const
{
    CheckRunning();
    // Half an inch gives 0.5 * 72 = 36 points.
    return inches * kPointsPerInch;
}

_variant_t Application::Run(const std::string& macro, const VARIANT& a1, const VARIANT& a2, const VARIANT& a3,
                            const VARIANT& a4, const VARIANT& a5, const VARIANT& a6, const VARIANT& a7,
                            const VARIANT& a8, const VARIANT& a9, const VARIANT& a10, const VARIANT& a11,
                            const VARIANT& a12, const VARIANT& a13, const VARIANT& a14, const VARIANT& a15,
                            const VARIANT& a16, const VARIANT& a17, const VARIANT& a18, const VARIANT& a19,
                            const VARIANT& a20, const VARIANT& a21, const VARIANT& a22, const VARIANT& a23,
                            const VARIANT& a24, const VARIANT& a25, const VARIANT& a26, const VARIANT& a27,
                            const VARIANT& a28, const VARIANT& a29, const VARIANT& a30)
{
    CheckRunning();
    const std::array<const VARIANT*, 30> all{&a1,  &a2,  &a3,  &a4,  &a5,  &a6,  &a7,  &a8,  &a9,  &a10,
                                             &a11, &a12, &a13, &a14, &a15, &a16, &a17, &a18, &a19, &a20,
                                             &a21, &a22, &a23, &a24, &a25, &a26, &a27, &a28, &a29, &a30};
    const std::span<const VARIANT* const> given = Com::GivenArguments(all);
    // "Book.xlsx!Macro" names the workbook too; the handlers know their macros by the bare name.
    const std::string_view name = std::string_view(macro).substr(macro.rfind('!') + 1);
    // The search goes from the active workbook to the others, newest first. With A, B and C opened
    // in that order and A active, the candidates are A, C, B, A. The copies hold references, so a
    // macro that closes workbooks can neither disturb this loop nor destroy the workbook it runs
    // on.
    std::vector<_com_ptr_t<Workbook>> candidates(m_workbooks.rbegin(), m_workbooks.rend());
    if (m_active)
        candidates.insert(candidates.begin(), _com_ptr_t<Workbook>(m_active));
    for (const _com_ptr_t<Workbook>& workbook : candidates)
        if (const MacroHandler* handler = FindMacro(name, *workbook))
            return handler->run(*workbook, given);
    // Refuse must not return, since no value follows it.
    Refuse("Cannot run the macro '" + macro + "'. The macro may not be available in this workbook.");
}

void Application::Quit()
{
    CheckRunning();
    // The presenter is told while the workbooks are still open, and only if the application is
    // visible.
    if (WorkbookPresenter* presenter = CurrentWorkbookPresenter(); presenter != nullptr && m_visible)
        presenter->Quitting(*this);
    // Closes from the newest to the oldest. The loop ends only when the list is empty, so CloseNow
    // has to lead to Forget for its workbook. The instance still counts as running here, so calls
    // made during closing pass CheckRunning.
    while (!m_workbooks.empty())
        m_workbooks.back()->CloseNow();
    m_running = false;
    m_listed.Ended();
    // The members are reset by the exchange before the system calls run, so neither the
    // registration nor the window can be given up a second time.
    if (m_activeCookie != 0)
        RevokeActiveObject(std::exchange(m_activeCookie, 0), nullptr);
    DestroyWindow(std::exchange(m_window, nullptr));
}

int32_t Application::Hwnd() const
{
    CheckRunning();
    // Window handles have only 32 significant bits, also in 64-bit processes, so the narrowing
    // loses nothing.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(m_window));
}

void Application::Adopt(const _com_ptr_t<Workbook>& workbook)
{
    // The list takes its reference first; m_active holds none and is valid only as long as the
    // workbook is listed.
    m_workbooks.push_back(workbook);
    m_active = workbook.GetInterfacePtr();
}

void Application::Forget(const Workbook& workbook)
{
    if (m_active == &workbook)
        m_active = nullptr;
    // The last reference may be this list's: keep the workbook alive until the list is consistent again.
    _com_ptr_t<Workbook> keep;
    for (auto it = m_workbooks.begin(); it != m_workbooks.end(); ++it)
        if (it->GetInterfacePtr() == &workbook)
        {
            keep = *it;
            m_workbooks.erase(it);
            break;
        }
    // Only needed when the active workbook went or none was active: the most recently opened one
    // left takes over. With A, B and C open and C active, forgetting C activates B, while
    // forgetting A leaves C active.
    if (!m_active && !m_workbooks.empty())
        m_active = m_workbooks.back().GetInterfacePtr();
}

void Application::Activate(const Workbook& workbook)
{
    // A workbook that isn't in the list is ignored. The order of the list stays as opened, so
    // activation doesn't affect which workbook Forget falls back on.
    for (const _com_ptr_t<Workbook>& open : m_workbooks)
        if (open.GetInterfacePtr() == &workbook)
            m_active = open.GetInterfacePtr();
}

Workbook* Application::Active() const
{
    return m_active;
}

} // namespace ExcelServer
