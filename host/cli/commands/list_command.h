#pragma once

#include "host/cli/command.h"

#include <filesystem>

namespace Host::Cli
{

/// list COMPANY customers|vendors|items|accounts|vendor-items: the list as CSV headed by the import's field names.
class ListCommand : public Command
{
public:
    const char* Name() const override { return "list"; }
    const char* Description() const override { return "Write a list of the company as comma-separated text"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_list;
};

} // namespace Host::Cli
