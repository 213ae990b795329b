/*
 * Translates POSIX file status, times and errno values into the forms that the file calls return.
 * Callers pass in a status they have already read; only the lookup for a missing path goes to the
 * disk itself, to see whether the parent folder exists.
 */
#include "platform/windows/file_status.h"
#include "platform/windows/file_access.h"
#include "platform/windows/system_errors.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Platform
{
namespace
{

// Seconds from 1601-01-01 to 1970-01-01, and the 100-nanosecond ticks of a second.
constexpr std::uint64_t kSecondsBefore1970 = 11'644'473'600ULL;
constexpr std::uint64_t kTicksPerSecond = 10'000'000ULL;
constexpr std::uint64_t kNanosecondsPerTick = 100ULL;

} // namespace

DWORD AttributesOf(const struct stat& status, const std::string& name)
{
    DWORD attributes = 0;
    if (S_ISDIR(status.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else
        attributes |= FILE_ATTRIBUTE_ARCHIVE;
    if (IsReadOnly(status))
        attributes |= FILE_ATTRIBUTE_READONLY;
    // A leading dot marks a hidden entry, except in "." and "..", which name folders themselves.
    if (name.size() > 1 && name.front() == '.' && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

DWORD NotFoundError(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    struct stat status = {};
    // A path without a parent part is relative to the current folder, which is taken to exist.
    const bool folderExists = parent.empty() || (stat(parent.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
    return folderExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

DWORD ErrorForPath(const std::string& path, int error)
{
    return error == ENOENT ? NotFoundError(path) : ErrorFromErrno(error);
}

FILETIME ToFileTime(const struct timespec& time)
{
    // The start of 1970 gives 116444736000000000 ticks. Nanoseconds are rounded down, so 250 adds
    // 2 ticks.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kSecondsBefore1970) * kTicksPerSecond +
                                static_cast<std::uint64_t>(time.tv_nsec) / kNanosecondsPerTick;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size)
{
    // A result greater than or equal to `size` therefore means that nothing was copied: "abc"
    // needs a size of 4, and with 3 the answer is 4.
    if (buffer == nullptr || size <= text.size())
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

} // namespace Platform
