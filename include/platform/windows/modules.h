#pragma once

// Loading libraries, and what the platform calls in them.
//
// A library is a shared object. Loading it for the first time calls its entry point, when it exports one as
//     extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
// with DLL_PROCESS_ATTACH; freeing its last load calls it with DLL_PROCESS_DETACH before it is unloaded. Each load
// is counted. The libraries that it uses come with it, but are not attached. A library named as Windows names one
// ("USAGELOG.dll", "FlagBridge") is the file lib<name>.so in the platform's library folders; a name that holds a
// folder or ends in ".so" is taken as a path.

#include "include/platform/windows/types.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

/// The entry point of a library, and the name under which it is exported.
using DllEntryPoint = BOOL (*)(HINSTANCE module, DWORD reason, LPVOID reserved);
inline constexpr const char* kDllEntryPointSymbol = "DllMain";

/// An exported function, to be cast to its real type before the call. Its type is the one that the compiler lets be
/// cast to any function type without a warning.
using FARPROC = void (*)();

/// Loads a library, or counts another load of one that is loaded. Null when it can't be found (ERROR_MOD_NOT_FOUND),
/// can't be loaded, or its entry point refuses the attach (ERROR_DLL_INIT_FAILED).
HMODULE LoadLibraryA(LPCSTR name);

/// Takes back one load; the last one detaches and unloads the library. The program's own handle, and libraries that
/// came with the program, are never unloaded. A library still loaded when the process ends gets no detach call: by then
/// its statics are gone, so it must be freed before.
BOOL FreeLibrary(HMODULE module);

/// A function or object that the library itself exports (not one of a library it uses), or null
/// (ERROR_PROC_NOT_FOUND).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

/// The program for null; otherwise a library in the process by its name, without counting a load.
HMODULE GetModuleHandleA(LPCSTR name);

/// The library gets no thread attach or detach calls. They are never made here, so this only checks the handle.
BOOL DisableThreadLibraryCalls(HMODULE module);

inline HMODULE LoadLibrary(LPCSTR name)
{
    return LoadLibraryA(name);
}

inline HMODULE GetModuleHandle(LPCSTR name)
{
    return GetModuleHandleA(name);
}
