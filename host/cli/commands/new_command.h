#pragma once

#include "host/cli/command.h"

#include <filesystem>

namespace Host::Cli
{

/// new COMPANY [--sample]: makes a company file, never over an existing one.
class NewCommand : public Command
{
public:
    const char* Name() const override { return "new"; }
    const char* Description() const override { return "Make a company file"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    bool m_sample = false;
};

} // namespace Host::Cli
