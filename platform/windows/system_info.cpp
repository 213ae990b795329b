/*
 * Reports memory and disk figures of the Linux kernel in the structures of the Windows calls.
 * ReadMemory gathers the memory figures from several kernel sources, MeasureMemory keeps them for
 * a short time in one shared, locked record and applies any limit from MemoryFaults, and the two
 * GlobalMemoryStatus calls lay the result out for the caller. GetDiskFreeSpaceExA stands apart: it
 * asks the file system anew on each call.
 */
#include "include/platform/windows/system_info.h"
#include "include/platform/windows/errors.h"
#include "platform/windows/file_status.h"
#include "platform/windows/immortal.h"
#include "platform/windows/memory_faults.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace
{

// The address space of a process when nothing limits it: 128 TiB, as a 64-bit process has.
constexpr std::uint64_t kAddressSpace = 0x7FFFFFFF0000ULL;
constexpr std::uint64_t kKibibyte = 1024;
constexpr DWORD kPercent = 100;

// Sizes are in bytes and `load` is a percentage from 0 to 100. ReadMemory fills the fields by
// position, so a change of their order must be made there too.
struct Memory
{
    std::uint64_t totalPhysical;
    std::uint64_t availablePhysical;
    std::uint64_t totalCommit;
    std::uint64_t availableCommit;
    std::uint64_t totalVirtual;
    std::uint64_t availableVirtual;
    DWORD load;
};

// Memory that can be had without swapping, as the kernel estimates it; older kernels lack the line.
std::optional<std::uint64_t> AvailableFromMeminfo()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kibibytes = 0;
    std::string unit;
    // Reads three words a line: key, number, unit. A line without a unit, such as HugePages_Total,
    // puts the reading out of step and soon ends the loop, but MemAvailable comes before those.
    while (meminfo >> key >> kibibytes >> unit)
        if (key == "MemAvailable:")
            return kibibytes * kKibibyte;
    return std::nullopt;
}

std::uint64_t UsedAddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    // The first number is the total size in pages: 2560 pages of 4096 bytes are 10485760 bytes. If
    // the file can't be opened, the answer is 0.
    statm >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

Memory ReadMemory()
{
    struct sysinfo info = {};
    sysinfo(&info);
    // A unit of 0, as when sysinfo fails and the structure stays zeroed, is taken as 1.
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    const std::uint64_t total = info.totalram * unit;
    // The fallback leaves out the page cache, most of which the kernel could reclaim, so it tends
    // to be lower than the kernel's estimate.
    const std::uint64_t available = AvailableFromMeminfo().value_or((info.freeram + info.bufferram) * unit);
    rlimit limit{};
    const bool limited = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    const std::uint64_t addressSpace = limited ? limit.rlim_cur : kAddressSpace;
    // Capped because a limit can be set below what is already mapped; the unsigned subtraction
    // further down would then wrap to a huge number.
    const std::uint64_t used = std::min(UsedAddressSpace(), addressSpace);
    // With 8 GiB in total and 2 GiB available, this is (8 - 2) * 100 / 8 = 75. The guards prevent
    // a division by zero and a wrap below zero.
    const DWORD load = total == 0 ? 0 : static_cast<DWORD>((total - std::min(available, total)) * kPercent / total);
    return Memory{total,
                  available,
                  total + info.totalswap * unit,
                  available + info.freeswap * unit,
                  addressSpace,
                  addressSpace - used,
                  load};
}

// The kernel's figures take some 25 microseconds to read, and a caller may ask before every row of a file that it
// loads: it gets figures at most this old.
constexpr std::chrono::milliseconds kFiguresLast{10};

struct LastFigures
{
    std::mutex lock;
    // Empty until the first reading, which makes the first call read the kernel.
    std::optional<std::chrono::steady_clock::time_point> readAt;
    Memory figures{};
};

Memory MeasureMemory()
{
    LastFigures& last = Platform::Immortal<LastFigures>();
    Memory memory{};
    {
        // Held during the reading too, so threads that arrive meanwhile wait and then share the
        // new figures.
        const std::lock_guard guard(last.lock);
        // Taken before the reading, so the age of the figures includes the time it took to get
        // them.
        const auto now = std::chrono::steady_clock::now();
        if (!last.readAt || now - *last.readAt >= kFiguresLast)
        {
            last.figures = ReadMemory();
            last.readAt = now;
        }
        memory = last.figures;
    }
    // Asked on every call, even when the figures are reused, and applied to the copy, so the
    // shared record keeps the kernel's values. The totals and the load stay as measured.
    if (const std::optional<std::uint64_t> shortage = Platform::MemoryFaults::AvailableForCall())
    {
        memory.availablePhysical = std::min(memory.availablePhysical, *shortage);
        memory.availableCommit = std::min(memory.availableCommit, *shortage);
        memory.availableVirtual = std::min(memory.availableVirtual, *shortage);
    }
    return memory;
}

} // namespace

void GlobalMemoryStatus(MEMORYSTATUS* status)
{
    if (status == nullptr)
        return;
    const Memory memory = MeasureMemory();
    *status = MEMORYSTATUS{sizeof(MEMORYSTATUS), memory.load,
                           memory.totalPhysical, memory.availablePhysical,
                           memory.totalCommit,   memory.availableCommit,
                           memory.totalVirtual,  memory.availableVirtual};
}

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status)
{
    // The caller must set `dwLength` before the call; a structure of another size is refused and
    // left unwritten.
    if (status == nullptr || status->dwLength != sizeof(MEMORYSTATUSEX))
        return Platform::Fail(ERROR_INVALID_PARAMETER, FALSE);
    const Memory memory = MeasureMemory();
    *status = MEMORYSTATUSEX{sizeof(MEMORYSTATUSEX),
                             memory.load,
                             memory.totalPhysical,
                             memory.availablePhysical,
                             memory.totalCommit,
                             memory.availableCommit,
                             memory.totalVirtual,
                             memory.availableVirtual,
                             0};
    return TRUE;
}

BOOL GetDiskFreeSpaceExA(LPCSTR folder, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total, ULARGE_INTEGER* totalFree)
{
    // Null means the current folder.
    const std::string native = folder == nullptr ? "." : Platform::NativePath(folder);
    struct statvfs disk = {};
    if (statvfs(native.c_str(), &disk) != 0)
        return Platform::Fail(Platform::ErrorForPath(native, errno), FALSE);
    // statvfs counts its blocks in units of f_frsize; f_bsize may differ, and would then give
    // wrong sizes.
    const std::uint64_t block = disk.f_frsize;
    // f_bavail leaves out the blocks reserved for the superuser, which f_bfree includes. With 950
    // and 1000 blocks of 4096 bytes, the caller may use 3891200 bytes of 4096000 free.
    if (freeToCaller != nullptr)
        freeToCaller->QuadPart = disk.f_bavail * block;
    if (total != nullptr)
        total->QuadPart = disk.f_blocks * block;
    if (totalFree != nullptr)
        totalFree->QuadPart = disk.f_bfree * block;
    return TRUE;
}
