#include "platform/windows/clock.h"
#include "include/platform/windows/clock.h"
#include "platform/windows/immortal.h"

#include <ctime>
#include <mutex>
#include <thread>

namespace Platform
{
namespace
{

constexpr Milliseconds kPollInterval{10};

std::mutex g_clockMutex;

std::shared_ptr<Clock>& InstalledClock()
{
    auto& clock = Immortal<std::shared_ptr<Clock>>();
    if (clock == nullptr)
        clock = std::make_shared<RealClock>();
    return clock;
}

std::chrono::minutes SystemOffset(WallTime when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

WallTime RealNow()
{
    return std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now());
}

SYSTEMTIME ToSystemTime(WallTime time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return SYSTEMTIME{
        static_cast<WORD>(static_cast<int>(date.year())),
        static_cast<WORD>(static_cast<unsigned>(date.month())),
        static_cast<WORD>(std::chrono::weekday(day).c_encoding()),
        static_cast<WORD>(static_cast<unsigned>(date.day())),
        static_cast<WORD>(clock.hours().count()),
        static_cast<WORD>(clock.minutes().count()),
        static_cast<WORD>(clock.seconds().count()),
        static_cast<WORD>(clock.subseconds().count()),
    };
}

} // namespace

Milliseconds RealClock::Elapsed() const
{
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

WallTime RealClock::Now() const
{
    return RealNow();
}

std::chrono::minutes RealClock::LocalOffset(WallTime when) const
{
    return SystemOffset(when);
}

void RealClock::Sleep(Milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

bool RealClock::WaitFor(const std::function<bool()>& ready, Milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ready())
    {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return ready();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kPollInterval));
    }
    return true;
}

VirtualClock::VirtualClock() : VirtualClock(RealNow(), SystemOffset(RealNow())) {}

VirtualClock::VirtualClock(WallTime start, std::chrono::minutes offset) : m_start(start), m_offset(offset) {}

bool VirtualClock::WaitFor(const std::function<bool()>& ready, Milliseconds timeout)
{
    const Milliseconds deadline = m_elapsed + timeout;
    while (!ready())
    {
        if (m_elapsed >= deadline)
            return false;
        const bool eventDue = !m_events.empty() && m_events.begin()->first <= deadline;
        RunEventsUntil(eventDue ? m_events.begin()->first : deadline);
    }
    return true;
}

void VirtualClock::Advance(Milliseconds duration)
{
    RunEventsUntil(m_elapsed + duration);
}

void VirtualClock::After(Milliseconds delay, std::function<void()> event)
{
    m_events.emplace(m_elapsed + std::max(delay, Milliseconds{}), std::move(event));
}

void VirtualClock::RunEventsUntil(Milliseconds until)
{
    // An event may schedule others, also due before `until`; each runs with the clock at its own time.
    while (!m_events.empty() && m_events.begin()->first <= until)
    {
        auto event = std::move(m_events.begin()->second);
        m_elapsed = std::max(m_elapsed, m_events.begin()->first);
        m_events.erase(m_events.begin());
        event();
    }
    m_elapsed = std::max(m_elapsed, until);
}

Clock& CurrentClock()
{
    const std::lock_guard lock(g_clockMutex);
    return *InstalledClock();
}

std::shared_ptr<Clock> InstallClock(std::shared_ptr<Clock> clock)
{
    const std::lock_guard lock(g_clockMutex);
    if (clock == nullptr)
        clock = std::make_shared<RealClock>();
    InstalledClock().swap(clock);
    return clock;
}

} // namespace Platform

void Sleep(DWORD milliseconds)
{
    if (milliseconds != INFINITE)
        Platform::CurrentClock().Sleep(Platform::Milliseconds(milliseconds));
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    return static_cast<ULONGLONG>(Platform::CurrentClock().Elapsed().count());
}

void GetLocalTime(SYSTEMTIME* time)
{
    Platform::Clock& clock = Platform::CurrentClock();
    const Platform::WallTime now = clock.Now();
    *time = Platform::ToSystemTime(now + clock.LocalOffset(now));
}

void GetSystemTime(SYSTEMTIME* time)
{
    *time = Platform::ToSystemTime(Platform::CurrentClock().Now());
}
