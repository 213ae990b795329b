// What the host shows for a template that an automation client makes visible: a window of its own, which goes
// when the client quits, and a clock that lets the window handle its events while the client waits.

#include "host/forms/qt/application.h"
#include "host/workbook_window/presenter.h"
#include "host/workbook_window/pumping_clock.h"
#include "host/workbook_window/template_window.h"
#include "include/host/core/directories.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "office/excel/excel_registration.h"
#include "office/excel/workbook_presenter.h"
#include "tests/support/files/scratch_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// The inner clock is virtual, so sleeping and waiting move its time forward without delaying the
// test.
TEST(PumpingClock, LetsTheWindowsInWhileItSleepsAndWaits)
{
    auto inner = std::make_shared<Platform::VirtualClock>();
    int pumped = 0;
    WorkbookWindow::PumpingClock clock(inner, [&] { ++pumped; });
    clock.Sleep(Platform::Milliseconds(50));
    EXPECT_EQ(inner->Elapsed(), Platform::Milliseconds(50));
    // Several calls within 50 ms mean that the sleep is cut into slices, with the callback run in
    // between.
    EXPECT_GE(pumped, 5);
    pumped = 0;
    // Only the callback raises the counter, so this wait can succeed only if waiting pumps as
    // well. The elapsed time, which already includes the 50 ms above, shows that it ended early.
    EXPECT_TRUE(clock.WaitFor([&] { return pumped >= 3; }, Platform::Milliseconds(500)));
    EXPECT_LT(inner->Elapsed(), Platform::Milliseconds(500));
    EXPECT_FALSE(clock.WaitFor([] { return false; }, Platform::Milliseconds(100)));
}

std::vector<WorkbookWindow::TemplateWindow*> TemplateWindows()
{
    std::vector<WorkbookWindow::TemplateWindow*> windows;
    // Hidden windows are left out, so one that is closed but not yet deleted does not count. The
    // pointers are not owned.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WorkbookWindow::TemplateWindow*>(widget); window && window->isVisible())
            windows.push_back(window);
    return windows;
}

TEST(WindowPresenter, ShowsAVisibleTemplateInAWindowThatGoesWhenExcelQuits)
{
    // Qt reads this when the application object is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FormsQt::EnsureApplication();
    Testing::ScratchFolder folder;
    // No desktop opener here: the window then asks the user to open the working copy.
    setenv("PATH", folder.Path().c_str(), 1);
    // Moves the user data directory into the scratch folder, where the working copy is expected
    // below.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    CoInitialize(nullptr);
    {
        // Lives in an inner scope, so that the COM pointers and then the registration are gone
        // before CoUninitialize.
        const auto registration = OfficeServers::RegisterExcel();
        WorkbookWindow::Install(true);
        IDispatchPtr created;
        ASSERT_EQ(CoCreateInstance(Excel::kApplicationClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&created)),
                  S_OK);
        const Xl::Application excel(created);
        excel.Workbooks().Add();
        excel.SetVisible(true);
        EXPECT_TRUE(TemplateWindows().empty()) << "a workbook that is no template is not the window's";
        excel.SetVisible(false);
        excel.Workbooks().Add(std::string(GetStartupDir()) + "Components/Templates/DataIn/Import_Vendors.xlt");
        // Showing a template swaps the current clock and quitting puts this one back; both are
        // checked by address.
        const Platform::Clock* before = &Platform::CurrentClock();
        excel.SetVisible(true);
        // Stops the test here on a mismatch, because front() on an empty list would be undefined.
        ASSERT_EQ(TemplateWindows().size(), 1U);
        const std::filesystem::path copy = TemplateWindows().front()->Session().WorkingCopy();
        EXPECT_TRUE(std::filesystem::exists(copy));
        EXPECT_EQ(copy.parent_path(), folder.Path() / "Ledgerhawk/Working Copies");
        EXPECT_NE(&Platform::CurrentClock(), before);
        excel.Quit();
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(TemplateWindows().empty());
        EXPECT_EQ(&Platform::CurrentClock(), before);
        EXPECT_FALSE(std::filesystem::exists(copy));
        ExcelServer::InstallWorkbookPresenter(nullptr);
    }
    CoUninitialize();
}

} // namespace
