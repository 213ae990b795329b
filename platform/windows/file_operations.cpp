/*
 * Implements the attribute, copy, move, delete and create-folder calls on top of POSIX file
 * functions. Each call rejects null paths, converts its paths with NativePath, checks the file's
 * status and then acts, reporting a failure through Fail with a system code. Copying writes a
 * temporary file beside the target and puts it in place at the end, so a copy that fails midway
 * leaves an existing target untouched. Moving tries a rename first and falls back to that same
 * copy, followed by deleting the source, when the two paths are on different file systems.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "platform/windows/file_access.h"
#include "platform/windows/file_status.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Platform::Fail;
using Platform::IsReadOnly;
using Platform::NativePath;

constexpr std::size_t kCopyChunk = 1 << 16;
constexpr mode_t kNewFolderMode = 0777;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Reads errno, so it must be called before anything else that could change it.
BOOL FailFor(const std::string& path)
{
    return Fail(Platform::ErrorForPath(path, errno), FALSE);
}

bool StatusOf(const std::string& path, struct stat& status)
{
    return stat(path.c_str(), &status) == 0;
}

// Why the system refuses to write over an existing file: ERROR_SUCCESS when it doesn't.
DWORD WriteRefusalError(const std::string& path)
{
    switch (Platform::WriteRefusalOf(path))
    {
    case Platform::WriteRefusal::ReadOnly:
        return ERROR_ACCESS_DENIED;
    case Platform::WriteRefusal::HeldByAnotherProgram:
        return ERROR_SHARING_VIOLATION;
    case Platform::WriteRefusal::None:
        break;
    }
    return ERROR_SUCCESS;
}

// Closes a descriptor and removes a half-written file unless it was kept.
class TemporaryCopy
{
public:
    // For "/a/b.txt" the template is "/a/.b.txt.XXXXXX"; mkstemp replaces the X's in m_path
    // itself, which then holds the real name. Being in the target's folder keeps both on one file
    // system, as link and rename need.
    explicit TemporaryCopy(const std::string& target)
    {
        const std::filesystem::path path(target);
        m_path = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
        m_descriptor = mkstemp(m_path.data());
    }
    ~TemporaryCopy()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_kept)
            unlink(m_path.c_str());
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    bool Opened() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }
    const std::string& Path() const { return m_path; }
    bool Close()
    {
        const int descriptor = m_descriptor;
        // Cleared before closing, so the destructor doesn't close the same descriptor again, even
        // when close reports an error.
        m_descriptor = -1;
        return close(descriptor) == 0;
    }
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    int m_descriptor = -1;
    bool m_kept = false;
};

// Copies from the current offsets until the end of input. On false, errno still holds the reason,
// which CopyInto reads.
bool CopyBytes(int from, int to)
{
    std::array<char, kCopyChunk> chunk{};
    for (;;)
    {
        const ssize_t read = ::read(from, chunk.data(), chunk.size());
        if (read == 0)
            return true;
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted write returns -1, which adds 0 to `written` and is tried again.
        for (ssize_t written = 0; written < read;)
        {
            const ssize_t step = ::write(to, chunk.data() + written, static_cast<std::size_t>(read - written));
            if (step < 0 && errno != EINTR)
                return false;
            written += std::max<ssize_t>(step, 0);
        }
    }
}

// Writes the copy beside the target, then puts it in place: by a new link, which fails when the target exists, or
// by a rename, which replaces it.
BOOL CopyInto(const std::string& source, const struct stat& sourceStatus, const std::string& target, bool replace)
{
    const int input = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return FailFor(source);
    TemporaryCopy copy(target);
    const bool written = copy.Opened() && CopyBytes(input, copy.Descriptor()) &&
                         fchmod(copy.Descriptor(), sourceStatus.st_mode & kPermissionBits) == 0;
    // Saved at once, because closing the input could replace the errno of the step that failed.
    const int error = errno;
    close(input);
    if (!written)
        return Fail(Platform::ErrorForPath(target, error), FALSE);
    // Set after the bytes are written, since writing would move the modification time to now. The
    // result is ignored: a copy that can't keep its times still counts.
    const std::array<timespec, 2> times = {sourceStatus.st_atim, sourceStatus.st_mtim};
    futimens(copy.Descriptor(), times.data());
    // Data is flushed and the descriptor closed before the file gets its final name, so a late
    // write error is reported while the target is still unchanged.
    if (fsync(copy.Descriptor()) != 0 || !copy.Close())
        return FailFor(target);
    if (replace ? rename(copy.Path().c_str(), target.c_str()) == 0 : link(copy.Path().c_str(), target.c_str()) == 0)
    {
        // After a rename the temporary name is gone, and after a link it is removed just below, so
        // the destructor has nothing left to unlink.
        copy.Keep();
        if (!replace)
            unlink(copy.Path().c_str());
        return TRUE;
    }
    return Fail(errno == EEXIST ? ERROR_FILE_EXISTS : Platform::ErrorForPath(target, errno), FALSE);
}

// The target of a rename: when the name as written finds the source itself under another spelling, the rename is
// to that new spelling.
std::string RenameTarget(const struct stat& sourceStatus, LPCSTR written)
{
    const std::string target = NativePath(written);
    struct stat targetStatus = {};
    // Inode and device together identify a file; an inode number alone can repeat on another
    // device.
    if (!StatusOf(target, targetStatus) || targetStatus.st_ino != sourceStatus.st_ino ||
        targetStatus.st_dev != sourceStatus.st_dev)
        return target;
    const std::filesystem::path asWritten(NativePath(written));
    std::string plain(written);
    std::replace(plain.begin(), plain.end(), '\\', '/');
    // Takes the folder from the converted path but the last name as the caller spelt it. If
    // "Notes.TXT" was converted to the existing "notes.txt", the result ends in "Notes.TXT" again
    // and the rename changes the case.
    return (asWritten.parent_path() / std::filesystem::path(plain).filename()).string();
}

} // namespace

DWORD GetFileAttributesA(LPCSTR path)
{
    if (path == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, INVALID_FILE_ATTRIBUTES);
    const std::string native = NativePath(path);
    struct stat status = {};
    if (!StatusOf(native, status))
        return Fail(Platform::ErrorForPath(native, errno), INVALID_FILE_ATTRIBUTES);
    return Platform::AttributesOf(status, std::filesystem::path(native).filename().string());
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    if (path == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    const std::string native = NativePath(path);
    struct stat status = {};
    if (!StatusOf(native, status))
        return FailFor(native);
    const mode_t permissions = status.st_mode & kPermissionBits;
    // Setting read-only drops all three write bits, but clearing it gives back just the owner's:
    // 0664 becomes 0444, then 0644. Of the attributes passed in, no other has an effect.
    const mode_t wanted =
        (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? permissions & ~kWriteBits : permissions | S_IWUSR;
    return wanted == permissions || chmod(native.c_str(), wanted) == 0 ? TRUE : FailFor(native);
}

BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists)
{
    if (existing == nullptr || target == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    const std::string source = NativePath(existing);
    const std::string destination = NativePath(target);
    struct stat sourceStatus = {};
    if (!StatusOf(source, sourceStatus))
        return FailFor(source);
    if (S_ISDIR(sourceStatus.st_mode))
        return Fail(ERROR_ACCESS_DENIED, FALSE);
    struct stat targetStatus = {};
    if (StatusOf(destination, targetStatus))
    {
        // Tested before the kind of target, so an existing directory also gives ERROR_FILE_EXISTS
        // when `failIfExists` is set.
        if (failIfExists)
            return Fail(ERROR_FILE_EXISTS, FALSE);
        if (S_ISDIR(targetStatus.st_mode))
            return Fail(ERROR_ACCESS_DENIED, FALSE);
        if (const DWORD refused = WriteRefusalError(destination); refused != ERROR_SUCCESS)
            return Fail(refused, FALSE);
        // Catches one file reached by two paths or hard links, which comparing the path strings
        // would miss.
        if (targetStatus.st_ino == sourceStatus.st_ino && targetStatus.st_dev == sourceStatus.st_dev)
            return Fail(ERROR_SHARING_VIOLATION, FALSE);
    }
    // With `failIfExists`, a target that appears after the check above still isn't overwritten,
    // because CopyInto then uses link.
    return CopyInto(source, sourceStatus, destination, !failIfExists);
}

BOOL MoveFileA(LPCSTR existing, LPCSTR target)
{
    return MoveFileExA(existing, target, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags)
{
    if (existing == nullptr || target == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    const std::string source = NativePath(existing);
    struct stat sourceStatus = {};
    // lstat looks at a symbolic link itself, so the link is what gets moved, not the file it
    // points to.
    if (lstat(source.c_str(), &sourceStatus) != 0)
        return FailFor(source);
    const std::string destination = RenameTarget(sourceStatus, target);
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    struct stat targetStatus = {};
    // The source's own path doesn't count as an existing target.
    const bool targetExists = StatusOf(destination, targetStatus) && destination != source;
    if (targetExists && (!replace || S_ISDIR(targetStatus.st_mode)))
        return Fail(replace ? ERROR_ACCESS_DENIED : ERROR_ALREADY_EXISTS, FALSE);
    if (const DWORD refused = targetExists ? WriteRefusalError(destination) : ERROR_SUCCESS; refused != ERROR_SUCCESS)
        return Fail(refused, FALSE);
    // RENAME_NOREPLACE makes the existence test and the rename one step, so a target created since
    // the check above is kept and errno becomes EEXIST.
    const int renamed = replace ? rename(source.c_str(), destination.c_str())
                                : renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE);
    if (renamed == 0)
        return TRUE;
    if (errno == EEXIST)
        return Fail(ERROR_ALREADY_EXISTS, FALSE);
    if (errno != EXDEV)
        return FailFor(destination);
    // CopyInto handles a single file's contents, so a directory can't be moved across file systems
    // even when copying is allowed.
    if ((flags & MOVEFILE_COPY_ALLOWED) == 0 || S_ISDIR(sourceStatus.st_mode))
        return Fail(ERROR_NOT_SAME_DEVICE, FALSE);
    if (!CopyInto(source, sourceStatus, destination, replace))
        return FALSE;
    // The source goes only after the copy is in place. If this unlink fails, the call reports
    // failure and both files remain.
    return unlink(source.c_str()) == 0 ? TRUE : FailFor(source);
}

BOOL DeleteFileA(LPCSTR path)
{
    if (path == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    const std::string native = NativePath(path);
    struct stat status = {};
    if (lstat(native.c_str(), &status) != 0)
        return FailFor(native);
    // unlink asks for write permission on the folder, not on the file, so read-only files have to
    // be refused here. A symbolic link is exempt and is removed without touching its target.
    if (S_ISDIR(status.st_mode) || (!S_ISLNK(status.st_mode) && IsReadOnly(status)))
        return Fail(ERROR_ACCESS_DENIED, FALSE);
    return unlink(native.c_str()) == 0 ? TRUE : FailFor(native);
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES)
{
    if (path == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, FALSE);
    std::string native = NativePath(path);
    // "logs//" becomes "logs", while "/" keeps its one character.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    if (mkdir(native.c_str(), kNewFolderMode) == 0)
        return TRUE;
    // For mkdir, ENOENT means that a parent folder is missing, which is a path error rather than
    // the file error ErrorFromErrno would give.
    return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Platform::ErrorFromErrno(errno), FALSE);
}
