#pragma once

// Texts of a binary's message tables copied into a caller's character buffer.

#include "include/platform/windows/types.h"

#include <cstddef>

/// Copies text `id` of message table `table` of the binary `module` into the buffer, cut to fit without splitting a
/// character. A missing text leaves the buffer empty, is traced, and answers false.
bool GetIndStringC(char* buffer, std::size_t size, HINSTANCE module, SHORT table, SHORT id);

template <std::size_t N>
bool GetIndStringC(char (&buffer)[N], HINSTANCE module, SHORT table, SHORT id)
{
    return GetIndStringC(buffer, N, module, table, id);
}
