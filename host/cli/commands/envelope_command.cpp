#include "host/cli/commands/envelope_command.h"

#include "host/cli/module/loaded_module.h"
#include "host/cli/module/module_functions.h"
#include "host/cli/module/open_company_condition.h"
#include "host/cli/output.h"
#include "host/company/company.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "host/settings/session.h"
#include "include/host/model/transactions.h"
#include "office/word/hand_over.h"

#include <stdexcept>

namespace Host::Cli
{
namespace
{

constexpr const char* kEnvelopeOptions = "1925";
constexpr const char* kHandedOver = "Envelopes";

void Fail(const std::string& message)
{
    throw std::runtime_error("ledgerhawk envelope: " + message);
}

std::unique_ptr<CSalesTransaction> OpenTransaction(const std::string& number)
{
    for (const auto kind : {HostLetters::TransactionKind::Invoice, HostLetters::TransactionKind::Estimate})
        if (auto transaction = CSalesTransaction::Open(kind, number))
            return transaction;
    return nullptr;
}

} // namespace

void EnvelopeCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("--number", m_number, "The invoice or estimate")->required();
}

ExitStatus EnvelopeCommand::Run(const GlobalOptions& options)
{
    const auto company = Company::Open(m_company);
    const Session session(*company);
    const OpenCompanyCondition companyIsOpen;
    const LoadedModule module;
    const std::unique_ptr<CSalesTransaction> transaction = OpenTransaction(m_number);
    if (!transaction)
        Fail("there is no invoice or estimate \"" + m_number + "\".");
    if (transaction->GetNameRecord() == HostLetters::kNoRecord)
        Fail("invoice or estimate \"" + m_number + "\" has no name to send it to.");
    if (options.answers.empty())
        Unattended::Install(Unattended::Answers().Dialog(kEnvelopeOptions).Then("click", {"OK"}));
    const std::unique_ptr<LHOXIntg_FunctionsInterface> functions = ModuleFunctions();
    if (!functions)
        Fail("the module offers no functions.");
    functions->PrintEnvelopeForTransactionName(transaction.get());
    const auto shown = WordServer::HandOverShownDocuments(company->File().parent_path(), kHandedOver);
    if (shown.empty())
    {
        Say("ledgerhawk envelope: no envelope was printed.");
        return kFailed;
    }
    for (const auto& file : shown)
        ReportWritten(file);
    return kDone;
}

} // namespace Host::Cli
