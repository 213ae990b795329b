#pragma once

// The module's way to the host's usage tracking. The tracking library is found only when the interface is first
// needed, so loading the module never depends on it.

#include "include/host/tracking/tracking_functions.h"
#include "include/host/util/deferred_factory.h"

/// Hands every operation to the interface of the tracking library, resolved on first use. A resolution that fails
/// throws a pointer to a new std::exception, which the caller owns.
class Tracking_Functions final : public Tracking_FunctionsInterface
{
public:
    Tracking_Functions();

    void SetUserId(LONG user) override;
    void SetCompanyId(LONGLONG company) override;
    void BeginSession() override;
    void EndSession() override;
    void Flush() override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() override;
    IUsageLogger* GetUsageLogger() override;
    void Reset() override;
    void LogDuration(LONG event, LONGLONG milliseconds) override;

private:
    Util::BasicProxyWithDeferredFactory<Tracking_FunctionsInterface, Util::BasicDeferredFactory> m_proxy;
};

/// The process's proxy; never null.
Tracking_FunctionsInterface* GetTrackingFunctions();

/// The usage logger, or null when the tracking interface has none. A failed resolution passes to the caller.
IUsageLogger* GetUsageLogger();

/// For senders that must not fail for want of tracking: the usage logger, or null when tracking can't be reached.
/// The failure is traced and its exception freed, and the next call tries again.
IUsageLogger* FindUsageLogger();
