/*
 * Registers one command directly with the host and supplies another through a factory, runs both
 * from textual command lines, and checks the outcome, the returned value and the arguments that
 * each one saw. A run leaves a "type/name" string in the fixture's m_runs, which the commands
 * reach by reference, so an empty list proves that nothing executed. The registrations live
 * outside the fixture, so its destructor has to take back what its constructor added. The last
 * test reads typed values from an argument set and needs no registration.
 */
#include "host/commands/registry.h"
#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// A command that records the arguments it ran with.
class RecordingCommand : public LHCommand
{
public:
    explicit RecordingCommand(std::vector<std::string>& runs) : LHCommand(nullptr, "record"), m_runs(runs) {}

    LONG Execute(const CArguments& arguments) override
    {
        // Missing arguments appear as their fallbacks: a run without arguments is recorded as
        // "-1/none".
        m_runs.push_back(std::to_string(arguments.GetIntOr("type", -1)) + "/" +
                         arguments.GetStringOr("name", "none").c_str());
        // The tests expect this in CommandResult::value; being nonzero, it can't be mistaken for a
        // zero default.
        return 7;
    }

private:
    std::vector<std::string>& m_runs;
};

class ModuleFactory : public Factories::ILHCommandFactory
{
public:
    explicit ModuleFactory(std::vector<std::string>& runs) : m_runs(runs) {}

    LHCommand* CreateCommand(const Util::TString<char>& name) override
    {
        // The comparison is exact, and null is the answer for a name that this factory does not
        // make.
        if (std::string(name.c_str()) != "lhw:module_command")
            return nullptr;
        auto* command = new RecordingCommand(m_runs);
        AConstrictorList constrictors;
        // This ties the command to the condition test that the fixture installs: while
        // m_companyOpen is false, the command is refused as Constricted.
        constrictors.AddConstrictor(AConstrictor::CompanyFileOpen, AConstrictorSense::Required,
                                    AConstrictorDomain::CompanyFile);
        command->AddConstrictors(constrictors);
        return command;
    }

private:
    std::vector<std::string>& m_runs;
};

class CommandRunner : public testing::Test
{
protected:
    CommandRunner()
    {
        // The lambda captures the fixture, so the entry must not outlive it.
        HostCommands::RegisterHostCommand("lhw:host_command",
                                          [this] { return std::make_unique<RecordingCommand>(m_runs); });
        HostCommands::AddCommandFactory(m_factory);
        HostCommands::SetConditionTest([this](AConstrictor, AConstrictorDomain) { return m_companyOpen; });
    }

    ~CommandRunner() override
    {
        // Members are destroyed after this body, so m_factory and m_runs still exist while the
        // registry lets go of them.
        HostCommands::RemoveCommandFactory(m_factory);
        HostCommands::UnregisterHostCommand("lhw:host_command");
        HostCommands::SetConditionTest(nullptr);
    }

    std::vector<std::string> m_runs;
    ModuleFactory m_factory{m_runs};
    bool m_companyOpen = true;
};

TEST_F(CommandRunner, RunsHostAndModuleCommandsByNameWithTheirArguments)
{
    // The mixed case shows that command names ignore case, and the quotes keep the blank inside
    // the value.
    CommandResult host = ExecuteCommand(CCommandAndArgs("LHW:Host_Command type=99 name=\"Acme Ltd\""));
    CommandResult module = ExecuteCommand(CCommandAndArgs("lhw:module_command"));
    EXPECT_EQ(host.outcome, CommandOutcome::Ran);
    EXPECT_EQ(host.value, 7);
    EXPECT_EQ(module.outcome, CommandOutcome::Ran);
    EXPECT_EQ(m_runs, (std::vector<std::string>{"99/Acme Ltd", "-1/none"}));
}

TEST_F(CommandRunner, RefusesUnknownMalformedAndConstrictedCommands)
{
    m_companyOpen = false;
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:customers")).outcome, CommandOutcome::Unknown);
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("")).outcome, CommandOutcome::Malformed);
    // An argument name without a value is malformed, as is the unclosed quote on the next line.
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:host_command type")).outcome, CommandOutcome::Malformed);
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:host_command name=\"open")).outcome, CommandOutcome::Malformed);
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("lhw:module_command")).outcome, CommandOutcome::Constricted);
    EXPECT_TRUE(m_runs.empty());
}

TEST_F(CommandRunner, DelayedCommandsRunOnlyWhenTheHostDrainsTheQueue)
{
    ExecuteCommandDelayed(CCommandAndArgs("lhw:host_command type=1"));
    ExecuteCommandDelayed(CCommandAndArgs("lhw:unknown"));
    EXPECT_TRUE(m_runs.empty());
    // Two commands were queued, but the unknown one is not counted as run.
    EXPECT_EQ(HostCommands::RunDelayedCommands(), 1u);
    EXPECT_EQ(m_runs, (std::vector<std::string>{"1/none"}));
}

TEST(CommandArguments, TypedReadsFallBackWhenAbsentOrNotAWholeNumber)
{
    CArguments arguments;
    arguments.PutString("importType", "3");
    arguments.PutString("wide", "70000");
    arguments.PutString("word", "12abc");
    // Argument names ignore case, so this replaces the "3" stored first, and the count below is 3
    // rather than 4.
    arguments.PutString("IMPORTTYPE", "4");

    EXPECT_EQ(arguments.GetShortOr("importtype", 0), 4);
    EXPECT_EQ(arguments.GetShortOr("showAdvancedImport", 0), 0);
    // 70000 is above the largest short, 32767, so the fallback comes back instead of a truncated
    // number; the int read below can hold it.
    EXPECT_EQ(arguments.GetShortOr("wide", -1), -1);
    EXPECT_EQ(arguments.GetIntOr("wide", -1), 70000);
    EXPECT_EQ(arguments.GetIntOr("word", -1), -1);
    EXPECT_STREQ(arguments.GetStringOr("word", "").c_str(), "12abc");
    int present = 0;
    EXPECT_FALSE(arguments.GetInt("type", present));
    EXPECT_EQ(arguments.Count(), 3u);
}

} // namespace
