#include "office/package/atomic_file.h"

#include "office/package/package_error.h"
#include "platform/windows/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Office
{
namespace
{

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kDefaultUmask = 022;
constexpr mode_t kPermissionBits = S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// The process umask, read without changing it (umask() itself can only be read by setting it).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(line.find(':') + 1), nullptr, 8));
    return kDefaultUmask;
}

mode_t ModeForTarget(const std::filesystem::path& target)
{
    struct stat existing
    {
    };
    if (stat(target.c_str(), &existing) == 0)
        return existing.st_mode & kPermissionBits;
    return kNewFileMode & ~CurrentUmask();
}

// A link is kept as a link: the file it points to is the one replaced.
std::filesystem::path ResolvedTarget(const std::filesystem::path& target)
{
    std::error_code error;
    if (std::filesystem::is_symlink(target, error))
    {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

} // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target) : m_target(ResolvedTarget(target))
{
    // Refused before anything is written, as the system refuses to open such a file for writing.
    switch (Platform::WriteRefusalOf(m_target))
    {
    case Platform::WriteRefusal::ReadOnly:
        throw PackageError(PackageFault::Unwritable, m_target.string() + " is read-only");
    case Platform::WriteRefusal::HeldByAnotherProgram:
        throw PackageError(PackageFault::Unwritable, m_target.string() + " is open in another program");
    case Platform::WriteRefusal::None:
        break;
    }
    const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : ".";
    std::string pattern = (folder / ("." + m_target.filename().string())).string() + std::string(kTemporarySuffix);
    // mkstemp makes the file readable and writable by its owner only.
    m_descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_descriptor < 0)
        throw PackageError(PackageFault::Unwritable,
                           "cannot make a temporary file beside " + m_target.string() + ": " + std::strerror(errno));
    m_temporary = pattern;
}

AtomicFile::~AtomicFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_committed)
        unlink(m_temporary.c_str());
}

void AtomicFile::Fail(const std::string& what) const
{
    throw PackageError(PackageFault::Unwritable,
                       "cannot " + what + " " + m_target.string() + ": " + std::strerror(errno));
}

void AtomicFile::Write(std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("write");
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void AtomicFile::Commit()
{
    if (fchmod(m_descriptor, ModeForTarget(m_target)) != 0)
        Fail("set the permissions of");
    if (fsync(m_descriptor) != 0)
        Fail("flush");
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (close(descriptor) != 0)
        Fail("close");
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0)
        Fail("replace");
    m_committed = true;
    // The rename itself is only durable once the folder is flushed; the file is already whole either way.
    const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : ".";
    const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0)
    {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
}

} // namespace Office
