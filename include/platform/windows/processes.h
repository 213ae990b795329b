#pragma once

// Processes and waiting for them. Besides this process there are the stand-in processes of the in-process servers:
// a server's windows belong to its process, and waiting for that process ends when the server has gone. Every wait
// goes through the platform's clock.

#include "include/platform/windows/clock.h"
#include "include/platform/windows/types.h"

constexpr DWORD SYNCHRONIZE = 0x00100000;
constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
constexpr DWORD PROCESS_ALL_ACCESS = 0x001F0FFF;

constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
/// A pseudo handle for this process, which needs no closing.
HANDLE GetCurrentProcess();

/// A handle of this process or of a server's process; null for any other (ERROR_INVALID_PARAMETER).
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);

/// WAIT_OBJECT_0 once the process has ended, WAIT_TIMEOUT when it hasn't by the end of `milliseconds` (this process
/// never has). With INFINITE, a process that hasn't ended answers WAIT_FAILED with ERROR_POSSIBLE_DEADLOCK at once:
/// the servers run on the waiting thread, so nothing could end the wait.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

BOOL CloseHandle(HANDLE object);
