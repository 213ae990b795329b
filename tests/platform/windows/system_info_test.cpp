/*
 * Checks the memory and disk figures that the Windows calls report. The memory figures are
 * compared with each other, and the disk total with what statvfs says of the same folder. A
 * shortage is simulated through MemoryFaults, whose setting holds until Clear, so a test that sets
 * it must also clear it.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/system_info.h"
#include "platform/windows/memory_faults.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>

namespace
{

TEST(SystemInfo, MemoryFiguresAreTheMachines)
{
    MEMORYSTATUS status{};
    GlobalMemoryStatus(&status);
    EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
    EXPECT_GT(status.dwTotalPhys, 0x200000U);
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    EXPECT_GE(status.dwTotalPageFile, status.dwTotalPhys);
    EXPECT_GE(status.dwAvailPageFile, status.dwAvailPhys);
    EXPECT_LE(status.dwMemoryLoad, 100U);
    EXPECT_LT(status.dwAvailVirtual, status.dwTotalVirtual);

    // The extended call needs the structure's size filled in beforehand; zero is refused.
    MEMORYSTATUSEX wrongSize{};
    EXPECT_FALSE(GlobalMemoryStatusEx(&wrongSize));
    MEMORYSTATUSEX extended{sizeof(MEMORYSTATUSEX)};
    EXPECT_TRUE(GlobalMemoryStatusEx(&extended));
    EXPECT_EQ(extended.ullTotalPhys, status.dwTotalPhys);
}

TEST(SystemInfo, MemoryRunsShortOnDemandFromTheGivenCall)
{
    constexpr std::uint64_t kLittle = 0x100000;
    // The shortage begins with the second query: the first still reads normal figures, the second
    // and third report 0x100000 bytes available.
    Platform::MemoryFaults::MakeShort(2, kLittle);
    MEMORYSTATUS status{};
    GlobalMemoryStatus(&status);
    EXPECT_GT(status.dwAvailPageFile, kLittle);
    GlobalMemoryStatus(&status);
    EXPECT_EQ(status.dwAvailPhys, kLittle);
    EXPECT_EQ(status.dwAvailPageFile, kLittle);
    MEMORYSTATUSEX extended{sizeof(MEMORYSTATUSEX)};
    ASSERT_TRUE(GlobalMemoryStatusEx(&extended));
    EXPECT_EQ(extended.ullAvailPageFile, kLittle);
    EXPECT_GT(extended.ullTotalPhys, kLittle);

    Platform::MemoryFaults::Clear();
    GlobalMemoryStatus(&status);
    EXPECT_GT(status.dwAvailPageFile, kLittle);
}

TEST(SystemInfo, DiskSpaceIsTheFolderDisks)
{
    Testing::ScratchFolder folder;
    ULARGE_INTEGER free{};
    ULARGE_INTEGER total{};
    ASSERT_TRUE(GetDiskFreeSpaceExA((folder.Path().string() + "\\").c_str(), &free, &total, nullptr));
    struct statvfs disk = {};
    statvfs(folder.Path().c_str(), &disk);
    // Blocks count in units of f_frsize: 1000 blocks of 4096 make 4096000 bytes. The cast makes
    // the multiplication 64 bits wide.
    EXPECT_EQ(total.QuadPart, static_cast<ULONGLONG>(disk.f_blocks) * disk.f_frsize);
    EXPECT_LE(free.QuadPart, total.QuadPart);
    // A missing folder fails instead of answering for the disk of an existing parent.
    EXPECT_FALSE(GetDiskFreeSpaceExA((folder / "missing/folder").c_str(), &free, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

} // namespace
