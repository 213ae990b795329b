#pragma once

// The basic types of the module's platform. On it `long` is 32 bits and a wide character 16, so the widths are
// spelt out: a LONG here is int32_t wherever the platform says long.

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using DWORDLONG = std::uint64_t;
using ATOM = std::uint16_t;
using LPDWORD = DWORD*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using BOOL = std::int32_t;
using BOOLEAN = std::uint8_t;
using CHAR = char;
using WCHAR = char16_t;
using OLECHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using LPOLESTR = char16_t*;
using LPCOLESTR = const char16_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using COLORREF = std::uint32_t;
using LCID = std::uint32_t;
using DISPID = std::int32_t;
using MEMBERID = DISPID;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DATE = double;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr std::size_t MAX_PATH = 260;

// Handles are opaque pointers of distinct types, so that a window can't be passed where a module is meant.
// The argument is a name being declared, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LH_DECLARE_HANDLE(name)                                                                                        \
    struct name##__                                                                                                    \
    {                                                                                                                  \
        int unused;                                                                                                    \
    };                                                                                                                 \
    using name = name##__*
// NOLINTEND(bugprone-macro-parentheses)
LH_DECLARE_HANDLE(HINSTANCE);
LH_DECLARE_HANDLE(HWND);
LH_DECLARE_HANDLE(HMENU);
LH_DECLARE_HANDLE(HBITMAP);
LH_DECLARE_HANDLE(HCURSOR);
LH_DECLARE_HANDLE(HRSRC);
LH_DECLARE_HANDLE(HGLOBAL);
LH_DECLARE_HANDLE(HICON);
LH_DECLARE_HANDLE(HBRUSH);
#undef LH_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HANDLE = void*;

/// A 128-bit identifier of a class or an interface.
struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using REFGUID = const GUID&;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINT
{
    LONG x;
    LONG y;
};

struct SIZE
{
    LONG cx;
    LONG cy;
};

static_assert(sizeof(GUID) == 16);
static_assert(sizeof(RECT) == 16);
