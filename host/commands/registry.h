#pragma once

// Where the host's command runner finds its commands: the host's own, registered by name, and the command factories
// of the loaded modules, asked in the order they were added.

#include "include/host/commands/arguments.h"
#include "include/host/commands/command.h"
#include "include/host/commands/command_factory.h"
#include "include/host/commands/constrictors.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace HostCommands
{

using CommandMaker = std::function<std::unique_ptr<LHCommand>()>;

/// Registers a built-in command under its full name; false when the name is taken.
bool RegisterHostCommand(std::string_view name, CommandMaker maker);
void UnregisterHostCommand(std::string_view name);

void AddCommandFactory(Factories::ILHCommandFactory& factory);
void RemoveCommandFactory(Factories::ILHCommandFactory& factory);

/// A new command for the full name, from the built-in ones first, or null.
std::unique_ptr<LHCommand> CreateCommand(std::string_view name);

/// Whether a condition holds now, for LHCommand::IsConstricted. Until the host sets a test, none holds.
using ConditionTest = std::function<bool(AConstrictor, AConstrictorDomain)>;
void SetConditionTest(ConditionTest test);
bool ConditionHolds(AConstrictor constrictor, AConstrictorDomain domain);

/// Adds one "name=value" argument of the command line; false for a pair without a name or "=".
bool PutArgumentPair(std::string_view pair, CArguments& arguments);

/// Runs the queued commands, also those that they queue, and answers how many ran.
std::size_t RunDelayedCommands();

} // namespace HostCommands
