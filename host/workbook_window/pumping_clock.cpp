#include "host/workbook_window/pumping_clock.h"

#include <algorithm>

namespace WorkbookWindow
{

namespace
{

/// How long the clock sleeps between two looks at the windows' events.
constexpr Platform::Milliseconds kSlice{10};

} // namespace

PumpingClock::PumpingClock(std::shared_ptr<Platform::Clock> inner, std::function<void()> pump)
    : m_inner(std::move(inner)), m_pump(std::move(pump))
{
}

void PumpingClock::Pump()
{
    // An event handler that itself waits must not handle events again from inside.
    if (m_pumping)
        return;
    m_pumping = true;
    m_pump();
    m_pumping = false;
}

void PumpingClock::Sleep(Platform::Milliseconds duration)
{
    const Platform::Milliseconds end = m_inner->Elapsed() + duration;
    for (Platform::Milliseconds now = m_inner->Elapsed(); now < end; now = m_inner->Elapsed())
    {
        Pump();
        m_inner->Sleep(std::min(kSlice, end - now));
    }
}

bool PumpingClock::WaitFor(const std::function<bool()>& ready, Platform::Milliseconds timeout)
{
    const Platform::Milliseconds end = m_inner->Elapsed() + timeout;
    for (;;)
    {
        Pump();
        if (ready())
            return true;
        const Platform::Milliseconds now = m_inner->Elapsed();
        if (now >= end)
            return false;
        m_inner->Sleep(std::min(kSlice, end - now));
    }
}

} // namespace WorkbookWindow
