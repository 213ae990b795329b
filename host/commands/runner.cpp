/*
 * Resolves command names to command objects and runs them at once or from a queue, all over one
 * registry that lives as long as the process. ExecuteCommand checks the request, gets an object
 * from CreateCommand, asks it whether it is constricted, and only then runs it.
 * ExecuteCommandDelayed just appends to the queue; RunDelayedCommands later sends the entries
 * through ExecuteCommand.
 */
#include "host/commands/registry.h"
#include "include/host/commands/execute.h"
#include "include/host/util/ops.h"
#include "include/host/util/string_functions.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace HostCommands
{
namespace
{

struct HostCommand
{
    std::string name;
    CommandMaker maker;
};

struct Registry
{
    std::vector<HostCommand> hostCommands;
    // Not owned: a factory has to be removed before its module is unloaded, as CreateCommand calls
    // through these pointers.
    std::vector<Factories::ILHCommandFactory*> factories;
    ConditionTest conditions;
    std::deque<CCommandAndArgs> delayed;
};

Registry& TheRegistry()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

bool SameName(std::string_view left, std::string_view right)
{
    return Util::CompareStrings(std::string(left).c_str(), std::string(right).c_str(),
                                Util::CaseSensitivity::Insensitive) == Util::StringCompareResult::Equal;
}

std::vector<HostCommand>::iterator FindHostCommand(std::string_view name)
{
    auto& commands = TheRegistry().hostCommands;
    return std::ranges::find_if(commands, [&](const HostCommand& command) { return SameName(command.name, name); });
}

} // namespace

bool RegisterHostCommand(std::string_view name, CommandMaker maker)
{
    if (FindHostCommand(name) != TheRegistry().hostCommands.end())
        return false;
    TheRegistry().hostCommands.push_back({std::string(name), std::move(maker)});
    return true;
}

void UnregisterHostCommand(std::string_view name)
{
    auto found = FindHostCommand(name);
    if (found != TheRegistry().hostCommands.end())
        TheRegistry().hostCommands.erase(found);
}

void AddCommandFactory(Factories::ILHCommandFactory& factory)
{
    auto& factories = TheRegistry().factories;
    // A factory added twice is still asked once, and one removal is enough to forget it.
    if (std::ranges::find(factories, &factory) == factories.end())
        factories.push_back(&factory);
}

void RemoveCommandFactory(Factories::ILHCommandFactory& factory)
{
    std::erase(TheRegistry().factories, &factory);
}

std::unique_ptr<LHCommand> CreateCommand(std::string_view name)
{
    auto found = FindHostCommand(name);
    // A built-in command hides a module's command of the same name, even if its maker returns
    // null.
    if (found != TheRegistry().hostCommands.end())
        return found->maker();
    Util::TString<char> fullName(std::string(name).c_str());
    for (Factories::ILHCommandFactory* factory : TheRegistry().factories)
    {
        // The first factory that returns a command wins; the object then belongs to the caller.
        if (LHCommand* command = factory->CreateCommand(fullName))
            return std::unique_ptr<LHCommand>(command);
    }
    return nullptr;
}

void SetConditionTest(ConditionTest test)
{
    TheRegistry().conditions = std::move(test);
}

bool ConditionHolds(AConstrictor constrictor, AConstrictorDomain domain)
{
    const ConditionTest& test = TheRegistry().conditions;
    // Calling an empty std::function would throw, so a missing test answers false first.
    return test && test(constrictor, domain);
}

bool PutArgumentPair(std::string_view pair, CArguments& arguments)
{
    // The first "=" splits the pair: "a=b=c" gives the name "a" and the value "b=c", and "a="
    // gives an empty value.
    std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return false;
    arguments.PutString(std::string(pair.substr(0, equals)).c_str(), std::string(pair.substr(equals + 1)).c_str());
    return true;
}

std::size_t RunDelayedCommands()
{
    std::size_t ran = 0;
    auto& delayed = TheRegistry().delayed;
    while (!delayed.empty())
    {
        // Taken out before it runs, so that a command that calls this function again doesn't meet
        // itself in the queue. With A and B queued and A queuing C, the order is A, B, C; the
        // answer is 3, or 2 if B is unknown.
        CCommandAndArgs command = std::move(delayed.front());
        delayed.pop_front();
        if (ExecuteCommand(command).outcome == CommandOutcome::Ran)
            ++ran;
    }
    return ran;
}

} // namespace HostCommands

CommandResult ExecuteCommand(const CCommandAndArgs& command)
{
    if (!command.IsWellFormed())
        return {CommandOutcome::Malformed, 0};
    std::unique_ptr<LHCommand> created = HostCommands::CreateCommand(command.Name().c_str());
    if (!created)
    {
        Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure)("Unknown command %s",
                                                                                        command.Name().c_str());
        return {CommandOutcome::Unknown, 0};
    }
    if (created->IsConstricted())
        return {CommandOutcome::Constricted, 0};
    return {CommandOutcome::Ran, created->Execute(command.Arguments())};
}

void ExecuteCommandDelayed(const CCommandAndArgs& command)
{
    HostCommands::TheRegistry().delayed.push_back(command);
}
