#pragma once

#include <string>

namespace Host::Cli
{

/// The text itself when it is valid UTF-8; otherwise the text read as Windows-1252, in UTF-8.
std::string ToUtf8(std::string text);

} // namespace Host::Cli
