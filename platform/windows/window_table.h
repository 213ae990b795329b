#pragma once

// The process's windows, as the window and message calls share them.

#include "include/platform/windows/window.h"

#include <optional>
#include <string>

namespace Platform
{

struct WindowRecord
{
    std::string className;
    std::string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    DWORD processId = 0;
    DWORD threadId = 0;
    WNDPROC procedure = nullptr;
};

/// A copy of the window's record; nothing for a window that doesn't exist (or no longer does).
std::optional<WindowRecord> FindWindowRecord(HWND window);

/// Forgets the messages queued for a window that is being destroyed.
void DropMessagesOf(HWND window);

} // namespace Platform
