#pragma once

// The application object: its settings, its open workbooks, its main window and the macros it runs. Each instance
// stands for a process of its own; once it has quit, every call fails as a call to an ended process does.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"
#include "include/platform/windows/window.h"
#include "platform/com/running_instances.h"

#include <string>
#include <vector>

namespace ExcelServer
{

class Workbook;

class Application : public Com::DispatchObject<Application, Excel::_Application>
{
public:
    static const Com::DispatchTable<Application>& Table();
    /// Every instance that hasn't quit, so that the host can end them at exit.
    static std::vector<Application*> Running();

    Application();
    ~Application() override;

    std::string Version() const;
    bool Visible() const;
    void SetVisible(bool visible);
    bool UserControl() const;
    void SetUserControl(bool user);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool DisplayAlerts() const;
    void SetDisplayAlerts(bool display);
    bool ScreenUpdating() const;
    void SetScreenUpdating(bool updating);
    int32_t WindowState() const;
    void SetWindowState(int32_t state);
    int32_t Calculation() const;
    void SetCalculation(int32_t calculation);
    int32_t SheetsInNewWorkbook() const;
    void SetSheetsInNewWorkbook(int32_t count);
    IDispatchPtr Workbooks();
    IDispatchPtr ActiveWorkbook();
    IDispatchPtr ActiveWindow();
    double InchesToPoints(double inches) const;
    _variant_t Run(const std::string& macro, const VARIANT& a1, const VARIANT& a2, const VARIANT& a3, const VARIANT& a4,
                   const VARIANT& a5, const VARIANT& a6, const VARIANT& a7, const VARIANT& a8, const VARIANT& a9,
                   const VARIANT& a10, const VARIANT& a11, const VARIANT& a12, const VARIANT& a13, const VARIANT& a14,
                   const VARIANT& a15, const VARIANT& a16, const VARIANT& a17, const VARIANT& a18, const VARIANT& a19,
                   const VARIANT& a20, const VARIANT& a21, const VARIANT& a22, const VARIANT& a23, const VARIANT& a24,
                   const VARIANT& a25, const VARIANT& a26, const VARIANT& a27, const VARIANT& a28, const VARIANT& a29,
                   const VARIANT& a30);
    void Quit();
    int32_t Hwnd() const;

    // For the server's other objects.
    void CheckRunning() const;
    /// The open workbooks, in the order they were opened; the last one activated is the active one.
    const std::vector<_com_ptr_t<Workbook>>& OpenWorkbooks() const { return m_workbooks; }
    void Adopt(const _com_ptr_t<Workbook>& workbook);
    void Forget(const Workbook& workbook);
    void Activate(const Workbook& workbook);
    Workbook* Active() const;
    /// The number of the next new workbook: "Book1", "Book2" ...
    int32_t NextBookNumber() { return ++m_books; }

private:
    void MakeMainWindow();
    /// Once the user can see it, the application is the one that others attach to.
    void BecomeActive();

    bool m_running = true;
    bool m_visible = false;
    bool m_userControl = false;
    bool m_displayAlerts = true;
    bool m_screenUpdating = true;
    int32_t m_windowState;
    int32_t m_calculation;
    int32_t m_sheetsInNewWorkbook = 1;
    std::string m_caption;
    std::vector<_com_ptr_t<Workbook>> m_workbooks;
    Workbook* m_active = nullptr;
    HWND m_window = nullptr;
    DWORD m_process = 0;
    int32_t m_books = 0;
    DWORD m_activeCookie = 0;
    Com::RunningInstance<Application> m_listed{this};
};

} // namespace ExcelServer
