#pragma once

// The message queue of each thread: messages posted to a window wait in the queue of the thread that made it, in the
// order posted, until that thread peeks or gets them and dispatches them to the window's procedure.

#include "include/platform/windows/types.h"

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

/// The commands of WM_SYSCOMMAND; its low four bits are the system's own.
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

/// Queues a message for the thread of the window; a null window posts to the calling thread.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
/// WM_QUIT comes once the messages posted before it have been taken.
void PostQuitMessage(int exitCode);

/// Looks at the calling thread's next message: of any window and none for a null `window`, of that window only
/// otherwise, and only with a number from `first` to `last` unless both are 0. PM_REMOVE takes it from the queue.
/// Answers FALSE when there is none; it never waits.
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove);

/// Takes the next message as PeekMessageA does. Answers 0 for WM_QUIT. With nothing queued it would wait for ever,
/// since only this thread could post: it answers -1 instead (ERROR_POSSIBLE_DEADLOCK).
BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);

/// For WM_KEYDOWN of a key that types a character, queues WM_CHAR with it as the next message. Answers whether the
/// message was a key message.
BOOL TranslateMessage(const MSG* message);
/// Calls the procedure of the message's window and answers its result; 0 for a message without a window.
LRESULT DispatchMessageA(const MSG* message);
/// Calls the window's procedure at once, from the calling thread, and answers its result.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(window, message, wParam, lParam);
}

inline BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    return PeekMessageA(message, window, first, last, remove);
}

inline BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last)
{
    return GetMessageA(message, window, first, last);
}

inline LRESULT DispatchMessage(const MSG* message)
{
    return DispatchMessageA(message);
}

inline LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(window, message, wParam, lParam);
}
