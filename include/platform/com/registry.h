#pragma once

// Reading the class keys of the system registry: HKEY_CLASSES_ROOT with a ProgID's CLSID and its "CurVer", and a
// class's ProgIDs. The keys are those of the classes that the host registered; nothing else is stored, and nothing
// is written through these calls. Names of keys and values ignore case.
//
// The calls answer system error codes: ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ERROR_MORE_DATA and the like.

#include "include/platform/windows/errors.h"
#include "include/platform/windows/types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

/// The one root that is served.
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000));

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;

/// Opens `subKey` (parts separated by "\") below an open key or the root. A null or empty `subKey` opens the key
/// itself again. Only reading is served: asking for any write access answers ERROR_ACCESS_DENIED.
LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);

/// Reads a value of an open key; a null or empty name reads the key's default value. The value is a REG_SZ copied
/// with its NUL, and `*size` is set to the bytes it takes. With a null `data` only the size is answered; a `data`
/// smaller than the value answers ERROR_MORE_DATA and copies nothing.
LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);

LSTATUS RegCloseKey(HKEY key);

inline LSTATUS RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result)
{
    return RegOpenKeyExA(key, subKey, options, access, result);
}

inline LSTATUS RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size)
{
    return RegQueryValueExA(key, valueName, reserved, type, data, size);
}
