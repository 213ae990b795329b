/*
 * Checks that a ModuleSession keeps its module loaded for as long as it lives, and that
 * ExecuteCommand finds the module's commands by name during that time. When the session ends, the
 * module is unloaded and its commands are unknown again. Whether a command's conditions hold is
 * asked of a function set through SetConditionTest, which is shared state, so the test that sets
 * it puts null back.
 */
#include "host/commands/module_session.h"
#include "host/commands/registry.h"
#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"
#include "include/platform/windows/modules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

TEST(ModuleSession, RunsTheModulesCommandsByNameWhileItHoldsTheModule)
{
    HostCommands::SetConditionTest([](AConstrictor, AConstrictorDomain) { return true; });
    {
        HostCommands::ModuleSession session;
        EXPECT_EQ(session.Functions().GetModuleInstance(), session.Instance());
        CArguments arguments;
        ASSERT_TRUE(HostCommands::PutArgumentPair("type=99", arguments));
        // A pair without a name before the equals sign is refused.
        EXPECT_FALSE(HostCommands::PutArgumentPair("=99", arguments));
        CommandResult result = ExecuteCommand(CCommandAndArgs("lhw:write_letters", arguments));
        EXPECT_EQ(result.outcome, CommandOutcome::Ran);
    }
    EXPECT_EQ(GetModuleHandleA(HostCommands::kModuleLibrary), nullptr);
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:write_letters")).outcome, CommandOutcome::Unknown);
    HostCommands::SetConditionTest(nullptr);
}

TEST(ModuleSession, ACommandThatNeedsACompanyFileIsRefusedWithoutOne)
{
    HostCommands::ModuleSession session;
    // With no condition test set, the company file condition doesn't hold. Constricted, unlike
    // Unknown, means that the command was found.
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:synchronize_contacts")).outcome, CommandOutcome::Constricted);
}

TEST(ModuleSession, AMissingModuleIsNamedAndNothingStaysLoaded)
{
    try
    {
        HostCommands::ModuleSession session("LhNoSuchModule.dll");
        // Reached only if the constructor didn't throw.
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "The module LhNoSuchModule.dll could not be loaded.");
    }
    EXPECT_EQ(GetModuleHandleA("LhNoSuchModule.dll"), nullptr);
}

} // namespace
