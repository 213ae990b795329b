#pragma once

// The fuzzer's input as a file, for the readers that take a path.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace Fuzz
{

/// Writes the input to a private file of the process, the same file each time, and answers its path.
const std::filesystem::path& AsFile(const uint8_t* data, size_t size, const char* extension);

} // namespace Fuzz
