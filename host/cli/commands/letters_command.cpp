/*
 * Writes letters for a company, either through the module's own windows or, given a kind and a
 * template, by driving the same wizard unattended. Run refuses bad arguments and absent templates
 * first, then opens the session and module and takes one of two routes: the write-letters command
 * or a call on the module's functions interface. Success is judged by results, not by what the
 * module returns: the saved-letters folder is listed before and after, and documents that are only
 * shown are handed over separately. Both listings must stay on either side of the module's work,
 * delayed commands included.
 */
#include "host/cli/commands/letters_command.h"

#include "host/cli/letters/letter_wizard_driver.h"
#include "host/cli/module/loaded_module.h"
#include "host/cli/module/module_functions.h"
#include "host/cli/module/open_company_condition.h"
#include "host/cli/output.h"
#include "host/commands/registry.h"
#include "host/company/company.h"
#include "host/forms/model/host_messages.h"
#include "host/settings/session.h"
#include "include/host/commands/execute.h"
#include "include/host/model/transactions.h"
#include "include/host/module/functions_interface.h"
#include "office/word/application.h"
#include "office/word/hand_over.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace Host::Cli
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* kWriteLetters = "lhw:write_letters";
// The new command copies the stock templates into a folder of this same name beside the company
// file, so the two constants must stay equal.
constexpr const char* kTemplatesRoot = "Ledgerhawk Letter Templates";
constexpr const char* kSavedLetters = "Company Letters";
constexpr std::int32_t kAllNamesType = 5;
/// The host's one-time notice about letters that lack some of their values.
constexpr LONG kMissingValuesNotice = 2237;

// Decides how Run reaches the module: Command goes through ExecuteCommand, the other three through
// the functions interface. Invoice and Estimate also make --number compulsory and change what
// counts as success.
enum class Road
{
    Command,  ///< the write-letters command with the kind's type
    AllNames, ///< the module's letters for a type, from no name
    Invoice,  ///< the module's letter for an open invoice
    Estimate, ///< the module's letter for an open estimate
};

struct Kind
{
    const char* word;
    Road road;
    // Sent as the command's "type" argument on Road::Command only; "customer", for example, sends
    // "1".
    int type;
    const char* folder;
    const char* handedOver; ///< what a letter that is only shown is called
};

// KindWords feeds the check on KIND from this table, so a new row is accepted on the command line
// at once and needs a road that Run handles.
const Kind kKinds[] = {
    {"collection", Road::Command, 0, "Collection Letters", "Collection letters"},
    {"customer", Road::Command, 1, "Customer Letters", "Customer letters"},
    {"vendor", Road::Command, 2, "Vendor Letters", "Vendor letters"},
    {"employee", Road::Command, 3, "Employee Letters", "Employee letters"},
    {"other", Road::Command, 4, "Other Names Letters", "Letters to other names"},
    {"all", Road::AllNames, kAllNamesType, "All Names Letters", "Letters to all names"},
    {"invoice", Road::Invoice, 6, "Invoice Letters", "Invoice letter"},
    {"estimate", Road::Estimate, 7, "Estimate Letters", "Estimate letter"},
};

std::vector<std::string> KindWords()
{
    std::vector<std::string> words;
    for (const Kind& kind : kKinds)
        words.emplace_back(kind.word);
    return words;
}

const Kind* FindKind(const std::string& word)
{
    for (const Kind& kind : kKinds)
        if (word == kind.word)
            return &kind;
    return nullptr;
}

std::set<fs::path> FilesIn(const fs::path& folder)
{
    // A folder that does not exist yet gives an empty set instead of an exception, so on a
    // company's first run every saved letter counts as new. Subfolders are not entered.
    std::set<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.insert(entry.path());
    return files;
}

bool HasTemplate(const fs::path& folder, const std::string& name)
{
    // Compares the name without its last extension, so "Thanks" matches "Thanks.docx" but not
    // "Thanks.v2.docx", whose stem is "Thanks.v2".
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().stem().string() == name)
            return true;
    return false;
}

void Fail(const std::string& message)
{
    // Throwing instead of returning a status lets helpers and nested branches leave Run at once,
    // while its locals still release the module, session and company in reverse order.
    throw std::runtime_error("ledgerhawk letters: " + message);
}

/// The add-in keeps its notice about missing values for the user who sees the letters; nobody saw them open here.
void TellKeptNotice()
{
    // The exchange clears the flag as it reads it, so a notice kept by an application is told once
    // and not again on a later call.
    for (WordServer::Application* application : WordServer::Application::Running())
        if (std::exchange(application->AddIn().noticeShown, false))
            Say("ledgerhawk letters: " + Forms::HostMessage(Forms::MessageKind::OneTime, kMissingValuesNotice).text);
}

} // namespace

void LettersCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    CLI::Option* kind = command.add_option("KIND", m_kind, "The letters")->check(CLI::IsMember(KindWords()));
    CLI::Option* letterTemplate =
        command.add_option("--template", m_template, "The template, without its extension")->needs(kind);
    // Together with the line above, this makes KIND and --template require each other, so Run can
    // take a kind to mean that a template was named too.
    kind->needs(letterTemplate);
    command.add_option("--number", m_number, "The invoice or estimate")->needs(kind);
}

ExitStatus LettersCommand::Run(const GlobalOptions& options)
{
    const Kind* kind = m_kind.empty() ? nullptr : FindKind(m_kind);
    const bool forTransaction = kind && (kind->road == Road::Invoice || kind->road == Road::Estimate);
    // True when exactly one of the two holds: an invoice without a number (true, false) and a
    // customer with number 12 (false, true) are both refused, while an invoice with number 12
    // passes.
    if (kind && forTransaction != !m_number.empty())
    {
        Say(forTransaction ? "ledgerhawk letters: name the " + m_kind + " with --number."
                           : "ledgerhawk letters: --number is for invoice and estimate letters.");
        return kWrongUsage;
    }
    const auto company = Company::Open(m_company);
    const fs::path folder = company->File().parent_path();
    if (kind)
    {
        // A mistyped template is caught here, before the module is loaded or a window can open.
        const fs::path templates = folder / kTemplatesRoot / kind->folder;
        std::error_code error;
        if (!fs::is_directory(templates, error))
            Fail("there is no folder of " + m_kind + " letter templates, \"" + templates.string() + "\".");
        if (!HasTemplate(templates, m_template))
            Fail("there is no template \"" + m_template + "\" in \"" + templates.string() + "\".");
    }
    const Session session(*company);
    const OpenCompanyCondition companyIsOpen;
    const LoadedModule module;
    const fs::path saved = folder / kSavedLetters;
    // Must be taken before the module runs. The later comparison is by path alone, not by time or
    // content.
    const std::set<fs::path> before = FilesIn(saved);

    // A script of answers takes precedence over the driver, as it does for every command.
    LetterWizardDriver driver(m_template);
    // Engaged only for a kind without a script of answers. It is declared after the driver it
    // refers to, so the driver outlives it even when Fail throws.
    std::optional<DrivenLetters> driven;
    if (kind && options.answers.empty())
        driven.emplace(driver);
    if (!kind || kind->road == Road::Command)
    {
        // Without a kind the argument list stays empty, which leaves the choice of letters to the
        // person at the windows.
        CArguments arguments;
        if (kind)
            arguments.PutString("type", std::to_string(kind->type).c_str());
        if (ExecuteCommand(CCommandAndArgs(kWriteLetters, arguments)).outcome != CommandOutcome::Ran)
            Fail("the letters can't be written now.");
        HostCommands::RunDelayedCommands();
    }
    else
    {
        const std::unique_ptr<LHOXIntg_FunctionsInterface> functions = ModuleFunctions();
        if (!functions)
            Fail("the module offers no functions.");
        if (kind->road == Road::AllNames)
            functions->RunWriteLettersForType(nullptr, kAllNamesType);
        else
        {
            const auto transactionKind = kind->road == Road::Invoice ? HostLetters::TransactionKind::Invoice
                                                                     : HostLetters::TransactionKind::Estimate;
            // Run keeps ownership and lends the wizard a raw pointer. The transaction is released
            // at the end of this block, before the delayed commands run.
            const std::unique_ptr<CSalesTransaction> transaction = CSalesTransaction::Open(transactionKind, m_number);
            if (!transaction)
                Fail("there is no " + m_kind + " \"" + m_number + "\".");
            if (kind->road == Road::Invoice)
                functions->RunInvoiceLetterWizard(transaction.get());
            else
                functions->RunEstimateLetterWizard(transaction.get());
        }
        HostCommands::RunDelayedCommands();
    }
    // Comes after the delayed commands of either route, so windows they open are still within the
    // driver's lifetime.
    driven.reset();
    TellKeptNotice();

    std::vector<fs::path> written;
    for (const fs::path& file : FilesIn(saved))
        if (!before.contains(file))
            written.push_back(file);
    // Through the windows the letters are saved; what is only shown there is the envelopes, if the user printed them.
    const std::vector<fs::path> shown =
        WordServer::HandOverShownDocuments(folder, kind ? kind->handedOver : "Envelopes");
    for (const fs::path& file : written)
        ReportWritten(file);
    for (const fs::path& file : shown)
        ReportWritten(file);
    // With no kind a person was at the windows and may close them without writing anything, so an
    // empty result is no failure.
    if (!kind)
        return kDone;
    // Letters that are kept are saved under "Company Letters"; an invoice or estimate letter is only shown.
    const bool done = forTransaction ? !shown.empty() && driver.LettersMade() : !written.empty();
    // A customer run with three new files is done even if nothing is shown; an invoice run with no
    // shown document fails even if a file was saved.
    if (!done)
    {
        Say("ledgerhawk letters: no letters were written.");
        return kFailed;
    }
    return kDone;
}

} // namespace Host::Cli
