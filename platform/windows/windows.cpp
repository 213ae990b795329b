#include "include/platform/windows/errors.h"
#include "include/platform/windows/messages.h"
#include "include/platform/windows/processes.h"
#include "include/platform/windows/window.h"
#include "platform/windows/immortal.h"
#include "platform/windows/paths.h"
#include "platform/windows/processes.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/text_encoding.h"
#include "platform/windows/window_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace Platform
{
namespace
{

// Window handles are even numbers below 2^31, so that a window passed as a long comes back whole.
constexpr std::uintptr_t kDesktopHandle = 0x10010;
constexpr std::uintptr_t kFirstHandle = 0x20000;
constexpr std::uintptr_t kHandleStep = 4;
constexpr const char* kStaticClass = "STATIC";
constexpr const char* kDesktopClass = "#32769";
constexpr WPARAM kSystemCommandMask = 0xFFF0;

struct WindowClass
{
    std::string name;
    WNDPROC procedure;
    HINSTANCE instance;
};

HWND HandleOf(std::uintptr_t value)
{
    return reinterpret_cast<HWND>(value);
}

struct ThreadFocus
{
    HWND active = nullptr;
    HWND focus = nullptr;
};

class Windows
{
public:
    static Windows& Instance() { return Immortal<Windows>(); }

    std::mutex mutex;
    std::map<std::uintptr_t, WindowRecord> records;
    std::vector<WindowClass> classes{{kStaticClass, nullptr, nullptr}};
    std::uintptr_t next = kFirstHandle;
    HWND foreground = nullptr;
    std::map<DWORD, ThreadFocus> focus;

    WindowRecord* Find(HWND window)
    {
        const auto found = records.find(reinterpret_cast<std::uintptr_t>(window));
        return found == records.end() ? nullptr : &found->second;
    }

    const WindowClass* FindClass(std::string_view name) const
    {
        const auto found = std::find_if(classes.begin(), classes.end(), [name](const WindowClass& entry) {
            return EqualIgnoringCase(entry.name, name);
        });
        return found == classes.end() ? nullptr : &*found;
    }

    bool IsInside(HWND window, HWND ancestor)
    {
        for (WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent))
            if (record->parent == ancestor)
                return true;
        return false;
    }

    std::vector<HWND> ChildrenOf(HWND window) const
    {
        std::vector<HWND> children;
        for (const auto& [value, record] : records)
            if (record.parent == window)
                children.push_back(HandleOf(value));
        return children;
    }

    void Forget(HWND window)
    {
        records.erase(reinterpret_cast<std::uintptr_t>(window));
        if (foreground == window)
            foreground = nullptr;
        for (auto& [thread, state] : focus)
        {
            if (state.active == window)
                state.active = nullptr;
            if (state.focus == window)
                state.focus = nullptr;
        }
    }

    Windows()
    {
        WindowRecord desktop{kDesktopClass, "", WS_VISIBLE, 0, nullptr, static_cast<DWORD>(getpid()), 0, nullptr};
        records.emplace(kDesktopHandle, desktop);
    }
};

template <typename T>
T WithWindow(HWND window, T failure, const std::function<T(WindowRecord&)>& action)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    WindowRecord* record = windows.Find(window);
    if (record == nullptr)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, failure);
    return action(*record);
}

// Sets or clears style bits and answers the old style; the window's procedure hears of it afterwards.
std::optional<DWORD> ChangeStyle(HWND window, DWORD set, DWORD clear)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    WindowRecord* record = windows.Find(window);
    if (record == nullptr)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, std::optional<DWORD>());
    const DWORD old = record->style;
    record->style = (old & ~clear) | set;
    return old;
}

int CopyText(const std::string& text, LPSTR buffer, int size)
{
    if (buffer == nullptr || size < 1)
        return 0;
    const std::size_t length = WholeCharacterPrefix(text, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

struct ShowChange
{
    DWORD set;
    DWORD clear;
};

ShowChange ChangeFor(int command)
{
    switch (command)
    {
    case SW_HIDE:
        return {0, WS_VISIBLE};
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        return {WS_VISIBLE, WS_MINIMIZE | WS_MAXIMIZE};
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return {WS_VISIBLE | WS_MINIMIZE, WS_MAXIMIZE};
    case SW_MAXIMIZE:
        return {WS_VISIBLE | WS_MAXIMIZE, WS_MINIMIZE};
    default:
        return {WS_VISIBLE, 0};
    }
}

} // namespace

std::optional<WindowRecord> FindWindowRecord(HWND window)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    const WindowRecord* record = windows.Find(window);
    return record == nullptr ? std::nullopt : std::optional(*record);
}

