#include "host/reports/safe_file.h"

#include "include/platform/windows/files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Host::Reports
{
namespace
{

constexpr mode_t kPermissionBits = 07777;
/// A new file is readable by all, as the user's other files are; the umask has the last word.
constexpr mode_t kNewFileMode = 0666;

mode_t TargetMode(const std::filesystem::path& file)
{
    struct stat existing
    {
    };
    if (stat(file.c_str(), &existing) == 0)
        return existing.st_mode & kPermissionBits;
    const mode_t mask = umask(0);
    umask(mask);
    return kNewFileMode & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t wrote = write(descriptor, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

} // namespace

bool ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    written = fchmod(descriptor, TargetMode(file)) == 0 && written;
    written = close(descriptor) == 0 && written;
    // The system refuses to replace a read-only file or one that another program holds open.
    if (written && MoveFileExA(pattern.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    unlink(pattern.c_str());
    return false;
}

} // namespace Host::Reports
