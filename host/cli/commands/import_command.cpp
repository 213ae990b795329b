#include "host/cli/commands/import_command.h"

#include "host/cli/module/command_line_front_end.h"
#include "host/cli/module/loaded_module.h"
#include "host/cli/module/open_company_condition.h"
#include "host/cli/output.h"
#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"

#include <optional>
#include <system_error>

namespace Host::Cli
{
namespace
{

constexpr const char* kImportCommand = "lhw:import_excel";
/// What the module's command answers when the import ran but some rows had errors.
constexpr LONG kSomeRowsHadErrors = 3;
/// The log of rows that could not be imported lies beside the data file unless --log names one.
constexpr const char* kLogSuffix = "-Errors.csv";

const std::vector<std::string> kLists = {"customers", "vendors", "items", "accounts", "vendor-items"};

/// Tells whether a run wrote the file: it is new, or changed since.
class WriteWatch
{
public:
    explicit WriteWatch(std::filesystem::path file) : m_file(std::move(file)) { m_before = Stamp(); }
    bool Written() const
    {
        const auto now = Stamp();
        return now && (!m_before || *now != *m_before);
    }

private:
    std::optional<std::filesystem::file_time_type> Stamp() const
    {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(m_file, error);
        return error ? std::nullopt : std::optional(time);
    }

    std::filesystem::path m_file;
    std::optional<std::filesystem::file_time_type> m_before;
};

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
    // With a list and a file every choice is made here; a script of answers still takes precedence.
    std::optional<CommandLineAnswers> answers;
    if (!m_file.empty() && options.answers.empty())
        answers.emplace();
    const auto company = Company::Open(m_company);
    const Session session(*company);
    const OpenCompanyCondition companyIsOpen;
    const LoadedModule module;
    CArguments arguments;
    std::filesystem::path log = m_log;
    if (!m_file.empty())
    {
        if (log.empty())
            log = m_file.parent_path() / (m_file.stem().string() + kLogSuffix);
        arguments.PutString("type", m_list.c_str());
        arguments.PutString("file", m_file.c_str());
        arguments.PutString("log", log.c_str());
        const std::pair<const char*, const std::string*> choices[] = {
            {"sheet", &m_sheet}, {"mapping", &m_mapping}, {"duplicates", &m_duplicates}, {"errors", &m_errors}};
        for (const auto& [name, value] : choices)
            if (!value->empty())
                arguments.PutString(name, value->c_str());
    }
    const WriteWatch logWatch(log);
    const CommandResult result = ExecuteCommand(CCommandAndArgs(kImportCommand, arguments));
    if (result.outcome != CommandOutcome::Ran)
    {
        Say("ledgerhawk import: the import can't run now.");
        return kFailed;
    }
    HostCommands::RunDelayedCommands();
    if (!log.empty() && logWatch.Written())
        ReportWritten(log);
    if (result.value == kSomeRowsHadErrors)
        return kRowsHadErrors;
    if (FAILED(result.value))
    {
        if (result.value == E_NOTIMPL)
            Say("ledgerhawk import: the import centre is not built yet; name a list and a file.");
        return kFailed;
    }
    return kDone;
}

} // namespace Host::Cli
