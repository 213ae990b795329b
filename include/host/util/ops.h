#pragma once

// Checks and trace lines as every part of the system writes them. A failed check is traced and answered false, so
// that the caller takes its fallback; it never aborts.

#include "include/host/util/source_context.h"
#include "include/host/util/trace.h"

namespace Util
{

class Status;

namespace Ops
{

/// Traces "Cannot Continue--check for <condition text> failed." (level 6, event 5) when the condition is false.
bool Verify(bool condition, const char* conditionText, const SourceContext& context = {});

/// Writes one printf-style trace line with a fixed level, event type and source context.
class MessageFunctor
{
public:
    MessageFunctor(TraceLevel level, TraceEvent event, const SourceContext& context = {})
        : m_level(level), m_event(event), m_context(context)
    {
    }

    void operator()(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    TraceLevel m_level;
    TraceEvent m_event;
    SourceContext m_context;
};

} // namespace Ops

/// The trace scope of one host operation: statuses that it reports are traced with its context when they failed.
class LocalOps
{
public:
    explicit LocalOps(const SourceContext& scope = {}) : m_scope(scope) {}

    /// Traces a failed status (level 4, event 5) with the place of the report; a success is not traced.
    void ReportStatus(const Status& status, const SourceContext& where = {}) const;

private:
    SourceContext m_scope;
};

} // namespace Util
