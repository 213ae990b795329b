#pragma once

// The instances of a server's application object that are running. Each stands for a process of its own, so the
// host can end those left at exit, and callers can find the one that holds a document.

#include <algorithm>
#include <vector>

namespace Com
{

/// Held by an application object: lists it from construction until it quits or is destroyed, whichever is first.
template <typename Application>
class RunningInstance
{
public:
    explicit RunningInstance(Application* instance) : m_instance(instance) { List().push_back(instance); }
    ~RunningInstance() { Ended(); }
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

    /// The instance has quit: it is no longer listed.
    void Ended() { std::erase(List(), m_instance); }

    /// Every instance that hasn't quit, in the order they started.
    static std::vector<Application*> All() { return List(); }

private:
    static std::vector<Application*>& List()
    {
        static std::vector<Application*> instances;
        return instances;
    }

    Application* m_instance;
};

} // namespace Com
