#pragma once

// The host's ini files: "[SECTION]" lines and "key=value" lines under them. Sections and keys ignore case. The user's
// ini file, the host's data ini file and its debug ini file lie in the settings folder: the folder that the
// environment variable LEDGERHAWK_SETTINGS names, or else the folder of the open company file.

#include "include/platform/windows/types.h"

/// The current user's ini file.
const char* GetLHUserIniFileName();
/// The host's data ini file.
const char* GetLHDataIniFileName();
/// The host's debug ini file.
const char* GetLHDebugIniFileName();

/// The system profile, which names the default printer: [windows] device=NAME,DRIVER,PORT. It lies in the settings
/// folder as "win.ini".
const char* GetSystemProfileFileName();

/// Copies the value of a key, or the fallback, into the buffer, cut to whole characters that fit with the
/// terminator. Answers the number of bytes copied, without the terminator.
DWORD _UtilGetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size, LPCSTR file);
/// The whole number that a key's value begins with, or the fallback when there is none.
int _UtilGetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file);
/// Sets a key, or with a null value removes it; a null key removes the section. The file is replaced whole, never
/// left half written. FALSE when it can't be written.
BOOL _UtilWritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
/// _UtilGetPrivateProfileString of the system profile.
DWORD _UtilGetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size);
