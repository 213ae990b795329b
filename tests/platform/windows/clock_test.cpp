/*
 * Tests the virtual clock that stands in for system time while a ScopedVirtualClock is alive.
 * Sleep, GetTickCount, GetLocalTime and GetSystemTime then follow it, and sleeping or waiting
 * moves it forward without real delay. Callbacks planned with After run as the clock passes their
 * time.
 */
#include "include/platform/windows/clock.h"
#include "platform/windows/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// 2024-02-29 23:30:00.250 UTC, a Thursday.
const Platform::WallTime kLeapEvening = std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) + 23h + 30min + 250ms;

// One hour passes on the virtual clock while the steady clock, which stays real, must show less
// than a second.
TEST(VirtualClock, SleepingTakesNoRealTime)
{
    Platform::ScopedVirtualClock clock(kLeapEvening);
    const auto realStart = std::chrono::steady_clock::now();
    const DWORD before = GetTickCount();
    Sleep(3'600'000);
    EXPECT_EQ(GetTickCount() - before, 3'600'000U);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, 1s);
}

// The zone is an offset added to UTC: 23:30 on 29 February plus 60 minutes is 00:30 on 1 March.
// Date and weekday change with it, from Thursday (4) to Friday (5).
TEST(VirtualClock, LocalTimeFollowsTheClocksZone)
{
    Platform::ScopedVirtualClock clock(kLeapEvening, 60min);
    SYSTEMTIME local{};
    GetLocalTime(&local);
    EXPECT_EQ((std::vector<int>{local.wYear, local.wMonth, local.wDay, local.wDayOfWeek, local.wHour, local.wMinute,
                                local.wMilliseconds}),
              (std::vector<int>{2024, 3, 1, 5, 0, 30, 250}));
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    EXPECT_EQ((std::vector<int>{utc.wMonth, utc.wDay, utc.wDayOfWeek, utc.wHour}), (std::vector<int>{2, 29, 4, 23}));
}

// The wait stops at the event that fulfils its condition, after 2 of the 5 seconds allowed.
TEST(VirtualClock, AWaitEndsWhenAnEventMakesItReady)
{
    Platform::ScopedVirtualClock clock;
    bool ended = false;
    clock->After(2s, [&] { ended = true; });
    const auto start = clock->Elapsed();
    EXPECT_TRUE(clock->WaitFor([&] { return ended; }, 5s));
    EXPECT_EQ(clock->Elapsed() - start, 2s);
}

// The event lies beyond the limit, so the clock stops at 500 ms and must not jump on to it.
TEST(VirtualClock, AWaitWithNothingDueTimesOutAtOnce)
{
    Platform::ScopedVirtualClock clock;
    bool late = false;
    clock->After(10s, [&] { late = true; });
    const auto start = clock->Elapsed();
    EXPECT_FALSE(clock->WaitFor([&] { return late; }, 500ms));
    EXPECT_EQ(clock->Elapsed() - start, 500ms);
    EXPECT_FALSE(late);
}

TEST(VirtualClock, EventsRunInTimeOrderEachAtItsTime)
{
    Platform::ScopedVirtualClock clock;
    std::vector<std::string> log;
    const auto start = clock->Elapsed();
    auto stamp = [&](const std::string& name) {
        log.push_back(name + "@" + std::to_string((clock->Elapsed() - start).count()));
    };
    clock->After(300ms, [&] { stamp("c"); });
    // Planned from within a callback at 100 ms, "b" counts from there and falls due at 200 ms. It
    // must still run within the same Advance, ahead of "c", which was registered first.
    clock->After(100ms, [&] {
        stamp("a");
        clock->After(100ms, [&] { stamp("b"); });
    });
    clock->Advance(1s);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@200", "c@300"}));
    EXPECT_EQ(clock->Elapsed() - start, 1s);
}

TEST(VirtualClock, LeavingTheScopePutsTheRealClockBack)
{
    {
        Platform::ScopedVirtualClock clock(kLeapEvening);
    }
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    // The virtual time lies in 2024, so a later year shows that the real clock is back.
    EXPECT_GE(utc.wYear, 2025);
}

} // namespace
