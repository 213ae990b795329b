#include "host/forms/model/session.h"

#include "include/host/forms/app_messages.h"
#include "include/platform/windows/messages.h"

#include <algorithm>

namespace Forms
{

Session& Session::Get()
{
    static Session session;
    return session;
}

void Session::Pop(Window& window)
{
    auto found = std::find(m_windows.begin(), m_windows.end(), &window);
    if (found != m_windows.end())
        m_windows.erase(found);
}

bool Session::IsOpen(const Window* window) const
{
    return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void Session::Queue(AppMsg* message)
{
    m_messages.push_back({message, m_windows.size(), dynamic_cast<SequencedAppMsg*>(message) != nullptr});
}

void Session::Cancel(AppMsg* message)
{
    std::erase_if(m_messages, [&](const Queued& queued) { return queued.message == message; });
}

void Session::Idle()
{
    if (Window* top = Top())
    {
        if (top->Busy() > 0)
            return;
        top->RunPosted();
    }
    // The host's loop: messages posted to the thread's queue meanwhile are dispatched to their windows.
    MSG posted;
    while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&posted);
    // A message runs when the windows open at its making allow it: a plain one once no deeper window is open, a
    // sequenced one once the window that was innermost then has closed.
    for (;;)
    {
        std::size_t depth = m_windows.size();
        auto ready = std::find_if(m_messages.begin(), m_messages.end(), [&](const Queued& queued) {
            return queued.sequenced ? depth < queued.depth || depth == 0 : depth <= queued.depth;
        });
        if (ready == m_messages.end())
            return;
        AppMsg* message = ready->message;
        m_messages.erase(ready);
        message->Run();
        delete message;
    }
}

} // namespace Forms

AppMsg::AppMsg()
{
    Forms::Session::Get().Queue(this);
}

AppMsg::~AppMsg()
{
    Forms::Session::Get().Cancel(this);
}

void AppMsg::Cancel()
{
    Forms::Session::Get().Cancel(this);
}
