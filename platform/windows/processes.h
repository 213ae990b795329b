#pragma once

// What a server tells the platform about the process it stands for.

#include "include/platform/windows/types.h"

#include <functional>

namespace Platform
{

/// Registers the stand-in process of an in-process server and answers its id. `hasEnded` answers whether the
/// server has gone, as a real server's process ends when its user closes it; once true it stays true.
DWORD RegisterServerProcess(std::function<bool()> hasEnded);

/// Puts a window into a process, as the server that made it belongs to its own.
void SetWindowProcess(HWND window, DWORD processId);

} // namespace Platform
