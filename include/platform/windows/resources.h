#pragma once

// How a binary carries its resources. The resource compiler turns the readable sources under resources/ into a
// directory of this shape, and each binary with resources exports it under the name kResourceDirectorySymbol, so
// that the platform's resource calls find it through the binary's instance handle.

#include "include/platform/windows/types.h"

#include <cstddef>

/// One resource: a type (319 for a message table), a numeric name, and its bytes as the binary carries them.
struct ResourceEntry
{
    std::uint16_t type;
    std::uint16_t name;
    const std::byte* data;
    std::size_t size;
};

struct ResourceDirectory
{
    const ResourceEntry* entries;
    std::size_t count;
};

/// The exported, unmangled symbol: extern "C" const ResourceDirectory lh_resource_directory;
inline constexpr const char* kResourceDirectorySymbol = "lh_resource_directory";
