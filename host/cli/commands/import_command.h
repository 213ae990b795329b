#pragma once

#include "host/cli/command.h"

#include <filesystem>

namespace Host::Cli
{

/// import COMPANY [LIST FILE [options]]: the module's import centre opens; with a list and a file its dialogs are
/// filled in from the options, unattended.
class ImportCommand : public Command
{
public:
    const char* Name() const override { return "import"; }
    const char* Description() const override { return "Import a list from a workbook or a CSV file"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_list;
    std::filesystem::path m_file;
    std::string m_sheet;
    std::string m_mapping;
    std::string m_duplicates;
    std::string m_errors;
    std::filesystem::path m_log;
};

} // namespace Host::Cli
