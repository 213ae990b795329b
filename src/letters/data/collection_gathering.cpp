#include "src/letters/data/collection_gathering.h"

#include <array>
#include <limits>
#include <optional>

namespace
{

struct OverdueRange
{
    std::int32_t latestDaysBack;
    std::optional<std::int32_t> earliestDaysBack;
    const char* text;
};

constexpr std::array<OverdueRange, 7> kRanges{{
    {1, 30, "1 to 30 days"},
    {31, 60, "31 to 60 days"},
    {61, 90, "61 to 90 days"},
    {1, std::nullopt, "1 day or more"},
    {31, std::nullopt, "31 days or more"},
    {61, std::nullopt, "61 days or more"},
    {91, std::nullopt, "91 days or more"},
}};

const OverdueRange* RangeOf(std::int32_t range)
{
    return range >= 1 && static_cast<std::size_t>(range) <= kRanges.size()
               ? &kRanges[static_cast<std::size_t>(range - 1)]
               : nullptr;
}

constexpr DateType32 kHighestDate = std::numeric_limits<DateType32>::max();

} // namespace

CollectionGathering::CollectionGathering(const CollectionNames& names, CollectionCriteria criteria)
    : m_names(names), m_criteria(criteria)
{
}

const char* CollectionGathering::OverdueRangeText(std::int32_t range)
{
    const OverdueRange* row = RangeOf(range);
    return row ? row->text : "";
}

bool CollectionGathering::FilterTxnForCollectionInfo(const HostLetters::OpenTransactionData& target,
                                                     const HostLetters::TransactionData* transaction)
{
    if (m_criteria.date == 0)
        return false;
    const std::int32_t recipient = m_criteria.letterPer == LetterPer::Customer
                                       ? CWLCustCollectInfo::TopCustomer(m_names, target.name)
                                       : target.name;
    auto& slot = m_records[recipient];
    if (!slot)
    {
        slot = std::make_unique<CWLCustCollectInfo>();
        if (const auto name = m_names.Name(recipient))
            slot->m_currencyCode = name->currency;
    }
    if (target.targetType != HostLetters::kChargeTarget)
    {
        slot->m_unapplied = true;
        return false;
    }
    const DateType32 dueDate = target.dueDate ? *target.dueDate : (target.usesBilledDate ? kHighestDate : target.date);
    // Per customer the status is the customer's: an inactive job of an active customer still has its invoices
    // listed, and an inactive customer's jobs don't.
    if (!m_criteria.forTransaction && (!PassesStatus(recipient) || !PassesRange(dueDate)))
        return false;
    CWLInvoiceData row;
    row.number = transaction ? transaction->number : target.number;
    row.date = transaction ? transaction->date : target.date;
    row.dueDate = dueDate;
    row.amountCents = target.amountCents;
    row.balanceCents = target.balanceCents;
    slot->AddOverdueInvoiceData(m_names, target.name, row);
    return true;
}

void CollectionGathering::Gather(const std::vector<HostLetters::OpenTransactionData>& open)
{
    FreeCollectionInfo();
    for (const HostLetters::OpenTransactionData& target : open)
        FilterTxnForCollectionInfo(target);
}

bool CollectionGathering::IsListed(std::int32_t record, const CWLCustCollectInfo& info) const
{
    if (info.m_overdueTotalCents == 0 || info.m_invoiceCount < 1)
        return false;
    const auto name = m_names.Name(record);
    return name && name->kind == HostLetters::NameKind::Customer;
}

std::vector<CollectionRecipient> CollectionGathering::Recipients() const
{
    std::vector<CollectionRecipient> recipients;
    for (const auto& [record, info] : m_records)
        if (IsListed(record, *info))
            recipients.push_back({record, info->m_overdueTotalCents});
    return recipients;
}

bool CollectionGathering::ListedRecipientHasUnapplied() const
{
    for (const auto& [record, info] : m_records)
        if (info->m_unapplied && IsListed(record, *info))
            return true;
    return false;
}

CWLCustCollectInfo* CollectionGathering::Record(std::int32_t record) const
{
    const auto found = m_records.find(record);
    return found == m_records.end() ? nullptr : found->second.get();
}

bool CollectionGathering::PassesStatus(std::int32_t name) const
{
    if (m_criteria.status == NameStatus::All)
        return true;
    const auto found = m_names.Name(name);
    const bool inactive = found && found->inactive;
    return m_criteria.status == NameStatus::ActiveOnly ? !inactive : inactive;
}

bool CollectionGathering::PassesRange(DateType32 dueDate) const
{
    const OverdueRange* range = RangeOf(m_criteria.overdueRange);
    if (!range)
        return false;
    if (dueDate > m_criteria.date - range->latestDaysBack)
        return false;
    return !range->earliestDaysBack || dueDate >= m_criteria.date - *range->earliestDaysBack;
}
