#pragma once

// The process's clock, behind every sleep, wait and time of day of the platform. The real one is installed at start;
// tests and unattended runs install a VirtualClock, on which nothing really sleeps:
//
//     Platform::ScopedVirtualClock clock;            // from now until the end of the scope
//     clock->After(std::chrono::seconds(2), [&] { server.Quit(); });
//     WaitForSingleObject(process, 5000);            // returns at once, with the clock 2 s on

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace Platform
{

using Milliseconds = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Milliseconds>;

class Clock
{
public:
    virtual ~Clock() = default;

    /// Time since the clock began. It never goes back.
    virtual Milliseconds Elapsed() const = 0;
    /// The time of day in UTC.
    virtual WallTime Now() const = 0;
    /// How far the local time zone is ahead of UTC at `when`.
    virtual std::chrono::minutes LocalOffset(WallTime when) const = 0;

    virtual void Sleep(Milliseconds duration) = 0;
    /// Lets the clock pass until `ready` answers true or `timeout` has passed; answers `ready`'s last answer.
    /// `ready` is asked at the start and at the end, and in between as the clock sees fit.
    virtual bool WaitFor(const std::function<bool()>& ready, Milliseconds timeout) = 0;
};

/// The system's clocks. Waiting polls `ready` every few milliseconds.
class RealClock : public Clock
{
public:
    Milliseconds Elapsed() const override;
    WallTime Now() const override;
    std::chrono::minutes LocalOffset(WallTime when) const override;
    void Sleep(Milliseconds duration) override;
    bool WaitFor(const std::function<bool()>& ready, Milliseconds timeout) override;
};

/// A clock that moves only when asked: by Advance, and by the sleeps and waits of whoever uses it. Events scheduled
/// with After run when the clock reaches their time, so that something can happen "during" a wait. For one thread.
class VirtualClock : public Clock
{
public:
    /// Starts at the real time of day and time zone.
    VirtualClock();
    /// Starts at `start`, in a time zone `offset` ahead of UTC.
    explicit VirtualClock(WallTime start, std::chrono::minutes offset = {});

    Milliseconds Elapsed() const override { return m_elapsed; }
    WallTime Now() const override { return m_start + m_elapsed; }
    std::chrono::minutes LocalOffset(WallTime) const override { return m_offset; }
    void Sleep(Milliseconds duration) override { Advance(duration); }
    /// Moves from event to event until `ready` answers true; without a due event it moves to the timeout at once.
    bool WaitFor(const std::function<bool()>& ready, Milliseconds timeout) override;

    /// Moves the clock on, running each event that falls due, in the order of their times.
    void Advance(Milliseconds duration);
    /// Runs `event` once the clock has moved `delay` on from now.
    void After(Milliseconds delay, std::function<void()> event);

private:
    void RunEventsUntil(Milliseconds until);

    WallTime m_start;
    std::chrono::minutes m_offset;
    Milliseconds m_elapsed{};
    std::multimap<Milliseconds, std::function<void()>> m_events;
};

/// The clock in use.
Clock& CurrentClock();

/// Makes `clock` the one in use and answers the one it replaces. Null puts a real clock back.
std::shared_ptr<Clock> InstallClock(std::shared_ptr<Clock> clock);

/// Installs a virtual clock for its lifetime, and then puts the previous clock back.
class ScopedVirtualClock
{
public:
    template <typename... Arguments>
    explicit ScopedVirtualClock(Arguments&&... arguments)
        : m_clock(std::make_shared<VirtualClock>(std::forward<Arguments>(arguments)...)),
          m_previous(InstallClock(m_clock))
    {
    }
    ~ScopedVirtualClock() { InstallClock(m_previous); }
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;

    VirtualClock* operator->() const { return m_clock.get(); }
    VirtualClock& operator*() const { return *m_clock; }

private:
    std::shared_ptr<VirtualClock> m_clock;
    std::shared_ptr<Clock> m_previous;
};

} // namespace Platform
