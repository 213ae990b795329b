/*
 * Loads the module through the Windows loader and checks what it offers while attached: an entry
 * in the factory registrar, functions objects, report drawers, commands and string tables. The
 * first test calls LoadLibraryA and FreeLibrary itself, because the moments of attach and detach
 * are its subject; the others get the handle from the LoadedModule fixture as m_module.
 * CreateFunctions turns an argument packet into a functions object, through which the module's
 * interface is reached. Loader and registrar state belong to the whole process, so the first test
 * starts and ends by checking that nothing is registered.
 */
#include "include/host/commands/command.h"
#include "include/host/commands/instance.h"
#include "include/host/reports/report_draw_xaml.h"
#include "include/platform/windows/hresult.h"
#include "loaded_module.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Testing::CreateFunctions;
using Testing::kModuleName;
using Testing::LoadedModule;
using Testing::ModuleFunctionsKey;

TEST(ModuleLoading, TheFactoryIsRegisteredFromTheFirstAttachToTheLastDetach)
{
    EXPECT_EQ(Util::FactoryRegistrar::GetFactory(ModuleFunctionsKey()), nullptr);
    HMODULE first = LoadLibraryA(kModuleName);
    ASSERT_NE(first, nullptr);
    const Util::FactoryRegistrar::BaseFactory* factory = Util::FactoryRegistrar::GetFactory(ModuleFunctionsKey());
    ASSERT_NE(factory, nullptr);

    // Loading a loaded module again gives the same handle and raises its count to 2, so the
    // FreeLibrary below brings it back to 1 without a detach. The factory must still be the same
    // object, not one registered anew.
    HMODULE second = LoadLibraryA(kModuleName);
    EXPECT_EQ(second, first);
    FreeLibrary(second);
    EXPECT_EQ(Util::FactoryRegistrar::GetFactory(ModuleFunctionsKey()), factory);
    Util::ArgumentPacket0P<void> packet;
    // The functions object is a temporary that ends with this statement, before the last
    // FreeLibrary takes the module away.
    EXPECT_EQ(CreateFunctions(packet)->GetModuleInstance(), first);

    FreeLibrary(first);
    EXPECT_EQ(Util::FactoryRegistrar::GetFactory(ModuleFunctionsKey()), nullptr);
    EXPECT_EQ(GetModuleHandleA(kModuleName), nullptr);
}

TEST_F(LoadedModule, FunctionsObjectsComeOnlyForAPacketWithoutArguments)
{
    ASSERT_NE(m_module, nullptr);
    // This packet carries an int, and the factory answers it with null instead of ignoring the
    // argument.
    Util::ArgumentPacket0P<int> withArgument(5);
    EXPECT_EQ(CreateFunctions(withArgument), nullptr);

    Util::ArgumentPacket0P<void> packet;
    auto first = CreateFunctions(packet);
    auto second = CreateFunctions(packet);
    ASSERT_TRUE(first && second);
    // Both objects are alive here, so different addresses prove two objects and not a reused
    // block.
    EXPECT_NE(first.get(), second.get());
    for (LHOXIntg_FunctionsInterface* functions : {first.get(), second.get()})
    {
        EXPECT_EQ(functions->GetModuleInstance(), m_module);
        functions->ExportExcelReportEnd(nullptr);
        functions->ReleaseExcelWorkbook(nullptr);
    }
}

TEST_F(LoadedModule, TheEnvelopeEntryAnswersZeroWithoutATransaction)
{
    Util::ArgumentPacket0P<void> packet;
    auto functions = CreateFunctions(packet);
    ASSERT_TRUE(functions);
    EXPECT_EQ(functions->PrintEnvelopeForTransactionName(nullptr), 0);
}

TEST_F(LoadedModule, GivesThePreviewAndXmlDrawers)
{
    Util::ArgumentPacket0P<void> packet;
    auto functions = CreateFunctions(packet);
    ASSERT_TRUE(functions);
    for (CReportDraw* drawer :
         std::initializer_list<CReportDraw*>{functions->CreateReportDrawXaml(), functions->CreateReportDrawXML(),
                                             functions->CreateReportDrawSimpleXML()})
    {
        ASSERT_NE(drawer, nullptr);
        EXPECT_FALSE(drawer->IsExcelDrawer());
        // The caller owns the drawers it asked for and deletes them through the base class.
        delete drawer;
    }
}

