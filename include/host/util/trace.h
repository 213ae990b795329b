#pragma once

// The host's trace. Every line has a level (higher is graver), an event type, its source context and a text, and
// goes to the one sink of the process. Without a sink lines are dropped; the command line installs one with
// --verbose.

#include "include/host/util/source_context.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace Util
{

enum class TraceLevel : std::int32_t
{
    Detail = 0,
    Timing = 1,
    Note = 2,
    Warning = 3,
    Failure = 4,
    Error = 5,
    Fatal = 6,
};

enum class TraceEvent : std::int32_t
{
    Message = 0,
    Failure = 5,
    Interruption = 6,
};

struct TraceRecord
{
    TraceLevel level;
    TraceEvent event;
    const SourceContext& context;
    std::string_view text;
};

class TraceSink
{
public:
    virtual void Write(const TraceRecord& record) = 0;

protected:
    ~TraceSink() = default;
};

/// Makes `sink` the process's sink (null: none) and returns the one before it.
TraceSink* SetTraceSink(TraceSink* sink);

void Trace(TraceLevel level, TraceEvent event, std::string_view text, const SourceContext& context = {});

/// Writes each line to a stream: "trace 4/5 file.cpp:12 Namespace::Function: text".
class StreamTraceSink final : public TraceSink
{
public:
    explicit StreamTraceSink(std::FILE* stream) : m_stream(stream) {}
    void Write(const TraceRecord& record) override;

private:
    std::FILE* m_stream;
};

/// Installs a sink for as long as it lives, and puts the previous one back.
class ScopedTraceSink
{
public:
    explicit ScopedTraceSink(TraceSink& sink) : m_previous(SetTraceSink(&sink)) {}
    ~ScopedTraceSink() { SetTraceSink(m_previous); }
    ScopedTraceSink(const ScopedTraceSink&) = delete;
    ScopedTraceSink& operator=(const ScopedTraceSink&) = delete;

private:
    TraceSink* m_previous;
};

} // namespace Util
