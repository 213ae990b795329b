#pragma once

// The windows open now, innermost last, and the work queued to run when they allow it: posted clicks and
// application messages.

#include "host/forms/model/window.h"

#include <vector>

class AppMsg;

namespace Forms
{

class Session
{
public:
    static Session& Get();

    void Push(Window& window) { m_windows.push_back(&window); }
    void Pop(Window& window);
    Window* Top() const { return m_windows.empty() ? nullptr : m_windows.back(); }
    std::size_t Depth() const { return m_windows.size(); }
    bool IsOpen(const Window* window) const;

    void Queue(AppMsg* message);
    void Cancel(AppMsg* message);
    /// Runs what may run now: the innermost window's posted clicks, then the queued messages whose time has come.
    void Idle();

private:
    struct Queued
    {
        AppMsg* message;
        std::size_t depth;
        bool sequenced;
    };
    std::vector<Window*> m_windows;
    std::vector<Queued> m_messages;
};

} // namespace Forms
