/*
 * Declares a usage logger that holds no data of its own, so its calls may come in any order. Flags
 * are printed with the event and don't filter it.
 */
#pragma once

#include "include/host/tracking/tracking_functions.h"

namespace UsageLog
{

/// Writes each usage event to the trace as one line.
class TraceUsageLogger final : public IUsageLogger
{
public:
    void LogEvent(LONG event, LONG flags) override;
    void LogEventValue(LONG event, LONGLONG value, LONG flags) override;
    void BeginGroup(LONG group) override;
    void EndGroup(LONG group) override;
    void LogGroupEvent(LONG group, LONG event, LONG flags) override;
    void LogGroupEventValue(LONG group, LONG event, LONGLONG value, LONG flags) override;
    // A null text is allowed and is logged as empty, as it is in SetProperty and LogEventText.
    void LogGroupEventText(LONG group, LONG event, const char* text, LONG flags) override;
    void SetProperty(const char* name, const char* value) override;
    void LogEventText(LONG event, const char* text, LONG flags) override;
};

} // namespace UsageLog
