/*
 * Probes a process id with signal 0, which delivers nothing; EPERM means that the process exists
 * but belongs to another user.
 */
#include "host/settings/process_alive.h"

#include <cerrno>
#include <csignal>

namespace Host
{

bool IsRunning(std::int64_t process)
{
    return process > 0 && (kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

} // namespace Host
