#pragma once

// The machine's memory and the free space of a disk, as the system reports them.

#include "include/platform/windows/types.h"

struct MEMORYSTATUS
{
    DWORD dwLength;
    DWORD dwMemoryLoad; ///< percent of physical memory in use
    SIZE_T dwTotalPhys;
    SIZE_T dwAvailPhys;
    SIZE_T dwTotalPageFile; ///< memory and swap together: what may be committed
    SIZE_T dwAvailPageFile;
    SIZE_T dwTotalVirtual; ///< the process's address space
    SIZE_T dwAvailVirtual;
};

struct MEMORYSTATUSEX
{
    DWORD dwLength; ///< must be sizeof(MEMORYSTATUSEX)
    DWORD dwMemoryLoad;
    DWORDLONG ullTotalPhys;
    DWORDLONG ullAvailPhys;
    DWORDLONG ullTotalPageFile;
    DWORDLONG ullAvailPageFile;
    DWORDLONG ullTotalVirtual;
    DWORDLONG ullAvailVirtual;
    DWORDLONG ullAvailExtendedVirtual;
};

union ULARGE_INTEGER {
    struct
    {
        DWORD LowPart;
        DWORD HighPart;
    } u;
    ULONGLONG QuadPart;
};

void GlobalMemoryStatus(MEMORYSTATUS* status);
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

/// The space of the disk that holds `folder` (null: the current folder): free to this user, in all, and free in all.
/// Each pointer may be null.
BOOL GetDiskFreeSpaceExA(LPCSTR folder, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total, ULARGE_INTEGER* totalFree);

inline BOOL GetDiskFreeSpaceEx(LPCSTR folder, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                               ULARGE_INTEGER* totalFree)
{
    return GetDiskFreeSpaceExA(folder, freeToCaller, total, totalFree);
}
