#pragma once

// Conversions between 8-bit text and UTF-16.
//
// The ANSI code page (CP_ACP) is UTF-8, so every script survives. Reading 8-bit text, a byte that doesn't begin a
// valid UTF-8 sequence stands for its Windows-1252 character: text from older files still reads, and the marker
// bytes that some protocols use (0xC6, 0xE6, 0xD6) mean Æ, æ and Ö. Writing, an output buffer that is too short
// fails the call, and what was written up to then ends on a whole character.

#include "include/platform/windows/types.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_THREAD_ACP = 3;
constexpr UINT CP_WINDOWS_1252 = 1252;
constexpr UINT CP_UTF8 = 65001;

/// Makes MultiByteToWideChar fail on a byte that is not valid UTF-8 (CP_UTF8 only), instead of reading it as
/// Windows-1252.
constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;

/// With `sourceLength` -1 the source ends at its NUL, which is converted and counted. With `targetLength` 0 nothing is
/// written and the answer is the length needed. Answers the number of UTF-16 units written, 0 on failure
/// (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER, ERROR_NO_UNICODE_TRANSLATION).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR target, int targetLength);

/// With `sourceLength` -1 the source ends at its NUL, which is converted and counted. With `targetLength` 0 nothing is
/// written and the answer is the length needed. A lone surrogate becomes U+FFFD in UTF-8; a character that
/// Windows-1252 lacks becomes `defaultChar` (or "?"), and `usedDefaultChar` tells whether that happened. For CP_UTF8
/// both must be null. Answers the number of bytes written, 0 on failure.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR target, int targetLength,
                        LPCSTR defaultChar, BOOL* usedDefaultChar);

/// Copies at most `size` - 1 bytes and a NUL, never cutting a UTF-8 character. Answers `target`, or null when either
/// pointer is null or `size` is below 1.
LPSTR lstrcpynA(LPSTR target, LPCSTR source, int size);

/// The length of a text in bytes; 0 for null.
int lstrlenA(LPCSTR text);

inline LPSTR lstrcpyn(LPSTR target, LPCSTR source, int size)
{
    return lstrcpynA(target, source, size);
}

inline int lstrlen(LPCSTR text)
{
    return lstrlenA(text);
}
