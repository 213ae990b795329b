/*
 * Runs a single command by name in an opened company and turns its outcome into a message and an
 * exit status. Arguments are checked while the command line is parsed, then split and packed for
 * ExecuteCommand. The company, session, open-company condition and module are set up in that order
 * and released in reverse.
 */
#include "host/cli/commands/module_command.h"

#include "host/cli/module/loaded_module.h"
#include "host/cli/module/open_company_condition.h"
#include "host/cli/output.h"
#include "host/commands/registry.h"
#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"

#include <cstdio>

namespace Host::Cli
{
namespace
{

// An empty string means valid to CLI11. "type=1" and "type=" pass, the latter with an empty value;
// "type" and "=1" are refused.
const CLI::Validator kArgument(
    [](const std::string& text) {
        const std::size_t equals = text.find('=');
        return equals != std::string::npos && equals > 0 ? std::string() : "\"" + text + "\" is not ARGUMENT=VALUE";
    },
    "ARGUMENT=VALUE");

std::string Hex(LONG value)
{
    // The cast keeps a negative result at eight digits: -2147467259 becomes 0x80004005, ten
    // characters and a terminator in a buffer of 16.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

} // namespace

void ModuleCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("NAME", m_name, "The command, such as lhw:write_letters")->required();
    command.add_option("ARGUMENTS", m_arguments, "Its arguments")->check(kArgument);
}

ExitStatus ModuleCommand::Run(const GlobalOptions&)
{
    const auto company = Company::Open(m_company);
    const Session session(*company);
    const OpenCompanyCondition companyIsOpen;
    const LoadedModule module;
    CArguments arguments;
    for (const std::string& argument : m_arguments)
    {
        // Splits at the first equals sign, so "name=a=b" passes the value "a=b". The validator has
        // already ensured that there is one.
        const std::size_t equals = argument.find('=');
        arguments.PutString(argument.substr(0, equals).c_str(), argument.substr(equals + 1).c_str());
    }
    const CommandResult result = ExecuteCommand(CCommandAndArgs(m_name.c_str(), arguments));
    switch (result.outcome)
    {
    case CommandOutcome::Unknown:
        Say("ledgerhawk command: there is no command \"" + m_name + "\".");
        return kFailed;
    case CommandOutcome::Constricted:
        Say("ledgerhawk command: \"" + m_name + "\" can't run now.");
        return kFailed;
    case CommandOutcome::Malformed:
        Say("ledgerhawk command: \"" + m_name + "\" is not a command name.");
        return kFailed;
    case CommandOutcome::Ran:
        break;
    }
    // Runs before the result is examined, so work that a command put off is done even when the
    // command itself reports failure. Commands that did not run have returned above.
    HostCommands::RunDelayedCommands();
    Trace(m_name + " answered " + Hex(result.value));
    if (FAILED(result.value))
    {
        Say("ledgerhawk command: \"" + m_name + "\" failed (" + Hex(result.value) + ").");
        return kFailed;
    }
    return kDone;
}

} // namespace Host::Cli
