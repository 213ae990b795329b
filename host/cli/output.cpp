#include "host/cli/output.h"

#include <iostream>

namespace Host::Cli
{
namespace
{

bool g_verbose = false;

} // namespace

void ReportWritten(const std::filesystem::path& file)
{
    std::cout << file.string() << '\n' << std::flush;
}

void Say(std::string_view message)
{
    std::cerr << message << '\n';
}

void Trace(std::string_view line)
{
    if (g_verbose)
        std::cerr << "trace: " << line << '\n';
}

void SetVerbose(bool verbose)
{
    g_verbose = verbose;
}

} // namespace Host::Cli
