#pragma once

// Files, folders and their search. Every path is taken as Windows code writes it: "\" is a separator, and a component
// that doesn't exist as written is found ignoring case. Failures set the last error (ERROR_FILE_NOT_FOUND,
// ERROR_PATH_NOT_FOUND when the folder is missing, ERROR_ACCESS_DENIED, ERROR_FILE_EXISTS, ERROR_DISK_FULL, ...).

#include "include/platform/windows/types.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

/// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME
{
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct SECURITY_ATTRIBUTES
{
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct WIN32_FIND_DATAA
{
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using WIN32_FIND_DATA = WIN32_FIND_DATAA;
static_assert(sizeof(WIN32_FIND_DATAA) == 320);

/// Read-only when no one may write it; hidden when the name starts with "."; a plain file is ARCHIVE.
/// INVALID_FILE_ATTRIBUTES when it doesn't exist.
DWORD GetFileAttributesA(LPCSTR path);
/// Only FILE_ATTRIBUTE_READONLY has an effect: it takes away, or gives the owner back, the right to write.
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);

/// Copies the bytes, permissions and time of change. The copy is written beside the target and then takes its place,
/// so a failed copy leaves an existing target as it was. A read-only target is refused, as is the file itself and one
/// that another program holds open (ERROR_SHARING_VIOLATION).
BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists);

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x00000002;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x00000008;

/// Renames a file or folder; an existing target fails with ERROR_ALREADY_EXISTS. A file moves to another disk too.
/// A new spelling of the same name ("letter.doc" to "Letter.doc") renames it.
BOOL MoveFileA(LPCSTR existing, LPCSTR target);
/// As MoveFileA; MOVEFILE_REPLACE_EXISTING replaces a file that isn't read-only (ERROR_ACCESS_DENIED) and that no
/// other program holds open (ERROR_SHARING_VIOLATION), and another disk needs MOVEFILE_COPY_ALLOWED.
BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags);

/// Refuses folders and read-only files (ERROR_ACCESS_DENIED).
BOOL DeleteFileA(LPCSTR path);

/// ERROR_ALREADY_EXISTS when it exists, ERROR_PATH_NOT_FOUND when its parent doesn't. The attributes are not used.
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);

/// `pattern` is a folder and a name in which "*" and "?" match ignoring case ("Letters\*.doc*"); "*.*" matches every
/// name, with or without a dot, and "." and ".." are listed as the system lists them. A name without a wildcard finds
/// that entry, spelt as it is on disk. Entries come in name order, ignoring case.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found);
/// FALSE with ERROR_NO_MORE_FILES after the last entry.
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found);
BOOL FindClose(HANDLE search);

/// The user's folder for temporary files, ending in a separator. Like the system's, only its owner may enter it: it is
/// a folder of the user's own inside $TMPDIR, $TMP, $TEMP or /tmp. Answers its length, or, when `size` is too small,
/// the size needed with the NUL, writing nothing.
DWORD GetTempPathA(DWORD size, LPSTR buffer);

/// Names a file "<folder><first three characters of prefix><hex>.tmp" in `buffer` (MAX_PATH). With `unique` 0 a new
/// number is chosen and the file is made, empty, readable and writable only by its owner, and only if no file had the
/// name; otherwise `unique` is the number and nothing is made. Answers the number, 0 on failure.
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR buffer);

/// Looks for `name` (with `extension` when the name has none) in each folder of `path` (separated by ";"), or, when
/// `path` is null, beside the program, in the current folder, in the system folder and along $PATH. An absolute name
/// is only checked. Answers the length of the full path written, or the size needed with the NUL, or 0
/// (ERROR_FILE_NOT_FOUND). `filePart`, when not null, receives where the name starts in `buffer`.
DWORD SearchPathA(LPCSTR path, LPCSTR name, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR* filePart);

/// The folder of the system's libraries, without a final separator. Answers its length, or the size needed with the
/// NUL when `size` is too small.
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);

inline DWORD GetFileAttributes(LPCSTR path)
{
    return GetFileAttributesA(path);
}

inline BOOL SetFileAttributes(LPCSTR path, DWORD attributes)
{
    return SetFileAttributesA(path, attributes);
}

inline BOOL CopyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists)
{
    return CopyFileA(existing, target, failIfExists);
}

inline BOOL MoveFile(LPCSTR existing, LPCSTR target)
{
    return MoveFileA(existing, target);
}

inline BOOL MoveFileEx(LPCSTR existing, LPCSTR target, DWORD flags)
{
    return MoveFileExA(existing, target, flags);
}

inline BOOL DeleteFile(LPCSTR path)
{
    return DeleteFileA(path);
}

inline BOOL CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES attributes)
{
    return CreateDirectoryA(path, attributes);
}

inline HANDLE FindFirstFile(LPCSTR pattern, WIN32_FIND_DATAA* found)
{
    return FindFirstFileA(pattern, found);
}

inline BOOL FindNextFile(HANDLE search, WIN32_FIND_DATAA* found)
{
    return FindNextFileA(search, found);
}

inline DWORD GetTempPath(DWORD size, LPSTR buffer)
{
    return GetTempPathA(size, buffer);
}

inline UINT GetTempFileName(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR buffer)
{
    return GetTempFileNameA(folder, prefix, unique, buffer);
}

inline DWORD SearchPath(LPCSTR path, LPCSTR name, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR* filePart)
{
    return SearchPathA(path, name, extension, size, buffer, filePart);
}

inline UINT GetSystemDirectory(LPSTR buffer, UINT size)
{
    return GetSystemDirectoryA(buffer, size);
}
