#pragma once

// Running host commands by name, now or after the current command has returned.

#include "include/host/commands/arguments.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/types.h"

#include <string_view>

/// A command's full name and its arguments. From a command text: the name, then blank-separated name=value pairs,
/// a value in double quotes keeping its blanks ("lhw:write_letters type=99 templategroup=2").
class CCommandAndArgs
{
public:
    explicit CCommandAndArgs(std::string_view commandText);
    CCommandAndArgs(const char* name, CArguments arguments);

    const Util::TString<char>& Name() const { return m_name; }
    const CArguments& Arguments() const { return m_arguments; }
    /// False for a text without a name, or with a pair that has no "=" or an unclosed quote.
    bool IsWellFormed() const { return m_wellFormed; }

private:
    Util::TString<char> m_name;
    CArguments m_arguments;
    bool m_wellFormed = true;
};

enum class CommandOutcome
{
    Ran,
    /// No built-in command and no command factory knows the name.
    Unknown,
    /// A constrictor of the command forbids it now.
    Constricted,
    /// The command text could not be read.
    Malformed,
};

struct CommandResult
{
    CommandOutcome outcome;
    /// What Execute answered, when it ran.
    LONG value;
};

CommandResult ExecuteCommand(const CCommandAndArgs& command);

/// Queues the command; the host runs it when its current command has returned.
void ExecuteCommandDelayed(const CCommandAndArgs& command);
