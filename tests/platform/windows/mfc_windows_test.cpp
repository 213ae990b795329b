/*
 * Checks what ends the life of a window held by an MFC wrapper: the wrapper's destructor in the
 * first test, the parent window in the second.
 */
#include "include/platform/mfc/cstatic.h"
#include "include/platform/mfc/cwnd.h"
#include "include/platform/windows/window.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

TEST(MfcWindows, AHiddenStaticWindowLivesAsLongAsItsObject)
{
    HWND window = nullptr;
    {
        std::optional<CStatic> hidden(std::in_place);
        ASSERT_TRUE(hidden->CreateEx(WS_EX_CLIENTEDGE, "STATIC", "", WS_POPUPWINDOW, 0, 0, 0, 0, nullptr, nullptr));
        window = hidden->GetSafeHwnd();
        hidden->ShowWindow(SW_HIDE);
        char className[16];
        GetClassNameA(window, className, sizeof className);
        EXPECT_STREQ(className, "STATIC");
        EXPECT_FALSE(IsWindowVisible(window));
        // A wrapper that already holds a window refuses a second CreateEx, so the first handle is
        // not overwritten.
        EXPECT_FALSE(hidden->CreateEx(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr));
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST(MfcWindows, AChildGoesWithItsParent)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr));
    CStatic label;
    ASSERT_TRUE(label.Create("Total", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, &parent));
    EXPECT_EQ(GetParent(label), parent.GetSafeHwnd());
    EXPECT_TRUE(parent.DestroyWindow());
    // The label's window died with its parent, so its own DestroyWindow has nothing to destroy and
    // GetSafeHwnd reads null.
    EXPECT_FALSE(IsWindow(label));
    EXPECT_FALSE(label.DestroyWindow());
    EXPECT_EQ(label.GetSafeHwnd(), nullptr);
}

} // namespace
