#pragma once

#include "host/cli/command.h"

#include <filesystem>

namespace Host::Cli
{

/// command COMPANY NAME [ARGUMENT=VALUE]...: runs a command by name, the host's own or one of the module's.
class ModuleCommand : public Command
{
public:
    const char* Name() const override { return "command"; }
    const char* Description() const override { return "Run a command of the module by name"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_name;
    std::vector<std::string> m_arguments;
};

} // namespace Host::Cli
