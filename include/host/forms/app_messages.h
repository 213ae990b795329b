#pragma once

// Application messages: work that a dialog queues to run later on the user-interface thread, once the current
// event or window is done. The form system owns a queued message and deletes it after it has run.

class AppMsg
{
public:
    /// Queues the message.
    AppMsg();
    virtual ~AppMsg();
    AppMsg(const AppMsg&) = delete;
    AppMsg& operator=(const AppMsg&) = delete;

    virtual void Run() = 0;
    /// Takes the message out of the queue (the queue no longer deletes it).
    void Cancel();
};

/// A message that runs only once every window open at its making has closed.
class SequencedAppMsg : public AppMsg
{
};
