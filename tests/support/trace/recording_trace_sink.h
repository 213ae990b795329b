#pragma once

#include "include/host/util/trace.h"

#include <string>
#include <vector>

namespace Testing
{

/// Keeps the trace lines written while it lives: "level/event text".
class RecordingTraceSink final : public Util::TraceSink
{
public:
    RecordingTraceSink();
    ~RecordingTraceSink();
    RecordingTraceSink(const RecordingTraceSink&) = delete;
    RecordingTraceSink& operator=(const RecordingTraceSink&) = delete;

    void Write(const Util::TraceRecord& record) override;

    const std::vector<std::string>& Lines() const { return m_lines; }
    /// The source file and function of each line, as "file function".
    const std::vector<std::string>& Places() const { return m_places; }

private:
    Util::TraceSink* m_previous;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_places;
};

} // namespace Testing
