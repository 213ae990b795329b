/*
 * Loads fixture libraries through the Windows module calls and checks attach and detach notices,
 * reference counts, symbol lookup, the search path and resources. The library's entry point calls
 * back into FixtureEntryPointCalled, which records the call in g_calls and can refuse the attach.
 * SetUp resets both globals but unloads nothing, so a test must free what it loads, or a later
 * first load would not attach. The program also carries a resource table of its own, to show that
 * a lookup stays within one module.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/modules.h"
#include "include/platform/windows/resources.h"
#include "platform/windows/modules.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

struct EntryPointCall
{
    HINSTANCE module;
    DWORD reason;
    friend bool operator==(const EntryPointCall&, const EntryPointCall&) = default;
};

std::vector<EntryPointCall> g_calls;
// Turns the answer to DLL_PROCESS_ATTACH into FALSE; a detach still gets TRUE.
bool g_refuseAttach = false;

constexpr std::array<unsigned char, 3> kProgramText = {'o', 'w', 'n'};
// One entry of type 319 and number 2003. The text has no terminating zero, so the size, 3, is what
// bounds it.
const std::array<ResourceEntry, 1> kProgramEntries = {{
    {319, 2003, reinterpret_cast<const std::byte*>(kProgramText.data()), kProgramText.size()},
}};

} // namespace

// The library's DllMain calls this across the module boundary, so it needs C linkage and the
// signature declared there.
extern "C" BOOL FixtureEntryPointCalled(const char*, HINSTANCE module, DWORD reason)
{
    g_calls.push_back({module, reason});
    return reason == DLL_PROCESS_ATTACH && g_refuseAttach ? FALSE : TRUE;
}

// The program's own resources, found through GetModuleHandleA(nullptr).
extern "C" __attribute__((section(".lh_resources")))
const ResourceDirectory lh_resource_directory = {kProgramEntries.data(), kProgramEntries.size()};

namespace
{

class Modules : public testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_refuseAttach = false;
    }
};

using Resources = Modules;

TEST_F(Modules, FirstLoadAttachesAndLastFreeDetaches)
{
    HMODULE module = LoadLibraryA("LhFixtureModule.dll");
    ASSERT_NE(module, nullptr);
    // The name matches without regard to case, and the same handle comes back with no second
    // attach. The load still adds a reference, so two calls to FreeLibrary are needed below.
    EXPECT_EQ(LoadLibraryA("lhfixturemodule.DLL"), module);
    EXPECT_EQ(GetModuleHandleA("LhFixtureModule.dll"), module);
    EXPECT_EQ(g_calls, (std::vector<EntryPointCall>{{module, DLL_PROCESS_ATTACH}}));

    EXPECT_TRUE(FreeLibrary(module));
    // The first free lowers the count without a notice; the detach comes with the second.
    EXPECT_EQ(g_calls.size(), 1U);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(g_calls.back(), (EntryPointCall{module, DLL_PROCESS_DETACH}));
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(Modules, RefusedAttachUnloadsTheLibrary)
{
    g_refuseAttach = true;
    EXPECT_EQ(LoadLibraryA("LhFixtureModule"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_DLL_INIT_FAILED);
    // A refused attach is followed by a detach before the load fails, hence two recorded calls.
    ASSERT_EQ(g_calls.size(), 2U);
    EXPECT_EQ(g_calls[1].reason, DLL_PROCESS_DETACH);
    EXPECT_EQ(GetModuleHandleA("LhFixtureModule.dll"), nullptr);
}

TEST_F(Modules, MissingLibraryOrFunctionFailsPlainly)
{
    EXPECT_EQ(LoadLibraryA("LhNoSuchLibrary.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

    HMODULE module = LoadLibraryA("LhFixtureModule.dll");
    ASSERT_NE(module, nullptr);
    auto* value = reinterpret_cast<int (*)()>(GetProcAddress(module, "FixtureValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value(), 42);
    EXPECT_EQ(GetProcAddress(module, "TrackAlternateVendorRelatedActivities"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    FreeLibrary(module);
}

TEST_F(Modules, WhatALibraryUsesIsNotItsOwn)
{
    HMODULE module = LoadLibraryA("LhFixtureDependent.dll");
    ASSERT_NE(module, nullptr);
    // This library defines no entry point, and the module it links against came in as a
    // dependency, not through LoadLibraryA, so no attach is recorded.
    EXPECT_TRUE(g_calls.empty());
    // The library itself calls FixtureValue, yet a lookup on its handle must not reach into its
    // dependency.
    EXPECT_EQ(GetProcAddress(module, "FixtureValue"), nullptr);
    EXPECT_EQ(GetProcAddress(module, kDllEntryPointSymbol), nullptr);
    EXPECT_NE(GetProcAddress(module, "FixtureDependentValue"), nullptr);
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(1700), MAKEINTRESOURCEA(319)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    FreeLibrary(module);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Modules, LibrariesThatCameWithoutLoadingHaveHandlesToo)
{
    EXPECT_EQ(Platform::ModuleContaining(reinterpret_cast<const void*>(&FixtureEntryPointCalled)),
              GetModuleHandleA(nullptr));
    HMODULE platform = Platform::ModuleContaining(reinterpret_cast<const void*>(&LoadLibraryA));
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(GetModuleHandleA("lh_platform.dll"), platform);
    // Freeing a library that the program was linked with succeeds but does not unload it: the next
    // lookup, without the extension, gives the same handle.
    EXPECT_TRUE(FreeLibrary(platform));
    EXPECT_EQ(GetModuleHandleA("lh_platform"), platform);

    // Loaded as what another library uses: found, with its resources, but never attached.
    HMODULE dependent = LoadLibraryA("LhFixtureDependent.dll");
    HMODULE used = GetModuleHandleA("LhFixtureModule.dll");
    ASSERT_NE(used, nullptr);
    EXPECT_NE(FindResourceA(used, MAKEINTRESOURCEA(1700), MAKEINTRESOURCEA(319)), nullptr);
    FreeLibrary(dependent);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(GetModuleHandleA("NotLoaded.dll"), nullptr);
}

TEST_F(Modules, SearchPathIsTheHostsToSet)
{
    const auto original = Platform::LibrarySearchPath();
    Testing::ScratchFolder folder;
    // With an empty folder as the whole search path the load must fail. The original path goes
    // back at once, because other loads by bare name depend on it.
    Platform::SetLibrarySearchPath({folder.Path()});
    EXPECT_EQ(LoadLibraryA("LhFixtureModule.dll"), nullptr);
    Platform::SetLibrarySearchPath(original);

    // A full native path also loads, with its prefix and suffix spelled out.
    const std::string path = (original.at(0) / "libLhFixtureModule.so").string();
    HMODULE module = LoadLibraryA(path.c_str());
    EXPECT_NE(module, nullptr);
    FreeLibrary(module);
}

TEST_F(Resources, FoundByNumberTextOrTextName)
{
    HMODULE module = LoadLibraryA("LhFixtureModule.dll");
    ASSERT_NE(module, nullptr);
    // The number 1700 and the text "#1700" must name the same resource.
    for (HRSRC table :
         {FindResourceA(module, MAKEINTRESOURCEA(1700), MAKEINTRESOURCEA(319)), FindResourceA(module, "#1700", "#319")})
    {
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(SizeofResource(module, table), 8U);
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, table)));
        // The text starts after two leading bytes and ends at the zero at index 4, well inside the
        // 8 bytes.
        EXPECT_EQ(std::string(bytes + 2), "Hi");
    }
    // The entry is stored as "WRITE_LETTERS", so text names match without regard to case.
    HRSRC command = FindResourceA(module, "write_letters", MAKEINTRESOURCEA(353));
    ASSERT_NE(command, nullptr);
    // These bytes have no terminating zero, so the string is built with the resource's size, 5.
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(module, command))),
                          SizeofResource(module, command)),
              "write");

    // An unknown number under a known type and an unknown type give different errors.
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(1701), MAKEINTRESOURCEA(319)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(1700), MAKEINTRESOURCEA(312)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    FreeLibrary(module);
}

TEST_F(Resources, EachModuleHasItsOwnTables)
{
    HMODULE module = LoadLibraryA("LhFixtureModule.dll");
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(2003), MAKEINTRESOURCEA(319)), nullptr);
    // A null module stands for the program itself, so the next lookup must return the same entry.
    HRSRC own = FindResourceA(nullptr, MAKEINTRESOURCEA(2003), MAKEINTRESOURCEA(319));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(2003), MAKEINTRESOURCEA(319)), own);
    EXPECT_EQ(SizeofResource(nullptr, own), 3U);
    FreeLibrary(module);
}

} // namespace