void SetWindowProcess(HWND window, DWORD processId)
{
    WithWindow<bool>(window, false, [processId](WindowRecord& record) {
        record.processId = processId;
        return true;
    });
}

} // namespace Platform

using Platform::Fail;
using Platform::WindowRecord;
using Platform::Windows;

ATOM RegisterClassA(const WNDCLASSA* windowClass)
{
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr || *windowClass->lpszClassName == '\0')
        return Fail(ERROR_INVALID_PARAMETER, ATOM{0});
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    if (windows.FindClass(windowClass->lpszClassName) != nullptr)
        return Fail(ERROR_CLASS_ALREADY_EXISTS, ATOM{0});
    windows.classes.push_back({windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->hInstance});
    return static_cast<ATOM>(0xC000 + windows.classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE)
{
    if (className == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    const auto found = std::find_if(windows.classes.begin() + 1, windows.classes.end(), [className](const auto& entry) {
        return Platform::EqualIgnoringCase(entry.name, className);
    });
    if (found == windows.classes.end())
        return Fail(ERROR_CANNOT_FIND_WND_CLASS, FALSE);
    windows.classes.erase(found);
    return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter)
{
    if (className == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, HWND{});
    HWND window = nullptr;
    {
        Windows& windows = Windows::Instance();
        const std::lock_guard lock(windows.mutex);
        const Platform::WindowClass* windowClass = windows.FindClass(className);
        if (windowClass == nullptr)
            return Fail(ERROR_CANNOT_FIND_WND_CLASS, HWND{});
        if (parent == GetDesktopWindow())
            parent = nullptr;
        if (parent != nullptr && windows.Find(parent) == nullptr)
            return Fail(ERROR_INVALID_WINDOW_HANDLE, HWND{});
        window = Platform::HandleOf(windows.next);
        windows.next += Platform::kHandleStep;
        windows.records.emplace(reinterpret_cast<std::uintptr_t>(window),
                                WindowRecord{windowClass->name, title == nullptr ? "" : title, style, exStyle, parent,
                                             GetCurrentProcessId(), GetCurrentThreadId(), windowClass->procedure});
    }
    CREATESTRUCTA creation{parameter, instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                           title,     className, exStyle};
    if (SendMessageA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation)) == -1)
    {
        DestroyWindow(window);
        return Fail(ERROR_INVALID_PARAMETER, HWND{});
    }
    return window;
}

BOOL DestroyWindow(HWND window)
{
    if (window == GetDesktopWindow() || !IsWindow(window))
        return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    SendMessageA(window, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        Windows& windows = Windows::Instance();
        const std::lock_guard lock(windows.mutex);
        children = windows.ChildrenOf(window);
    }
    for (HWND child : children)
        DestroyWindow(child);
    {
        Windows& windows = Windows::Instance();
        const std::lock_guard lock(windows.mutex);
        windows.Forget(window);
    }
    Platform::DropMessagesOf(window);
    return TRUE;
}

HWND FindWindowA(LPCSTR className, LPCSTR title)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    for (const auto& [value, record] : windows.records)
    {
        const bool topLevel = record.parent == nullptr && value != Platform::kDesktopHandle;
        const bool classMatches = className == nullptr || Platform::EqualIgnoringCase(record.className, className);
        const bool titleMatches = title == nullptr || Platform::EqualIgnoringCase(record.title, title);
        if (topLevel && classMatches && titleMatches)
            return Platform::HandleOf(value);
    }
    return nullptr;
}

HWND GetDesktopWindow()
{
    return Platform::HandleOf(Platform::kDesktopHandle);
}

HWND GetParent(HWND window)
{
    return Platform::WithWindow<HWND>(window, nullptr, [](WindowRecord& record) { return record.parent; });
}

HWND SetParent(HWND child, HWND parent)
{
    if (parent == GetDesktopWindow())
        parent = nullptr;
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    WindowRecord* record = windows.Find(child);
    const bool parentValid = parent == nullptr || windows.Find(parent) != nullptr;
    if (record == nullptr || !parentValid || child == GetDesktopWindow())
        return Fail(ERROR_INVALID_WINDOW_HANDLE, HWND{});
    if (parent == child || (parent != nullptr && windows.IsInside(parent, child)))
        return Fail(ERROR_INVALID_PARAMETER, HWND{});
    const HWND previous = record->parent == nullptr ? GetDesktopWindow() : record->parent;
    record->parent = parent;
    return previous;
}