TEST_F(LoadedModule, TheCommandFactoryMakesItsThreeCommands)
{
    Factories::ILHCommandFactory* factory = CommandFactory();
    ASSERT_NE(factory, nullptr);
    // The factory is shared between calls, so the test doesn't delete it; the commands it makes
    // are owned by the caller.
    EXPECT_EQ(CommandFactory(), factory);

    const AConstrictorEntry companyOpen{AConstrictor::CompanyFileOpen, AConstrictorSense::Required,
                                        AConstrictorDomain::CompanyFile};
    // The name a command is asked for by and the one it reports may differ:
    // "lhw:synchronize_contacts" reports "sync_contacts".
    struct Expected
    {
        const char* name;
        const char* internalName;
        HINSTANCE instance;
        std::vector<AConstrictorEntry> constrictors;
    };
    // The first two commands report the host's instance although the module's factory makes them.
    // The last reports the module and has no conditions.
    const Expected commands[] = {
        {"lhw:import_excel", "import_excel", GetLHWinInstance(), {companyOpen}},
        {"lhw:synchronize_contacts", "sync_contacts", GetLHWinInstance(), {companyOpen}},
        {"lhw:write_letters", "write_letters", m_module, {}},
    };
    for (const Expected& expected : commands)
    {
        std::unique_ptr<LHCommand> command(factory->CreateCommand(expected.name));
        std::unique_ptr<LHCommand> another(factory->CreateCommand(expected.name));
        ASSERT_TRUE(command && another) << expected.name;
        EXPECT_NE(command.get(), another.get());
        EXPECT_STREQ(command->InternalName().c_str(), expected.internalName);
        EXPECT_EQ(command->Instance(), expected.instance) << expected.name;
        EXPECT_EQ(command->Constrictors(), expected.constrictors) << expected.name;
    }
    // The whole name has to match: "lhw:import_excelx" starts with a known name and still gives
    // null.
    for (const char* unknown : {"lhw:customers", "", "lhw:import_excelx"})
        EXPECT_EQ(factory->CreateCommand(unknown), nullptr) << unknown;
}

TEST_F(LoadedModule, TextsLoadFromTheTablesOfTheInstanceThatIsNamed)
{
    Testing::RecordingTraceSink trace;
    Util::TString<char> text("previous");
    // The second argument is the message table and the third the text in it. A successful load
    // replaces the old content.
    EXPECT_TRUE(text.LoadStringA(m_module, 1700, 3));
    EXPECT_STREQ(text.c_str(), "Excel could not open the data file.");
    EXPECT_TRUE(text.LoadStringA(m_module, 1707, 4));
    EXPECT_STREQ(text.c_str(),
                 "You have installed Ledgerhawk Contact Sync.\n\nClick Launch to  synchronize your contacts");

    Util::TString<char> host;
    EXPECT_TRUE(host.LoadStringA(GetLHWinInstance(), 2003, 2830));
    EXPECT_THAT(host.c_str(), testing::StartsWith("This worksheet holds a different report."));
    EXPECT_TRUE(trace.Lines().empty());

    // Three different misses: a text number that table 1700 lacks, a host table asked of the
    // module, and a module table asked of the host. Each leaves the string as it was and traces
    // one line.
    Util::TString<char> missing("kept");
    EXPECT_FALSE(missing.LoadStringA(m_module, 1700, 5));
    EXPECT_FALSE(missing.LoadStringA(m_module, 2003, 2830));
    EXPECT_FALSE(missing.LoadStringA(GetLHWinInstance(), 1700, 3));
    EXPECT_STREQ(missing.c_str(), "kept");
    ASSERT_EQ(trace.Lines().size(), 3u);
    EXPECT_THAT(trace.Lines()[0], testing::HasSubstr("text 5 of message table 1700"));
}

} // namespace
