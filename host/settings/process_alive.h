#pragma once

#include <cstdint>

namespace Host
{

/// Whether a program of that process id is running: a lock that an ended program left is free.
bool IsRunning(std::int64_t process);

} // namespace Host
