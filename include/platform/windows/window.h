#pragma once

// Windows: a table of the process's windows with their class, title, parent, state, owning thread and process, and
// window procedure. The host's forms, the servers and the module all put their windows here, so that finding,
// parenting and activating a window works across them.

#include "include/platform/windows/types.h"

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;

struct WNDCLASSA
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

/// What WM_CREATE carries in its lParam.
struct CREATESTRUCTA
{
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

/// Class names are matched ignoring case. The class "STATIC" is always there, with DefWindowProcA.
ATOM RegisterClassA(const WNDCLASSA* windowClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);

/// Makes a window of the calling thread and process and sends it WM_CREATE; a procedure that answers -1 refuses it.
/// A window handle fits in 32 bits, so it survives being passed as a long. Position and size are not kept.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter);
/// Sends WM_DESTROY, destroys the window's children, and drops the messages posted to it.
BOOL DestroyWindow(HWND window);

/// The first top-level window (one without a parent) with that class and title, both ignoring case; null matches any.
HWND FindWindowA(LPCSTR className, LPCSTR title);

/// The window that stands for the screen. A window without a parent is a child of it.
HWND GetDesktopWindow();
/// Null for a top-level window.
HWND GetParent(HWND window);
/// Answers the previous parent, which for a top-level window is the desktop window; null (or the desktop window)
/// makes it top-level. Null on failure, also when the new parent is the window or lies inside it.
HWND SetParent(HWND child, HWND parent);

BOOL IsWindow(HWND window);
/// Visible when it and each of its parents are.
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL IsIconic(HWND window);
/// Answers whether the window was visible before. Sends WM_SHOWWINDOW when that changes.
BOOL ShowWindow(HWND window, int command);
/// Answers whether the window was disabled before. Sends WM_ENABLE when that changes.
BOOL EnableWindow(HWND window, BOOL enable);
/// The procedure of a visible window gets WM_PAINT.
BOOL UpdateWindow(HWND window);

BOOL SetWindowTextA(HWND window, LPCSTR text);
/// Copies at most `size` - 1 bytes of the title, never cutting a character; answers the length copied.
int GetWindowTextA(HWND window, LPSTR text, int size);
int GetClassNameA(HWND window, LPSTR name, int size);

/// The thread that made the window; `processId`, when not null, receives its process.
DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);

/// The window in front, and the active and focused window of its thread.
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);
/// The active window of the calling thread.
HWND GetActiveWindow();
HWND GetFocus();
/// Answers the window that had the focus.
HWND SetFocus(HWND window);

struct GUITHREADINFO
{
    DWORD cbSize;
    DWORD flags;
    HWND hwndActive;
    HWND hwndFocus;
    HWND hwndCapture;
    HWND hwndMenuOwner;
    HWND hwndMoveSize;
    HWND hwndCaret;
    RECT rcCaret;
};
static_assert(sizeof(GUITHREADINFO) == 72);

/// Thread 0 is the thread of the window in front. `info->cbSize` must be sizeof(GUITHREADINFO).
BOOL GetGUIThreadInfo(DWORD threadId, GUITHREADINFO* info);

/// What a window does with a message that its procedure leaves: WM_CLOSE destroys it, WM_SYSCOMMAND minimises,
/// restores, maximises or closes it, WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH work on its title.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline HWND FindWindow(LPCSTR className, LPCSTR title)
{
    return FindWindowA(className, title);
}

inline BOOL SetWindowText(HWND window, LPCSTR text)
{
    return SetWindowTextA(window, text);
}

inline int GetWindowText(HWND window, LPSTR text, int size)
{
    return GetWindowTextA(window, text, size);
}

inline LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
