#pragma once

// Whether an existing file may be written, as the system decides it: a read-only file, or one that another program
// holds open, can't be written or replaced by anyone, an administrator included.

#include <filesystem>
#include <sys/stat.h>

namespace Platform
{

/// Read-only: its owner has no right to write it, which is the file's own attribute. Who asks doesn't matter, so
/// that the answer is the same for an administrator.
bool IsReadOnly(const struct stat& status);

/// Another program that has the file open keeps a lock file beside it: "~$Book.xlsx" or ".~lock.Book.xlsx#".
bool HeldByAnotherProgram(const std::filesystem::path& file);

/// Why an existing file may not be written or replaced.
enum class WriteRefusal
{
    None,
    ReadOnly,
    HeldByAnotherProgram,
};

/// None for a file that may be written, or one that doesn't exist yet.
WriteRefusal WriteRefusalOf(const std::filesystem::path& file);

} // namespace Platform
