#pragma once

// What a server tells the platform about the process it stands for. A server that a user sees as a program of its own
// gives its main window to its process, so that the module finds it and can wait for it:
//
//     m_process = Platform::RegisterServerProcess([state = std::weak_ptr(m_state)] { return state.expired(); });
//     m_window = CreateWindowExA(0, "XLMAIN", "Microsoft Excel", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
//                                nullptr, nullptr);   // its class registered once with RegisterClassA
//     Platform::SetWindowProcess(m_window, m_process);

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
