#pragma once

// Where an exported report goes: each kind of file that "export --to" names by its extension.

#include "host/cli/exit_status.h"
#include "host/reports/drawn_report.h"

#include <filesystem>
#include <string>
#include <vector>

class LHOXIntg_FunctionsInterface;

namespace Host::Cli
{

/// What the user asked of a workbook export.
struct WorkbookTarget
{
    std::filesystem::path file;
    std::string sheet;
    bool replace = false;
    bool update = false;
    /// "NAME=on|off" as given.
    std::vector<std::string> options;
};

ExitStatus ExportCsv(const Reports::DrawnReport& report, const std::filesystem::path& file);
ExitStatus ExportXaml(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                      const std::filesystem::path& file);
ExitStatus ExportXml(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                     const std::filesystem::path& file, bool simple);
ExitStatus ExportWorkbook(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report,
                          const WorkbookTarget& target);
/// Lets the user choose in the module's export dialog what happens with the report, then does it.
ExitStatus ExportThroughDialog(LHOXIntg_FunctionsInterface& module, Reports::DrawnReport& report);

} // namespace Host::Cli
