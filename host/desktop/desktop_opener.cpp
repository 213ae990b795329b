/*
 * Starts the desktop's opener as a child process, found through PATH, and keeps its process id for
 * the destructor to collect.
 */
#include "host/desktop/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace Desktop
{

namespace
{

constexpr const char* kOpener = "xdg-open";

} // namespace

Opener::~Opener()
{
    // WNOHANG keeps the destructor from waiting for an opener that still runs.
    for (const pid_t child : m_children)
        waitpid(child, nullptr, WNOHANG);
}

bool Opener::Open(const std::filesystem::path& file)
{
    std::string program = kOpener;
    std::string path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ) != 0)
        return false;
    m_children.push_back(child);
    return true;
}

} // namespace Desktop