BOOL IsWindow(HWND window)
{
    return Platform::FindWindowRecord(window) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    const WindowRecord* record = windows.Find(window);
    if (record == nullptr)
        return FALSE;
    for (; record != nullptr; record = windows.Find(record->parent))
        if ((record->style & WS_VISIBLE) == 0)
            return FALSE;
    return TRUE;
}

BOOL IsWindowEnabled(HWND window)
{
    const auto record = Platform::FindWindowRecord(window);
    return record && (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL IsIconic(HWND window)
{
    const auto record = Platform::FindWindowRecord(window);
    return record && (record->style & WS_MINIMIZE) != 0 ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command)
{
    const Platform::ShowChange change = Platform::ChangeFor(command);
    const std::optional<DWORD> old = Platform::ChangeStyle(window, change.set, change.clear);
    if (!old)
        return FALSE;
    const bool wasVisible = (*old & WS_VISIBLE) != 0;
    if (wasVisible != ((change.set & WS_VISIBLE) != 0))
        SendMessageA(window, WM_SHOWWINDOW, wasVisible ? FALSE : TRUE, 0);
    return wasVisible ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    const std::optional<DWORD> old =
        enable ? Platform::ChangeStyle(window, 0, WS_DISABLED) : Platform::ChangeStyle(window, WS_DISABLED, 0);
    if (!old)
        return FALSE;
    const bool wasDisabled = (*old & WS_DISABLED) != 0;
    if (wasDisabled == static_cast<bool>(enable))
        SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    if (!IsWindow(window))
        return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    if (IsWindowVisible(window))
        SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text)
{
    if (!IsWindow(window))
        return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    return static_cast<BOOL>(
        SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text == nullptr ? "" : text)));
}

int GetWindowTextA(HWND window, LPSTR text, int size)
{
    const auto record = Platform::FindWindowRecord(window);
    if (!record)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, 0);
    return Platform::CopyText(record->title, text, size);
}

int GetClassNameA(HWND window, LPSTR name, int size)
{
    const auto record = Platform::FindWindowRecord(window);
    if (!record)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, 0);
    return Platform::CopyText(record->className, name, size);
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId)
{
    const auto record = Platform::FindWindowRecord(window);
    if (!record)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, DWORD{0});
    if (processId != nullptr)
        *processId = record->processId;
    return record->threadId;
}

HWND GetForegroundWindow()
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    return windows.foreground;
}

BOOL SetForegroundWindow(HWND window)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    const WindowRecord* record = windows.Find(window);
    if (record == nullptr || window == GetDesktopWindow())
        return FALSE;
    windows.foreground = window;
    windows.focus[record->threadId] = {window, window};
    return TRUE;
}

HWND GetActiveWindow()
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    return windows.focus[GetCurrentThreadId()].active;
}

HWND GetFocus()
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    return windows.focus[GetCurrentThreadId()].focus;
}

HWND SetFocus(HWND window)
{
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    if (window != nullptr && windows.Find(window) == nullptr)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, HWND{});
    Platform::ThreadFocus& state = windows.focus[GetCurrentThreadId()];
    const HWND previous = state.focus;
    state.focus = window;
    return previous;
}

BOOL GetGUIThreadInfo(DWORD threadId, GUITHREADINFO* info)
{
    if (info == nullptr || info->cbSize != sizeof(GUITHREADINFO))
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    Windows& windows = Windows::Instance();
    const std::lock_guard lock(windows.mutex);
    if (threadId == 0)
    {
        const WindowRecord* front = windows.Find(windows.foreground);
        if (front == nullptr)
            return Fail(ERROR_INVALID_PARAMETER, FALSE);
        threadId = front->threadId;
    }
    const Platform::ThreadFocus state = windows.focus[threadId];
    *info = GUITHREADINFO{sizeof(GUITHREADINFO)};
    info->hwndActive = state.active;
    info->hwndFocus = state.focus;
    return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & Platform::kSystemCommandMask)
        {
        case SC_CLOSE:
            return SendMessageA(window, WM_CLOSE, 0, 0);
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_MAXIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            return 0;
        default:
            return 0;
        }
    case WM_SETTEXT:
        return Platform::WithWindow<LRESULT>(window, FALSE, [lParam](WindowRecord& record) {
            record.title = reinterpret_cast<LPCSTR>(lParam);
            return TRUE;
        });
    case WM_GETTEXT: {
        const auto record = Platform::FindWindowRecord(window);
        return record ? Platform::CopyText(record->title, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam))
                      : 0;
    }
    case WM_GETTEXTLENGTH: {
        const auto record = Platform::FindWindowRecord(window);
        return record ? static_cast<LRESULT>(record->title.size()) : 0;
    }
    default:
        return 0;
    }
}
