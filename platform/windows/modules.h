#pragma once

// Where LoadLibraryA looks for a library named as Windows names one.

#include <filesystem>
#include <vector>

namespace Platform
{

/// The folders searched, in order. At start: the folder of the platform's own library, beside which the program's
/// libraries are installed.
std::vector<std::filesystem::path> LibrarySearchPath();
void SetLibrarySearchPath(std::vector<std::filesystem::path> folders);

} // namespace Platform
