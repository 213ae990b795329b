/*
 * Checks the application object through COM: its start state, its window, the independence of
 * instances, attaching to a running one, and refused calls. App() gives the fixture's own
 * instance, made on first use, and NewApplication() a further one. Errors arrive as _com_error
 * exceptions, which CodeOf turns into codes to compare.
 */
#include "excel_session.h"

#include "include/platform/windows/window.h"

namespace Testing
{
namespace
{

using ApplicationTest = ExcelSession;

TEST_F(ApplicationTest, StartsHiddenWithItsVersionAndMainWindow)
{
    Xl::Application application = App();
    EXPECT_EQ(application.Version(), "16.0");
    EXPECT_FALSE(application.Visible());
    // Hwnd is a plain integer, so it is widened to pointer size before it becomes a handle.
    const auto window = reinterpret_cast<HWND>(static_cast<intptr_t>(application.Hwnd()));
    char className[16] = {};
    ASSERT_TRUE(IsWindow(window));
    GetClassNameA(window, className, sizeof className);
    EXPECT_STREQ(className, "XLMAIN");
    application.SetCaption("Ledger export");
    char title[32] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Ledger export");
}

TEST_F(ApplicationTest, InstancesAreIndependentAndFailOnceTheyQuit)
{
    Xl::Application first = App();
    Xl::Application second = NewApplication();
    first.SetSheetsInNewWorkbook(3);
    first.Workbooks().Add();
    EXPECT_EQ(first.Workbooks().Count(), 1);
    EXPECT_EQ(second.Workbooks().Count(), 0);
    EXPECT_EQ(first.ActiveWorkbook().Sheets().Count(), 3);
    // The handle is fetched before Quit, because afterwards the application no longer answers
    // calls.
    const HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(second.Hwnd()));

    second.Quit();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CodeOf([&] { second.Version(); }), RPC_S_SERVER_UNAVAILABLE);
    EXPECT_EQ(first.Workbooks().Count(), 1);
}

TEST_F(ApplicationTest, AShownApplicationIsTheOneOthersAttachTo)
{
    IDispatchPtr active;
    EXPECT_EQ(active.GetActiveObject(Excel::kApplicationProgId), MK_E_UNAVAILABLE);
    Xl::Application hidden = App();
    // The hidden instance is started first, so merely being the oldest can't be what makes an
    // instance the active one.
    Xl::Application shown = NewApplication();
    shown.SetVisible(true);
    ASSERT_EQ(active.GetActiveObject(Excel::kApplicationProgId), S_OK);
    EXPECT_EQ(active.GetInterfacePtr(), shown.GetInterfacePtr());
    // Gives up the reference to the shown application before it quits, so the pointer is empty for
    // the next lookup.
    active = nullptr;
    shown.Quit();
    EXPECT_EQ(active.GetActiveObject(Excel::kApplicationProgId), MK_E_UNAVAILABLE);
}

TEST_F(ApplicationTest, RefusesValuesOutOfRangeAndUnknownMacros)
{
    Xl::Application application = App();
    EXPECT_EQ(CodeOf([&] { application.SetSheetsInNewWorkbook(0); }), kRefused);
    EXPECT_EQ(CodeOf([&] { application.SetCalculation(7); }), kRefused);
    application.Workbooks().Add();
    EXPECT_EQ(CodeOf([&] { application.Run("SetLedgerhawkContext"); }), kRefused);
    // A point is 1/72 inch, so 0.125 * 72 = 9.
    EXPECT_DOUBLE_EQ(application.InchesToPoints(0.125), 9);
}

TEST_F(ApplicationTest, FaultsOnDemandReachTheCalls)
{
    // Set before the first App() call, which starts the application. The fixture's destructor
    // clears all faults, so later tests don't meet them.
    Com::Faults::MakeOld(Excel::kApplicationClass, "7.0");
    EXPECT_EQ(App().Version(), "7.0");
    // One call is to be rejected: the first Workbooks() uses that up and the second goes through.
    Com::Faults::MakeBusy(Excel::kApplicationClass, 1);
    EXPECT_EQ(CodeOf([&] { App().Workbooks(); }), RPC_E_CALL_REJECTED);
    EXPECT_NO_THROW(App().Workbooks());
}

} // namespace
} // namespace Testing
