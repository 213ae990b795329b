#pragma once

#include <filesystem>
#include <string_view>

namespace Host::Cli
{

/// Standard output carries the path of each file written, one to a line, so that scripts can take them.
void ReportWritten(const std::filesystem::path& file);

/// Messages for the user go to standard error.
void Say(std::string_view message);

/// Trace lines appear on standard error only with --verbose.
void Trace(std::string_view line);
void SetVerbose(bool verbose);

} // namespace Host::Cli
