/*
 * Sends trace records to a single sink shared by the whole process and held in an atomic pointer;
 * while that pointer is null, Trace does nothing.
 */
#include "include/host/util/trace.h"

#include <atomic>

namespace Util
{
namespace
{

std::atomic<TraceSink*> g_sink{nullptr};

} // namespace

// Hands back the former sink, so a caller can restore it later.
TraceSink* SetTraceSink(TraceSink* sink)
{
    return g_sink.exchange(sink);
}

void Trace(TraceLevel level, TraceEvent event, std::string_view text, const SourceContext& context)
{
    if (TraceSink* sink = g_sink.load())
        sink->Write({level, event, context, text});
}

void StreamTraceSink::Write(const TraceRecord& record)
{
    std::string_view file = record.context.File();
    std::string_view function = record.context.Function();
    // A string_view need not end in a null character, hence the explicit lengths.
    std::fprintf(m_stream, "trace %d/%d %.*s:%u %.*s: %.*s\n", static_cast<int>(record.level),
                 static_cast<int>(record.event), static_cast<int>(file.size()), file.data(), record.context.Line(),
                 static_cast<int>(function.size()), function.data(), static_cast<int>(record.text.size()),
                 record.text.data());
}

} // namespace Util
