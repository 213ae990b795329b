#include "include/host/model/transactions.h"

#include "host/company/values/date.h"

CTransaction::~CTransaction() = default;

CSalesTransaction::CSalesTransaction(HostLetters::TransactionData data, HostLetters::OpenTransactionData target)
    : m_data(std::move(data)), m_target(std::move(target))
{
}

std::unique_ptr<CSalesTransaction> CSalesTransaction::Open(HostLetters::TransactionKind kind, const std::string& number)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (!source)
        return nullptr;
    std::optional<HostLetters::TransactionData> data = source->FindTransaction(kind, number);
    if (!data)
        return nullptr;
    // An invoice that is still open charges what is left of it; a paid one and an estimate charge their amount.
    HostLetters::OpenTransactionData target;
    target.number = data->number;
    target.date = data->date;
    target.dueDate = data->dueDate;
    target.name = data->name;
    target.amountCents = data->amountCents;
    target.balanceCents = kind == HostLetters::TransactionKind::Invoice ? 0 : data->amountCents;
    if (kind == HostLetters::TransactionKind::Invoice && data->name != HostLetters::kNoRecord)
        for (const HostLetters::OpenTransactionData& open :
             source->OpenCustomerTransactions(Host::Date::Today().DaysSinceEpoch()))
            if (open.targetType == HostLetters::kChargeTarget && open.number == data->number && open.name == data->name)
                target = open;
    return std::make_unique<CSalesTransaction>(std::move(*data), std::move(target));
}
