/*
 * Supplies the module tests with a library that has an entry point, one function and two
 * resources.
 */
#include "include/platform/windows/modules.h"
#include "include/platform/windows/resources.h"

#include <array>

// Answered by the test program: records the call and says whether to accept it.
extern "C" BOOL FixtureEntryPointCalled(const char* library, HINSTANCE module, DWORD reason);

// The test program's answer is returned unchanged, so FALSE on attach makes the load fail.
extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    return FixtureEntryPointCalled("module", module, reason);
}

extern "C" int FixtureValue()
{
    return 42;
}

namespace
{

constexpr std::array<unsigned char, 8> kMessageTable = {0x01, 0x00, 'H', 'i', 0x00, 0x00, 0xFF, 0xFF};
constexpr std::array<unsigned char, 5> kCommand = {'w', 'r', 'i', 't', 'e'};

// The second entry has number 0 and is looked up by its text name.
const std::array<ResourceEntry, 2> kEntries = {{
    {319, 1700, reinterpret_cast<const std::byte*>(kMessageTable.data()), kMessageTable.size()},
    {353, 0, reinterpret_cast<const std::byte*>(kCommand.data()), kCommand.size(), "WRITE_LETTERS"},
}};

} // namespace

// The test program defines the same symbol and section for its own table.
extern "C" __attribute__((section(".lh_resources")))
const ResourceDirectory lh_resource_directory = {kEntries.data(), kEntries.size()};
