#include "host/cli/commands/import_command.h"

#include "host/cli/commands/import_answers.h"
#include "host/cli/commands/import_outcome.h"
#include "host/cli/module/loaded_module.h"
#include "host/cli/module/open_company_condition.h"
#include "host/cli/output.h"
#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Host::Cli
{
namespace
{

constexpr const char* kImportCommand = "lhw:import_excel";
/// The name of the mapping made from the file's headings, followed by the process id so that it is new.
constexpr const char* kHeadingsMapping = "Column headings of run ";
/// The log of rows that could not be imported lies beside the data file unless --log names one.
constexpr const char* kLogSuffix = "-Errors.csv";

const std::vector<std::string> kLists = {"customers", "vendors", "items", "accounts", "vendor-items"};

} // namespace

void ImportCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    CLI::Option* list = command.add_option("LIST", m_list, "The list")->check(CLI::IsMember(kLists));
    CLI::Option* file = command.add_option("FILE", m_file, "The file to import")->needs(list);
    list->needs(file);
    command.add_option("--sheet", m_sheet, "The worksheet")->needs(file);
    command.add_option("--mapping", m_mapping, "The mapping")->needs(file);
    command.add_option("--duplicates", m_duplicates, "Existing records")
        ->check(CLI::IsMember({"keep", "replace", "replace-with-blanks"}))
        ->needs(file);
    command.add_option("--errors", m_errors, "Rows with errors")->check(CLI::IsMember({"import", "skip"}))->needs(file);
    command.add_option("--log", m_log, "The error log")->needs(file);
}

ExitStatus ImportCommand::Run(const GlobalOptions& options)
{
    const auto company = Company::Open(m_company);
    const Session session(*company);
    const OpenCompanyCondition companyIsOpen;
    const LoadedModule module;
    CArguments arguments;
    // Without a list and a file the centre opens with the link to the advanced dialog, for a person or a script.
    arguments.PutString("showAdvancedImport", "1");
    std::filesystem::path log = m_log;
    std::optional<ImportAnswers> answers;
    if (!m_file.empty())
    {
        if (log.empty())
            log = m_file.parent_path() / (m_file.stem().string() + kLogSuffix);
        const auto list = std::find(kLists.begin(), kLists.end(), m_list);
        arguments.PutString("importType", std::to_string(list - kLists.begin() + 1).c_str());
        std::string mapping = m_mapping;
        // A script of answers, when there is one, chooses the mapping itself.
        if (mapping.empty() && options.answers.empty())
        {
            // A mapping made from the file's headings, for this run: the dialogs choose it like any other.
            mapping = kHeadingsMapping + std::to_string(getpid());
            arguments.PutString("headingsMapping", mapping.c_str());
            arguments.PutString("headingsFile", m_file.c_str());
            if (!m_sheet.empty())
                arguments.PutString("headingsSheet", m_sheet.c_str());
        }
        // A script of answers, when there is one, answers the dialogs in place of the command line.
        if (options.answers.empty())
            answers.emplace(ImportChoices{m_file, m_sheet, mapping, m_duplicates.empty() ? "keep" : m_duplicates,
                                          m_errors.empty() ? "import" : m_errors, log});
    }
    const FileWriteWatch logWatch(log);
    // Above whatever answers the windows: a person, a script of answers, or the choices of the command line.
    const ImportOutcomeWatch outcome;
    const CommandResult result = ExecuteCommand(CCommandAndArgs(kImportCommand, arguments));
    if (result.outcome != CommandOutcome::Ran)
    {
        Say("ledgerhawk import: the import can't run now.");
        return kFailed;
    }
    HostCommands::RunDelayedCommands();
    if (!log.empty() && logWatch.Written())
        ReportWritten(log);
    // Files saved where a person or a script said, such as the error log or a mapping file, are told as well.
    for (const FileWriteWatch& saved : outcome.SaveTargets())
        if (saved.File() != log && saved.Written())
            ReportWritten(saved.File());
    if (FAILED(result.value))
        return kFailed;
    if (answers && answers->Failed())
        return kFailed;
    return outcome.RowsHadErrors() ? kRowsHadErrors : kDone;
}

} // namespace Host::Cli
