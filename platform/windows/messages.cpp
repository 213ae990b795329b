/*
 * Gives each thread a queue of posted messages and a separate quit code, all in one table under
 * one mutex. Posting to a window finds the thread through the window's record. Peeking searches
 * the calling thread's queue and makes a WM_QUIT from the quit code only when no posted message
 * matches; getting is a peek that removes. Dispatching and sending bypass the queue and call the
 * window procedure directly on the calling thread.
 */
#include "include/platform/windows/messages.h"
#include "include/platform/windows/clock.h"
#include "include/platform/windows/errors.h"
#include "include/platform/windows/processes.h"
#include "platform/windows/immortal.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/window_table.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Platform
{
namespace
{

// A window filter that takes only the messages posted to no window.
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(~std::uintptr_t{0});

struct Queue
{
    std::deque<MSG> posted;
    // Kept apart from the messages, so that the quit can wait behind them; a second request just
    // replaces the code.
    std::optional<int> quit;
};

class Queues
{
public:
    static Queues& Instance() { return Immortal<Queues>(); }

    std::mutex mutex;
    // Entries appear on first use, so a message posted to a thread that has not yet looked at its
    // queue is kept for it.
    std::map<DWORD, Queue> byThread;
};

bool Matches(const MSG& message, HWND window, UINT first, UINT last)
{
    const bool windowMatches =
        window == nullptr || (window == kThreadMessagesOnly ? message.hwnd == nullptr : message.hwnd == window);
    // Both ends belong to the range: 5 to 7 takes 5, 6 and 7. Only 0 with 0 means no limit.
    const bool numberMatches = (first == 0 && last == 0) || (message.message >= first && message.message <= last);
    return windowMatches && numberMatches;
}

MSG MakeMessage(HWND window, UINT number, WPARAM wParam, LPARAM lParam)
{
    return MSG{window, number, wParam, lParam, GetTickCount(), {}};
}

BOOL Post(DWORD thread, const MSG& message)
{
    Queues& queues = Queues::Instance();
    const std::lock_guard lock(queues.mutex);
    queues.byThread[thread].posted.push_back(message);
    return TRUE;
}

// The character that a key types when no modifier is down; 0 for a key that types none.
char CharacterOf(WPARAM key)
{
    // Letter keys carry the code of the capital: 'A' is 65, and 65 - 65 + 97 gives 'a'.
    if (key >= 'A' && key <= 'Z')
        return static_cast<char>(key - 'A' + 'a');
    if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE || key == VK_BACK ||
        key == VK_TAB)
        return static_cast<char>(key);
    return 0;
}

} // namespace

void DropMessagesOf(HWND window)
{
    Queues& queues = Queues::Instance();
    const std::lock_guard lock(queues.mutex);
    // Every thread's queue is swept, since the caller need not be the thread that the messages
    // wait for.
    for (auto& [thread, queue] : queues.byThread)
        std::erase_if(queue.posted, [window](const MSG& message) { return message.hwnd == window; });
}

} // namespace Platform

using Platform::Fail;

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a window the message goes to the caller's own queue.
    DWORD thread = GetCurrentThreadId();
    if (window != nullptr)
    {
        const auto record = Platform::FindWindowRecord(window);
        if (!record)
            return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
        thread = record->threadId;
    }
    return Platform::Post(thread, Platform::MakeMessage(window, message, wParam, lParam));
}

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Platform::Post(threadId, Platform::MakeMessage(nullptr, message, wParam, lParam));
}

void PostQuitMessage(int exitCode)
{
    auto& queues = Platform::Queues::Instance();
    const std::lock_guard lock(queues.mutex);
    queues.byThread[GetCurrentThreadId()].quit = exitCode;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    if (message == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    auto& queues = Platform::Queues::Instance();
    const std::lock_guard lock(queues.mutex);
    Platform::Queue& queue = queues.byThread[GetCurrentThreadId()];
    // The search runs from the front, so matching messages come out in queue order, and those that
    // the filter passes over keep their places.
    const auto found = std::find_if(queue.posted.begin(), queue.posted.end(), [&](const MSG& candidate) {
        return Platform::Matches(candidate, window, first, last);
    });
    if (found != queue.posted.end())
    {
        *message = *found;
        if ((remove & PM_REMOVE) != 0)
            queue.posted.erase(found);
        return TRUE;
    }
    // The window filter is left out of this test, so a quit gets through whatever window is asked
    // for. The number range does count: WM_QUIT is 0x0012, so a range of 0x0100 to 0x0108 holds it
    // back.
    if (!queue.quit || !Platform::Matches(Platform::MakeMessage(nullptr, WM_QUIT, 0, 0), nullptr, first, last))
        return FALSE;
    *message = Platform::MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(*queue.quit), 0);
    // A peek without PM_REMOVE leaves the code set, and the next one reports the quit again.
    if ((remove & PM_REMOVE) != 0)
        queue.quit.reset();
    return TRUE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last)
{
    // Nothing here waits for a message: when none matches, the answer is -1 at once. A loop has to
    // tell that from the 0 that stands for WM_QUIT.
    if (!PeekMessageA(message, window, first, last, PM_REMOVE))
        return Fail(ERROR_POSSIBLE_DEADLOCK, -1);
    return message->message == WM_QUIT ? 0 : 1;
}

BOOL TranslateMessage(const MSG* message)
{
    if (message == nullptr)
        return FALSE;
    const UINT number = message->message;
    if (number != WM_KEYDOWN && number != WM_KEYUP && number != WM_SYSKEYDOWN && number != WM_SYSKEYUP)
        return FALSE;
    const char character = Platform::CharacterOf(message->wParam);
    if (number == WM_KEYDOWN && character != 0)
    {
        auto& queues = Platform::Queues::Instance();
        const std::lock_guard lock(queues.mutex);
        // Put at the front, so the character is served before messages that were already waiting
        // behind the key. The step through unsigned char keeps the value from being sign-extended.
        queues.byThread[GetCurrentThreadId()].posted.push_front(Platform::MakeMessage(
            message->hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(character)), message->lParam));
    }
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message)
{
    if (message == nullptr || message->hwnd == nullptr)
        return 0;
    return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto record = Platform::FindWindowRecord(window);
    if (!record)
        return Fail(ERROR_INVALID_WINDOW_HANDLE, LRESULT{0});
    // The queue mutex is not held here, so the procedure may post, peek or send in turn.
    if (record->procedure != nullptr)
        return record->procedure(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
