#pragma once

#include "host/cli/command.h"

#include <string>
#include <vector>

namespace Host::Cli
{

/// Sends a report to a workbook, a CSV file, a preview picture or XML.
class ExportCommand : public Command
{
public:
    const char* Name() const override { return "export"; }
    const char* Description() const override { return "Send a report to a workbook or a file"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    ExitStatus RunDialog();

    std::string m_company, m_report, m_by = "total", m_from, m_through, m_to, m_sheet;
    bool m_compare = false, m_replace = false, m_update = false, m_simple = false;
    std::vector<std::string> m_options;
};

} // namespace Host::Cli
