#pragma once

#include "host/cli/exit_status.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Host::Cli
{

/// What every command may be given.
struct GlobalOptions
{
    bool verbose = false;
    std::string answers; ///< a script that answers the dialogs
};

/// One command of the program: it declares its arguments, and runs once they are parsed.
class Command
{
public:
    virtual ~Command() = default;
    virtual const char* Name() const = 0;
    virtual const char* Description() const = 0;
    virtual void Declare(CLI::App& command) = 0;
    virtual ExitStatus Run(const GlobalOptions& options) = 0;
};

/// Every command, in the order that the help lists them.
std::vector<std::unique_ptr<Command>> AllCommands();

} // namespace Host::Cli
