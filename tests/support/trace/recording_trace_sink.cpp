/*
 * Takes over as the trace sink when constructed and puts the previous sink back when destroyed, so
 * nested sinks must end in reverse order. A record adds one entry to both lists, so equal indexes
 * belong together.
 */
#include "tests/support/trace/recording_trace_sink.h"

namespace Testing
{

RecordingTraceSink::RecordingTraceSink() : m_previous(Util::SetTraceSink(this)) {}

RecordingTraceSink::~RecordingTraceSink()
{
    Util::SetTraceSink(m_previous);
}

void RecordingTraceSink::Write(const Util::TraceRecord& record)
{
    m_lines.push_back(std::to_string(static_cast<int>(record.level)) + "/" +
                      std::to_string(static_cast<int>(record.event)) + " " + std::string(record.text));
    m_places.push_back(std::string(record.context.File()) + " " + std::string(record.context.Function()));
}

} // namespace Testing
