#pragma once

// Where LoadLibraryA looks for a library named as Windows names one, and the handle of a library that came with the
// program.

#include "include/platform/windows/types.h"

#include <filesystem>
#include <vector>

namespace Platform
{

/// The folders searched, in order. At start: the folder of the platform's own library, beside which the program's
/// libraries are installed.
std::vector<std::filesystem::path> LibrarySearchPath();
void SetLibrarySearchPath(std::vector<std::filesystem::path> folders);

/// The instance handle of the program or library that holds `address` (a function or object of its own), as the
/// host needs for its own resources: `Platform::ModuleContaining(reinterpret_cast<const void*>(&SomeFunction))`.
/// Null when no loaded binary holds it.
HMODULE ModuleContaining(const void* address);

} // namespace Platform
