#pragma once

// A clock that lets the host's windows handle their events while the program sleeps or waits, so that a window
// stays alive while an automation client waits for the user to finish with it.

#include "platform/windows/clock.h"

#include <functional>
#include <memory>

namespace WorkbookWindow
{

class PumpingClock final : public Platform::Clock
{
public:
    PumpingClock(std::shared_ptr<Platform::Clock> inner, std::function<void()> pump);

    Platform::Milliseconds Elapsed() const override { return m_inner->Elapsed(); }
    Platform::WallTime Now() const override { return m_inner->Now(); }
    std::chrono::minutes LocalOffset(Platform::WallTime when) const override { return m_inner->LocalOffset(when); }
    void Sleep(Platform::Milliseconds duration) override;
    bool WaitFor(const std::function<bool()>& ready, Platform::Milliseconds timeout) override;

    const std::shared_ptr<Platform::Clock>& Inner() const { return m_inner; }

private:
    void Pump();

    std::shared_ptr<Platform::Clock> m_inner;
    std::function<void()> m_pump;
    bool m_pumping = false;
};

} // namespace WorkbookWindow
