#pragma once

// Hands files to the program that the desktop chooses for them. The file is one argument of the opener, never a
// command line: no shell sees its name.

#include <filesystem>
#include <sys/types.h>
#include <vector>

namespace Desktop
{

class Opener
{
public:
    Opener() = default;
    /// Reaps the openers that have ended, so that they leave no trace in the process table.
    ~Opener();
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;

    /// Starts the desktop's opener for the file; false when there is none to start.
    bool Open(const std::filesystem::path& file);

private:
    /// The openers started here; no other child of the program is touched.
    std::vector<pid_t> m_children;
};

} // namespace Desktop
