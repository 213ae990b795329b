#include "include/platform/windows/crt.h"
#include "platform/windows/paths.h"
#include "platform/windows/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int kSmallestRadix = 2;
constexpr int kLargestRadix = 36;
constexpr int kDecimal = 10;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kNameAttempts = 1000;
constexpr mode_t kOwnerRead = 0444;
constexpr mode_t kReadWrite = 0666;

int SmallLetter(unsigned char character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

bool IsFolder(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int NativeFlags(int flags)
{
    int native = O_CLOEXEC;
    native |= (flags & _O_RDWR) != 0 ? O_RDWR : (flags & _O_WRONLY) != 0 ? O_WRONLY : O_RDONLY;
    if ((flags & _O_APPEND) != 0)
        native |= O_APPEND;
    if ((flags & _O_CREAT) != 0)
        native |= O_CREAT;
    if ((flags & _O_TRUNC) != 0)
        native |= O_TRUNC;
    if ((flags & _O_EXCL) != 0)
        native |= O_EXCL;
    return native;
}

unsigned short RuntimeMode(mode_t mode)
{
    unsigned short runtime = S_ISDIR(mode) ? _S_IFDIR : S_ISREG(mode) ? _S_IFREG : 0;
    if ((mode & S_IRUSR) != 0)
        runtime |= _S_IREAD;
    if ((mode & S_IWUSR) != 0)
        runtime |= _S_IWRITE;
    if ((mode & S_IXUSR) != 0)
        runtime |= _S_IEXEC;
    return runtime;
}

} // namespace

int _stricmp(const char* first, const char* second)
{
    return _strnicmp(first, second, static_cast<std::size_t>(-1));
}

int _strnicmp(const char* first, const char* second, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const int one = SmallLetter(static_cast<unsigned char>(first[i]));
        const int two = SmallLetter(static_cast<unsigned char>(second[i]));
        if (one != two || one == 0)
            return one - two;
    }
    return 0;
}

char* _ltoa(LONG value, char* buffer, int radix)
{
    if (buffer == nullptr || radix < kSmallestRadix || radix > kLargestRadix)
        return buffer;
    const bool negative = value < 0 && radix == kDecimal;
    auto magnitude = static_cast<std::uint32_t>(value);
    if (negative)
        magnitude = 0U - magnitude;
    char digits[40];
    std::size_t count = 0;
    do
    {
        digits[count++] = kDigits[magnitude % static_cast<std::uint32_t>(radix)];
        magnitude /= static_cast<std::uint32_t>(radix);
    } while (magnitude != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

char* _tempnam(const char* folder, const char* prefix)
{
    // $TMP names the temporary folder, as it does for GetTempPathA; without it a given folder that exists is used.
    const std::string given = folder == nullptr ? "" : Platform::NativePath(folder);
    const char* tmp = std::getenv("TMP");
    std::string base = tmp != nullptr && IsFolder(tmp)     ? Platform::TemporaryFolderIn(tmp)
                       : !given.empty() && IsFolder(given) ? given
                                                           : Platform::TemporaryFolder();
    if (base.back() != '/')
        base += '/';
    std::random_device seed;
    std::uniform_int_distribution<unsigned> number(0, 0xFFFFFF);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", number(seed));
        const std::string path = base + (prefix == nullptr ? "" : prefix) + suffix;
        struct stat status = {};
        if (lstat(path.c_str(), &status) != 0 && errno == ENOENT)
            return strdup(path.c_str());
    }
    errno = EEXIST;
    return nullptr;
}

int _stat64(const char* path, struct _stat64* status)
{
    if (path == nullptr || status == nullptr)
    {
        errno = EINVAL;
        return -1;
    }
    struct stat native = {};
    if (stat(Platform::NativePath(path).c_str(), &native) != 0)
        return -1;
    // By position: the C library names some of the members as macros.
    *status = {static_cast<unsigned int>(native.st_dev),
               static_cast<unsigned short>(native.st_ino),
               RuntimeMode(native.st_mode),
               static_cast<short>(native.st_nlink),
               static_cast<short>(native.st_uid),
               static_cast<short>(native.st_gid),
               static_cast<unsigned int>(native.st_rdev),
               static_cast<std::int64_t>(native.st_size),
               static_cast<std::int64_t>(native.st_atim.tv_sec),
               static_cast<std::int64_t>(native.st_mtim.tv_sec),
               static_cast<std::int64_t>(native.st_ctim.tv_sec)};
    return 0;
}

int _open(const char* path, int flags, int mode)
{
    if (path == nullptr)
    {
        errno = EINVAL;
        return -1;
    }
    const mode_t permissions = (mode & _S_IWRITE) != 0 ? kReadWrite : kOwnerRead;
    return open(Platform::NativePath(path).c_str(), NativeFlags(flags), permissions);
}

int _sopen(const char* path, int flags, int share, int mode)
{
    const int descriptor = _open(path, flags, mode);
    if (descriptor < 0 || share != _SH_DENYWR)
        return descriptor;
    // The lock belongs to the open file, not to the process: a second open in the same program is refused too.
    struct flock shared = {};
    shared.l_type = F_RDLCK;
    shared.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_SETLK, &shared) != 0)
    {
        close(descriptor);
        errno = EACCES;
        return -1;
    }
    return descriptor;
}

int _write(int descriptor, const void* data, unsigned int count)
{
    const auto* bytes = static_cast<const char*>(data);
    unsigned int written = 0;
    while (written < count)
    {
        const ssize_t step = write(descriptor, bytes + written, count - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return -1;
        written += static_cast<unsigned int>(step);
    }
    return static_cast<int>(written);
}

int _close(int descriptor)
{
    return close(descriptor);
}
