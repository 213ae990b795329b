/*
 * Sends results to standard output and messages to standard error, flushed line by line, and
 * switches the trace on or off.
 */
#include "host/cli/output.h"

#include "include/host/util/trace.h"

#include <iostream>

namespace Host::Cli
{
namespace
{

// SetVerbose passes on its address, so it has to outlast that call.
Util::StreamTraceSink g_standardError(stderr);

} // namespace

void ReportWritten(const std::filesystem::path& file)
{
    std::cout << file.string() << '\n' << std::flush;
}

void Say(std::string_view message)
{
    std::cerr << message << '\n' << std::flush;
}

void Trace(std::string_view line)
{
    Util::Trace(Util::TraceLevel::Detail, Util::TraceEvent::Message, line);
}

void SetVerbose(bool verbose)
{
    Util::SetTraceSink(verbose ? &g_standardError : nullptr);
}

} // namespace Host::Cli
