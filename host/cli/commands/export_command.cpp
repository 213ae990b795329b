#include "host/cli/commands/export_command.h"
#include "host/cli/module/module_functions.h"

#include "host/cli/commands/export_targets.h"
#include "host/cli/commands/update_confirmation.h"
#include "host/cli/module/command_line_front_end.h"
#include "host/cli/module/loaded_module.h"
#include "host/cli/output.h"
#include "host/company/company.h"
#include "host/reports/report_builder.h"
#include "host/settings/session.h"
#include "include/host/module/functions_interface.h"
#include "include/host/util/argument_packet.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/tstring_wide.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace Host::Cli
{
namespace
{

const CLI::Validator kIsoDate(
    [](const std::string& text) {
        return Date::FromIso(text) ? std::string() : "\"" + text + "\" is not a date of the form YYYY-MM-DD";
    },
    "YYYY-MM-DD");

const CLI::Validator kOnOff(
    [](const std::string& text) {
        const std::size_t equals = text.find('=');
        const std::string value = equals == std::string::npos ? std::string() : text.substr(equals + 1);
        return equals > 0 && (value == "on" || value == "off") ? std::string() : "\"" + text + "\" is not NAME=on|off";
    },
    "NAME=on|off");

constexpr const char* kTransactionDetail = "transaction-detail";
const std::vector<std::string> kReports = {"profit-and-loss", "balance-sheet", kTransactionDetail};

std::optional<Date> DateOrNone(const std::string& text)
{
    return text.empty() ? std::nullopt : Date::FromIso(text);
}

std::string Extension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return extension;
}

bool IsWorkbook(const std::string& extension)
{
    return extension == ".xlsx" || extension == ".xls";
}

} // namespace

ExitStatus ExportCommand::RunDialog()
{
    const Reports::ReportRequest request = {*Reports::KindFromName(m_report), *Reports::ColumnsByFromName(m_by),
                                            m_compare, DateOrNone(m_from), DateOrNone(m_through)};
    const auto company = Company::Open(m_company);
    const Session session(*company);
    Reports::DrawnReport report(Reports::BuildReport(*company, request), request);
    const LoadedModule module;
    const std::unique_ptr<LHOXIntg_FunctionsInterface> functions = ModuleFunctions();
    if (!functions)
    {
        Say("ledgerhawk export: the module offers no functions.");
        return kFailed;
    }
    return ExportThroughDialog(*functions, report);
}

void ExportCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("REPORT", m_report, "The report")->required()->check(CLI::IsMember(kReports));
    command.add_option("--by", m_by, "Columns by")->check(CLI::IsMember({"total", "month", "customer"}));
    command.add_flag("--compare", m_compare, "Add the previous period");
    command.add_option("--from", m_from, "First day")->check(kIsoDate);
    command.add_option("--through", m_through, "Last day")->check(kIsoDate);
    CLI::Option* to = command.add_option("--to", m_to, "The file to write");
    command.add_option("--sheet", m_sheet, "The worksheet")->needs(to);
    CLI::Option* replace = command.add_flag("--replace", m_replace, "Replace the sheet")->needs(to);
    CLI::Option* update = command.add_flag("--update", m_update, "Update the sheet")->needs(to);
    replace->excludes(update);
    command.add_option("--option", m_options, "An export option")->check(kOnOff)->needs(to);
    command.add_flag("--simple", m_simple, "The simple XML form")->needs(to);
}

ExitStatus ExportCommand::Run(const GlobalOptions& options)
{
    if (m_report == kTransactionDetail && (m_by != "total" || m_compare))
    {
        Say("ledgerhawk export: the transaction detail has its own columns: it takes neither --by nor --compare.");
        return kWrongUsage;
    }
    if (m_to.empty())
        return RunDialog();
    // With a file every choice is made here: what the module tells the user goes to standard error, unless a
    // script of answers takes it.
    std::optional<CommandLineAnswers> answers;
    if (options.answers.empty())
        answers.emplace();
    const std::filesystem::path file = m_to;
    const std::string extension = Extension(file);
    const bool workbook = IsWorkbook(extension);
    if (!workbook && extension != ".csv" && extension != ".xaml" && extension != ".xml")
    {
        Say("ledgerhawk export: \"" + m_to + "\" is not a .xlsx, .csv, .xaml or .xml file.");
        return kWrongUsage;
    }
    if (!workbook && (!m_sheet.empty() || m_replace || m_update || !m_options.empty()))
    {
        Say("ledgerhawk export: --sheet, --replace, --update and --option are for workbooks.");
        return kWrongUsage;
    }
    if (m_simple && extension != ".xml")
    {
        Say("ledgerhawk export: --simple is for .xml files.");
        return kWrongUsage;
    }
    const Reports::ReportRequest request = {*Reports::KindFromName(m_report), *Reports::ColumnsByFromName(m_by),
                                            m_compare, DateOrNone(m_from), DateOrNone(m_through)};
    const auto company = Company::Open(m_company);
    const Session session(*company);
    Reports::DrawnReport report(Reports::BuildReport(*company, request), request);
    if (extension == ".csv")
        return ExportCsv(report, file);
    const LoadedModule module;
    const std::unique_ptr<LHOXIntg_FunctionsInterface> functions = ModuleFunctions();
    if (!functions)
    {
        Say("ledgerhawk export: the module offers no functions.");
        return kFailed;
    }
    if (extension == ".xaml")
        return ExportXaml(*functions, report, file);
    if (extension == ".xml")
        return ExportXml(*functions, report, file, m_simple);
    if (m_update && !std::filesystem::is_regular_file(file))
    {
        Say("ledgerhawk export: there is no workbook " + m_to + " to update.");
        return kFailed;
    }
    const std::optional<UpdateConfirmation> confirmed =
        m_update || m_replace ? std::make_optional<UpdateConfirmation>(m_replace) : std::nullopt;
    return ExportWorkbook(*functions, report, {file, m_sheet, m_replace, m_update, m_options});
}

} // namespace Host::Cli
