/*
 * Decides from a file's mode bits, and from lock files lying beside it, whether it may be
 * overwritten.
 */
#include "platform/windows/file_access.h"

#include <string>
#include <system_error>

namespace Platform
{

bool IsReadOnly(const struct stat& status)
{
    return (status.st_mode & S_IWUSR) == 0;
}

bool HeldByAnotherProgram(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    const std::filesystem::path folder = file.parent_path();
    std::error_code ignored;
    return std::filesystem::exists(folder / ("~$" + name), ignored) ||
           std::filesystem::exists(folder / (".~lock." + name + "#"), ignored);
}

WriteRefusal WriteRefusalOf(const std::filesystem::path& file)
{
    struct stat status = {};
    // A directory, or a path whose status can't be read, gives None, so callers must handle those
    // cases themselves.
    if (stat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return WriteRefusal::None;
    // Comes before the lock file test, so a file that is both reports ReadOnly.
    if (IsReadOnly(status))
        return WriteRefusal::ReadOnly;
    return HeldByAnotherProgram(file) ? WriteRefusal::HeldByAnotherProgram : WriteRefusal::None;
}

} // namespace Platform
