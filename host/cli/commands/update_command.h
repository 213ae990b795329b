#pragma once

#include "host/cli/command.h"

#include <string>

namespace Host::Cli
{

/// Updates a worksheet that was exported before, with the report that its stored definition names.
class UpdateCommand : public Command
{
public:
    const char* Name() const override { return "update"; }
    const char* Description() const override { return "Update an exported worksheet"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::string m_company, m_book, m_sheet;
};

} // namespace Host::Cli
