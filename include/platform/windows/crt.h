#pragma once

// The parts of the platform's C runtime that the standard library lacks. Paths are taken as the file calls take them
// ("\" separators, case ignored where nothing matches exactly). Files are never translated between line-end
// conventions: text mode writes the bytes given, as binary mode does. Include this before the system's <sys/stat.h>,
// which names members such as st_mtime as macros.

#include "include/platform/windows/types.h"

/// Compare as strcmp does, with ASCII letters folded to small ones.
int _stricmp(const char* first, const char* second);
int _strnicmp(const char* first, const char* second, std::size_t count);

/// Writes `value` in `radix` (2 to 36, small letters) into `buffer`; negative only in radix 10. Answers `buffer`.
char* _ltoa(LONG value, char* buffer, int radix);

/// A path for a temporary file that doesn't exist yet, its name beginning with `prefix`: in the user's own folder
/// inside $TMP when that is set, else in `folder` when it exists, else in the user's temporary folder (GetTempPathA).
/// Nothing is made. Freed with free(); null on failure.
char* _tempnam(const char* folder, const char* prefix);

constexpr unsigned short _S_IFDIR = 0x4000;
constexpr unsigned short _S_IFREG = 0x8000;
constexpr unsigned short _S_IREAD = 0x0100;
constexpr unsigned short _S_IWRITE = 0x0080;
constexpr unsigned short _S_IEXEC = 0x0040;

struct _stat64
{
    unsigned int st_dev;
    unsigned short st_ino;
    unsigned short st_mode;
    short st_nlink;
    short st_uid;
    short st_gid;
    unsigned int st_rdev;
    std::int64_t st_size;
    std::int64_t st_atime;
    std::int64_t st_mtime;
    std::int64_t st_ctime;
};
static_assert(sizeof(struct _stat64) == 56);

/// 0 with the file's status, or -1 (errno ENOENT) when it doesn't exist. The function has the name of its record, as
/// the runtime's has; the record is then named `struct _stat64`.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
int _stat64(const char* path, struct _stat64* status);
#pragma GCC diagnostic pop

constexpr int _O_RDONLY = 0x0000;
constexpr int _O_WRONLY = 0x0001;
constexpr int _O_RDWR = 0x0002;
constexpr int _O_APPEND = 0x0008;
constexpr int _O_CREAT = 0x0100;
constexpr int _O_TRUNC = 0x0200;
constexpr int _O_EXCL = 0x0400;
constexpr int _O_TEXT = 0x4000;
constexpr int _O_BINARY = 0x8000;

/// Opens a file with the runtime's flags; `mode` (_S_IREAD, _S_IWRITE) applies to a new file, and a file that may only
/// be read is made so. Answers a descriptor, or -1 with errno.
int _open(const char* path, int flags, int mode = 0);
int _write(int descriptor, const void* data, unsigned int count);

/// Sharing of _sopen: others may do anything, or may not write while the descriptor is open.
constexpr int _SH_DENYNO = 0x40;
constexpr int _SH_DENYWR = 0x20;
/// Opens as _open does and shares the file as asked. A file that another program holds open for writing can't be
/// opened with _SH_DENYWR: -1 with errno EACCES, the sharing violation.
int _sopen(const char* path, int flags, int share, int mode = 0);
int _close(int descriptor);
