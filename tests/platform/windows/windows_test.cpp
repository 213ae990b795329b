/*
 * Exercises the window, message queue and process calls on windows of an Excel-like class. The
 * fixture registers one class whose procedure records its messages in g_received and one that
 * refuses creation, and TearDown destroys what a test left behind. MessageQueue and
 * ServerProcesses are the same fixture under other suite names. A server process is a callback
 * that tells whether it has ended, and the waits on it run on a virtual clock that tests can
 * schedule changes on.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/messages.h"
#include "include/platform/windows/processes.h"
#include "include/platform/windows/window.h"
#include "platform/windows/clock.h"
#include "platform/windows/processes.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{

// What the windows of a test received, in order.
std::vector<std::pair<HWND, UINT>> g_received;

// Notes the message first and then leaves it to DefWindowProcA, so windows of this class behave in
// the default way. WM_CREATE arrives before CreateWindowExA returns and is recorded too.
LRESULT Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_received.emplace_back(window, message);
    return DefWindowProcA(window, message, wParam, lParam);
}

// Answering -1 to WM_CREATE makes CreateWindowExA destroy the new window and return null.
LRESULT Refusing(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_CREATE ? -1 : DefWindowProcA(window, message, wParam, lParam);
}

class Windows : public testing::Test
{
protected:
    // Runs once per suite name, so a full run registers the same classes more than once. The
    // result is not read, and a refused repeat does not stop the tests.
    static void SetUpTestSuite()
    {
        for (const auto& [name, procedure] : {std::pair{"XLMAIN", &Recording}, std::pair{"Refusing", &Refusing}})
        {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = procedure;
            windowClass.lpszClassName = name;
            RegisterClassA(&windowClass);
        }
    }
    void SetUp() override { g_received.clear(); }
    void TearDown() override
    {
        // The test or a dying parent may have destroyed a window already, and a failed Make stores
        // null; IsWindow filters out both.
        for (HWND window : m_made)
            if (IsWindow(window))
                DestroyWindow(window);
    }

    HWND Make(const char* className, const char* title, DWORD style = WS_VISIBLE, HWND parent = nullptr)
    {
        HWND window = CreateWindowExA(0, className, title, style, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
        m_made.push_back(window);
        return window;
    }

    std::vector<HWND> m_made;
};

using MessageQueue = Windows;
using ServerProcesses = Windows;

TEST_F(Windows, ExcelIsFoundByCaptionAndParentedToAHiddenWindow)
{
    HWND excel = Make("XLMAIN", "Microsoft Excel");
    SetWindowTextA(excel, "-unique caption-");
    ASSERT_EQ(FindWindowA("xlmain", "-unique caption-"), excel);
    // The explicit style replaces the default WS_VISIBLE, so this window starts hidden.
    HWND hidden = Make("STATIC", "", WS_POPUPWINDOW);
    EXPECT_FALSE(IsWindowVisible(hidden));

    const HWND previous = SetParent(excel, hidden);
    EXPECT_EQ(previous, GetDesktopWindow());
    EXPECT_EQ(GetParent(excel), hidden);
    // Excel keeps its own visible style but does not count as visible under a hidden parent.
    // FindWindowA searches top-level windows, so it no longer finds Excel either.
    EXPECT_FALSE(IsWindowVisible(excel));
    EXPECT_EQ(FindWindowA("XLMAIN", nullptr), nullptr);
    // Refused because hidden is already Excel's parent, and the two would form a loop.
    EXPECT_EQ(SetParent(hidden, excel), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // Moving Excel back to the desktop first is what lets it survive the destruction of hidden.
    EXPECT_EQ(SetParent(excel, previous), hidden);
    EXPECT_TRUE(DestroyWindow(hidden));
    EXPECT_TRUE(IsWindow(excel));
    EXPECT_EQ(FindWindowA("XLMAIN", "-UNIQUE CAPTION-"), excel);
}

TEST_F(Windows, DestroyingAParentDestroysItsChildren)
{
    HWND hidden = Make("STATIC", "");
    HWND excel = Make("XLMAIN", "Book1");
    SetParent(excel, hidden);
    DestroyWindow(hidden);
    EXPECT_FALSE(IsWindow(excel));
    // The parent is a STATIC window and records nothing, so the last entry is the child's
    // WM_DESTROY.
    EXPECT_EQ(g_received.back(), (std::pair{excel, WM_DESTROY}));
    EXPECT_FALSE(DestroyWindow(excel));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Windows, StateChangesReachTheWindow)
{
    HWND excel = Make("XLMAIN", "Book1", 0);
    EXPECT_EQ(g_received, (std::vector<std::pair<HWND, UINT>>{{excel, WM_CREATE}}));
    // ShowWindow returns whether the window was visible before the call: no here, yes on the next
    // line. Minimising does not change visibility, so just one WM_SHOWWINDOW is recorded.
    EXPECT_FALSE(ShowWindow(excel, SW_SHOW));
    EXPECT_TRUE(ShowWindow(excel, SW_MINIMIZE));
    EXPECT_TRUE(IsIconic(excel));
    // EnableWindow returns whether the window was disabled before the call, hence FALSE now and
    // TRUE two lines down.
    EXPECT_FALSE(EnableWindow(excel, FALSE));
    EXPECT_FALSE(IsWindowEnabled(excel));
    EXPECT_TRUE(EnableWindow(excel, TRUE));
    EXPECT_EQ(g_received, (std::vector<std::pair<HWND, UINT>>{
                              {excel, WM_CREATE}, {excel, WM_SHOWWINDOW}, {excel, WM_ENABLE}, {excel, WM_ENABLE}}));

    // The restore that a waiting loop posts to a minimised window.
    PostMessageA(excel, WM_SYSCOMMAND, SC_RESTORE, 0);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    // Posting alone changes nothing; the window is restored when the dispatched command reaches
    // DefWindowProcA through Recording.
    DispatchMessageA(&message);
    EXPECT_FALSE(IsIconic(excel));
    EXPECT_TRUE(IsWindowVisible(excel));
}

TEST_F(Windows, WindowsTellTheirThreadAndProcess)
{
    HWND own = Make("STATIC", "");
    DWORD process = 0;
    EXPECT_EQ(GetWindowThreadProcessId(own, &process), GetCurrentThreadId());
    EXPECT_EQ(process, GetCurrentProcessId());

    HWND excel = Make("XLMAIN", "Book1");
    // The callback answers whether the process has ended, so this one keeps running.
    const DWORD server = Platform::RegisterServerProcess([] { return false; });
    Platform::SetWindowProcess(excel, server);
    GetWindowThreadProcessId(excel, &process);
    EXPECT_EQ(process, server);
    // The handle must fit a positive signed 32-bit number, even where pointers are wider.
    EXPECT_LE(reinterpret_cast<std::uintptr_t>(excel), 0x7FFFFFFFU);
    EXPECT_EQ(GetWindowThreadProcessId(nullptr, &process), 0U);
}

TEST_F(Windows, ForegroundWindowIsActiveAndFocusedOnItsThread)
{
    HWND host = Make("STATIC", "Ledgerhawk");
    HWND excel = Make("XLMAIN", "Book1");
    ASSERT_TRUE(SetForegroundWindow(excel));
    EXPECT_EQ(GetForegroundWindow(), excel);
    EXPECT_EQ(GetActiveWindow(), excel);
    // SetFocus returns the window that had the focus. Focus moves to host while Excel stays the
    // active window, as the thread information below confirms.
    EXPECT_EQ(SetFocus(host), excel);

    GUITHREADINFO info{sizeof(GUITHREADINFO)};
    ASSERT_TRUE(GetGUIThreadInfo(0, &info));
    EXPECT_EQ(info.hwndActive, excel);
    EXPECT_EQ(info.hwndFocus, host);
    // The size must be right; one that is 8 bytes short is refused.
    GUITHREADINFO wrongSize{sizeof(GUITHREADINFO) - 8};
    EXPECT_FALSE(GetGUIThreadInfo(0, &wrongSize));

    DestroyWindow(excel);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(Windows, RefusedCreationLeavesNoWindow)
{
    EXPECT_EQ(Make("Refusing", "x"), nullptr);
    EXPECT_EQ(FindWindowA("Refusing", nullptr), nullptr);
    EXPECT_EQ(Make("NoSuchClass", "x"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

TEST_F(MessageQueue, EscapeStaysQueuedWhileOtherMessagesAreDispatched)
{
    HWND form = Make("XLMAIN", "Import");
    // Drops the WM_CREATE that Make caused, so that the list holds dispatched messages alone.
    g_received.clear();
    PostMessageA(form, WM_USER + 1, 0, 0);
    PostMessageA(form, WM_USER + 2, 0, 0);
    PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 0);

    // The progress poll: look without removing; stop at Escape, dispatch everything before it.
    MSG message{};
    // The two WM_USER messages are each seen, removed and dispatched. The third look finds
    // WM_KEYDOWN and ends the loop with Escape still queued, because PM_NOREMOVE took nothing out.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_KEYDOWN)
    {
        PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    EXPECT_EQ(g_received, (std::vector<std::pair<HWND, UINT>>{{form, WM_USER + 1}, {form, WM_USER + 2}}));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.wParam, VK_ESCAPE);
    // Translating the key press queues a WM_CHAR for the same window, which the next peek removes.
    EXPECT_TRUE(TranslateMessage(&message));
    ASSERT_TRUE(PeekMessageA(&message, form, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_CHAR);
    EXPECT_EQ(message.wParam, VK_ESCAPE);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, FiltersPickByWindowAndNumber)
{
    HWND one = Make("STATIC", "one");
    HWND two = Make("STATIC", "two");
    PostMessageA(one, WM_USER, 1, 0);
    PostMessageA(two, WM_USER, 2, 0);
    PostMessageA(nullptr, WM_APP, 3, 0);
    PostQuitMessage(7);

    MSG message{};
    // Passes over the earlier message for the other window, which stays queued.
    ASSERT_TRUE(PeekMessageA(&message, two, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.wParam, 2U);
    // Equal lower and upper limits pick out one message number, here one posted to no window.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3U);
    // The remaining window message comes before the quit request. WM_QUIT then returns 0 with the
    // exit code 7 in wParam, and with nothing left to wait for the last call returns -1 instead of
    // blocking.
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 1);
    EXPECT_EQ(message.hwnd, one);
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.wParam, 7U);
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), -1);
    EXPECT_EQ(GetLastError(), ERROR_POSSIBLE_DEADLOCK);
}

TEST_F(MessageQueue, EachThreadGetsTheMessagesOfItsWindows)
{
    HWND elsewhere = nullptr;
    std::thread maker(
        [&] { elsewhere = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr); });
    // Joining first makes the handle ready to read. The window belongs to the finished thread but
    // still accepts a message, which must not turn up in this thread's queue.
    maker.join();
    m_made.push_back(elsewhere);
    ASSERT_TRUE(PostMessageA(elsewhere, WM_USER, 0, 0));
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));

    HWND here = Make("STATIC", "");
    PostMessageA(here, WM_USER, 0, 0);
    // Destroying the window also discards the message still queued for it.
    DestroyWindow(here);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessageA(here, WM_USER, 0, 0));
}

TEST_F(ServerProcesses, WaitingEndsWhenTheServerHasGone)
{
    Platform::ScopedVirtualClock clock;
    bool quit = false;
    const DWORD server = Platform::RegisterServerProcess([&] { return quit; });
    clock->After(std::chrono::milliseconds(1200), [&] { quit = true; });
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, TRUE, server);
    ASSERT_NE(process, nullptr);

    std::vector<DWORD> answers;
    // The waits time out at 500 and 1000 ms; the third starts at 1000 and ends at 1200, when the
    // scheduled change sets quit.
    for (DWORD answer = WAIT_TIMEOUT; answer == WAIT_TIMEOUT;)
        answers.push_back(answer = WaitForSingleObject(process, 500));
    EXPECT_EQ(answers, (std::vector<DWORD>{WAIT_TIMEOUT, WAIT_TIMEOUT, WAIT_OBJECT_0}));
    EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(process));
    EXPECT_FALSE(CloseHandle(process));
    EXPECT_EQ(WaitForSingleObject(process, 500), WAIT_FAILED);
}

TEST_F(ServerProcesses, WaitsThatCouldNeverEndFailAtOnce)
{
    Platform::ScopedVirtualClock clock;
    const auto start = clock->Elapsed();
    // This process cannot end while it waits for itself, so a limited wait uses up its 500 ms and
    // an unlimited one is refused.
    EXPECT_EQ(WaitForSingleObject(GetCurrentProcess(), 500), WAIT_TIMEOUT);
    EXPECT_EQ(clock->Elapsed() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(WaitForSingleObject(GetCurrentProcess(), INFINITE), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_POSSIBLE_DEADLOCK);

    // Nothing is scheduled on the clock and the callback stays false, so an unlimited wait could
    // not end.
    HANDLE server = OpenProcess(SYNCHRONIZE, FALSE, Platform::RegisterServerProcess([] { return false; }));
    EXPECT_EQ(WaitForSingleObject(server, INFINITE), WAIT_FAILED);
    CloseHandle(server);
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, 1), nullptr);
}

} // namespace
