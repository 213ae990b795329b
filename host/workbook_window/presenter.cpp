/*
 * Reacts when a workbook is shown, and passes over every one that isn't an import template. With a
 * display, WindowPresenter gives the template a session and a window, and from the first window on
 * puts a clock in place that also runs Qt's events; Quitting closes an application's windows and
 * restores the former clock once none is left. Without a display, ClosingPresenter asks the
 * application to close.
 */
#include "host/workbook_window/presenter.h"

#include "host/forms/qt/application.h"
#include "host/workbook_window/pumping_clock.h"
#include "host/workbook_window/template_window.h"
#include "include/platform/windows/messages.h"
#include "office/excel/application.h"
#include "office/excel/macros/import_template_macros.h"
#include "office/excel/workbook.h"
#include "office/excel/workbook_presenter.h"

#include <QApplication>

#include <vector>

namespace WorkbookWindow
{

namespace
{

bool IsImportTemplate(ExcelServer::Workbook& workbook)
{
    return ExcelServer::ImportTemplateMacros::TemplateTypeOf(workbook).has_value();
}

class WindowPresenter final : public ExcelServer::WorkbookPresenter
{
public:
    void Show(ExcelServer::Application& application, ExcelServer::Workbook& workbook) override
    {
        if (!IsImportTemplate(workbook))
            return;
        FormsQt::EnsureApplication();
        // These smart pointers take references of their own, so the session can keep using both
        // objects after Show returns.
        auto session = std::make_unique<WorkingCopySession>(_com_ptr_t<ExcelServer::Application>(&application),
                                                            _com_ptr_t<ExcelServer::Workbook>(&workbook),
                                                            WorkingCopySession::DefaultFolder());
        // Opening needs the file, so a failed write skips it. The window appears either way and
        // then asks the user to open the copy.
        const bool opened = session->Write() && session->OpenInDesktop();
        auto* window = new TemplateWindow(std::move(session), opened);
        m_windows.push_back(window);
        window->Present();
        // One clock serves all windows; wrapping again would make Inner() answer a pumping clock
        // instead of the original.
        if (!m_clock)
        {
            // While the window is up, the program's waits let it handle its events.
            m_clock =
                std::make_shared<PumpingClock>(Platform::InstallClock(nullptr), [] { QApplication::processEvents(); });
            Platform::InstallClock(m_clock);
        }
    }

    void Quitting(ExcelServer::Application& application) override
    {
        Desktop::CloseWindowsOf(m_windows, application);
        // Windows of another application may remain, and they still need their events handled.
        if (m_windows.empty() && m_clock)
        {
            Platform::InstallClock(m_clock->Inner());
            m_clock.reset();
        }
    }

private:
    std::vector<TemplateWindow*> m_windows;
    std::shared_ptr<PumpingClock> m_clock;
};

/// Without a display nobody sees the template: it closes at once, as when the user closes the program.
class ClosingPresenter final : public ExcelServer::WorkbookPresenter
{
public:
    void Show(ExcelServer::Application& application, ExcelServer::Workbook& workbook) override
    {
        // Posted, not sent: Show returns without waiting for the close to be handled.
        if (IsImportTemplate(workbook))
            PostMessageA(reinterpret_cast<HWND>(static_cast<intptr_t>(application.Hwnd())), WM_CLOSE, 0, 0);
    }
    void Quitting(ExcelServer::Application&) override {}
};

} // namespace

void Install(bool hasDisplay)
{
    if (hasDisplay)
        ExcelServer::InstallWorkbookPresenter(std::make_shared<WindowPresenter>());
    else
        ExcelServer::InstallWorkbookPresenter(std::make_shared<ClosingPresenter>());
}

} // namespace WorkbookWindow
