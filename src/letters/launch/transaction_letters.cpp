// The letter for the invoice or estimate that the host has open: one recipient, the customer or job of the
// transaction, with the transaction's own figures.

#include "include/host/model/transactions.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/util/ops.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_targets.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/launch/letter_rights.h"
#include "src/letters/launch/letters_launch.h"
#include "src/letters/wizard/write_letter_wizard.h"
#include "src/letters/word_session.h"

namespace
{

constexpr SHORT kInvoiceWithoutName = 42;
constexpr SHORT kEstimateWithoutName = 43;

/// Whether the record is a customer or job of the open company file.
bool IsCustomerOrJob(std::int32_t record)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    const auto name = source && record != HostLetters::kNoRecord ? source->Name(record) : std::nullopt;
    return name && name->kind == HostLetters::NameKind::Customer;
}

} // namespace

void CWizWriteLetter::InitWizardData(CTransaction* transaction, std::int16_t kind, std::int16_t message)
{
    CFeatureLock lock;
    if (!CanUserWriteLetterKind(kind) || !AcquireLettersLock(lock) || !CheckLettersInstallation() ||
        !SetupWizardData(WizardForm::TransactionLetter))
        return;
    const auto* sales = dynamic_cast<const CSalesTransaction*>(transaction);
    if (!Util::Ops::Verify(sales != nullptr, "pSalesTrans != NULL"))
        return;
    m_data->letterKind = kind;
    m_data->templateRow = LoadTemplateRowPref();
    // The filter below takes any name, even none at all: a transaction without a customer or job is refused here.
    const std::int32_t name = sales->GetNameRecord();
    if (!IsCustomerOrJob(name))
    {
        MSIntgError(message);
        return;
    }
    m_nameList.AddName(name, kMarkAdded);
    ResetGathering();
    CollectionCriteria criteria;
    criteria.date = m_date;
    criteria.letterPer = LetterPer::Job;
    criteria.forTransaction = true;
    m_gathering = std::make_unique<CollectionGathering>(*m_names, criteria);
    if (!m_gathering->FilterTxnForCollectionInfo(sales->GetTargetByIndex0(), &sales->Data()))
    {
        MSIntgError(message);
        return;
    }
    std::int32_t record = HostLetters::kNoRecord;
    CWLCustCollectInfo* collection = nullptr;
    GetNextMarkedName(0, record, collection);
    if (!Util::Ops::Verify(collection != nullptr, "pCustCollectInfo != NULL"))
        return;
    collection->m_transaction = sales->Data();
    RunWriteLettersWizard(*this, WizardForm::TransactionLetter);
    EndWordSession();
}

void RunInvoiceLetterWizard(CTransaction* transaction)
{
    CWizWriteLetter wizard;
    wizard.InitWizardData(transaction, kKindInvoice, kInvoiceWithoutName);
}

void RunEstimateLetterWizard(CTransaction* transaction)
{
    CWizWriteLetter wizard;
    wizard.InitWizardData(transaction, kKindEstimate, kEstimateWithoutName);
}
