#pragma once

// How a binary carries its resources, and the calls that find them. The resource compiler turns the readable sources
// under resources/ into a directory of this shape, and each binary with resources exports it under the name
// kResourceDirectorySymbol, so that FindResourceA finds it through the binary's instance handle.

#include "include/platform/windows/types.h"

#include <cstddef>

/// One resource: a type (319 for a message table), a name, and its bytes as the binary carries them. A resource is
/// named by `name` unless it has a `textName` ("WRITE_LETTERS"), which is then matched ignoring case.
struct ResourceEntry
{
    std::uint16_t type;
    std::uint16_t name;
    const std::byte* data;
    std::size_t size;
    const char* textName = nullptr;
};

struct ResourceDirectory
{
    const ResourceEntry* entries;
    std::size_t count;
};

/// The exported, unmangled symbol: extern "C" const ResourceDirectory lh_resource_directory = {...};
/// Every binary with resources defines one, so the address sanitizer would take the second one loaded for a breach of
/// the one-definition rule: compile the definition without it, or place it in a section of its own
/// (__attribute__((section(".lh_resources")))), which the sanitizer leaves alone.
inline constexpr const char* kResourceDirectorySymbol = "lh_resource_directory";

/// A resource name or type given by number travels in the pointer itself, as a value below 0x10000.
inline LPSTR MAKEINTRESOURCEA(WORD number)
{
    return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(number));
}

inline LPSTR MAKEINTRESOURCE(WORD number)
{
    return MAKEINTRESOURCEA(number);
}

inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}

/// Finds a resource of `module` (null: the program). `name` and `type` are numbers (MAKEINTRESOURCEA), texts of the
/// form "#319", or, for a name, the text name. Null when it is missing (ERROR_RESOURCE_DATA_NOT_FOUND when the module
/// has no resources, ERROR_RESOURCE_TYPE_NOT_FOUND, ERROR_RESOURCE_NAME_NOT_FOUND).
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);

/// The resource's bytes stay valid while the module is loaded; they are never to be written.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

inline HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type)
{
    return FindResourceA(module, name, type);
}
