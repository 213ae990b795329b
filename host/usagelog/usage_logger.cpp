/*
 * Formats usage events, groups and properties as notes and hands them to the trace. No state is
 * kept between calls: a group's begin and end are just two messages, and nothing checks that they
 * pair up.
 */
#include "host/usagelog/usage_logger.h"

#include "include/host/util/ops.h"

namespace UsageLog
{
namespace
{

// The default argument is evaluated anew at each call, so each message gets its own context.
Util::Ops::MessageFunctor UsageLine(const Util::SourceContext& where = {})
{
    return {Util::TraceLevel::Note, Util::TraceEvent::Message, where};
}

// Passing null for %s is undefined, so a null text is printed as an empty one.
const char* TextOf(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

void TraceUsageLogger::LogEvent(LONG event, LONG flags)
{
    UsageLine()("usage event %d (flags %d)", event, flags);
}

void TraceUsageLogger::LogEventValue(LONG event, LONGLONG value, LONG flags)
{
    // The cast makes the argument match %lld, whatever type LONGLONG stands for.
    UsageLine()("usage event %d = %lld (flags %d)", event, static_cast<long long>(value), flags);
}

void TraceUsageLogger::BeginGroup(LONG group)
{
    UsageLine()("usage group %d begins", group);
}

void TraceUsageLogger::EndGroup(LONG group)
{
    UsageLine()("usage group %d ends", group);
}

void TraceUsageLogger::LogGroupEvent(LONG group, LONG event, LONG flags)
{
    // The text names the event before the group, the reverse of the parameters: group 3, event 12
    // and flags 0 give "usage event 12 of group 3 (flags 0)".
    UsageLine()("usage event %d of group %d (flags %d)", event, group, flags);
}

void TraceUsageLogger::LogGroupEventValue(LONG group, LONG event, LONGLONG value, LONG flags)
{
    UsageLine()("usage event %d of group %d = %lld (flags %d)", event, group, static_cast<long long>(value), flags);
}

void TraceUsageLogger::LogGroupEventText(LONG group, LONG event, const char* text, LONG flags)
{
    UsageLine()("usage event %d of group %d: %s (flags %d)", event, group, TextOf(text), flags);
}

void TraceUsageLogger::SetProperty(const char* name, const char* value)
{
    UsageLine()("usage property %s = %s", TextOf(name), TextOf(value));
}

void TraceUsageLogger::LogEventText(LONG event, const char* text, LONG flags)
{
    UsageLine()("usage event %d: %s (flags %d)", event, TextOf(text), flags);
}

} // namespace UsageLog
