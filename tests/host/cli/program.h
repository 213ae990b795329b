#pragma once

#include "tests/support/files/locations.h"
#include "tests/support/files/programs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Testing
{

/// Runs the ledgerhawk program of this build with the arguments, in a folder.
inline ProgramResult Ledgerhawk(std::vector<std::string> arguments, const std::filesystem::path& folder = ".")
{
    arguments.insert(arguments.begin(), (BuildDirectory() / "bin" / "ledgerhawk").string());
    return RunProgram(arguments, folder);
}

/// The number of lines of a text, a message for each.
inline std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace Testing
