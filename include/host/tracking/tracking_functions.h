#pragma once

// The host's usage tracking. The tracking library (kTrackingLibrary, loaded by name) registers a factory for
// Tracking_FunctionsInterface under kTrackingFunctionsKey as it attaches; the interface hands out the usage logger.

#include "include/platform/windows/types.h"

inline constexpr const char* kTrackingLibrary = "USAGELOG.dll";
inline constexpr const char16_t* kTrackingFunctionsKey =
    u"Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17";

/// Records usage events. The reference host writes them to its trace and sends them nowhere.
class IUsageLogger
{
public:
    virtual void LogEvent(LONG event, LONG flags) = 0;
    virtual void LogEventValue(LONG event, LONGLONG value, LONG flags) = 0;
    virtual void BeginGroup(LONG group) = 0;
    virtual void EndGroup(LONG group) = 0;
    virtual void LogGroupEvent(LONG group, LONG event, LONG flags) = 0;
    virtual void LogGroupEventValue(LONG group, LONG event, LONGLONG value, LONG flags) = 0;
    virtual void LogGroupEventText(LONG group, LONG event, const char* text, LONG flags) = 0;
    virtual void SetProperty(const char* name, const char* value) = 0;
    virtual void LogEventText(LONG event, const char* text, LONG flags) = 0;

protected:
    ~IUsageLogger() = default;
};

class Tracking_FunctionsInterface
{
public:
    virtual void SetUserId(LONG user) = 0;
    virtual void SetCompanyId(LONGLONG company) = 0;
    virtual void BeginSession() = 0;
    virtual void EndSession() = 0;
    virtual void Flush() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() = 0;
    virtual IUsageLogger* GetUsageLogger() = 0;
    virtual void Reset() = 0;
    virtual void LogDuration(LONG event, LONGLONG milliseconds) = 0;

    /// After the ten operations, so that their order stays; whoever resolved the interface deletes it.
    virtual ~Tracking_FunctionsInterface() = default;
};
