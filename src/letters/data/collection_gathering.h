#pragma once

// Gathers the figures of collection letters from the open transactions of customers and jobs: one record per
// recipient (customer or job, as the letters go) with its overdue invoices, filtered by name status and by how long
// the invoices are overdue.

#include "src/letters/data/collection_info.h"

#include <map>
#include <memory>
#include <vector>

enum class LetterPer : std::int32_t
{
    Customer = 1,
    Job = 2,
};

enum class NameStatus : std::int32_t
{
    All = 0,
    ActiveOnly = 1,
    InactiveOnly = 2,
};

struct CollectionCriteria
{
    DateType32 date = 0; ///< the day the letters are written; invoices due before it are overdue
    LetterPer letterPer = LetterPer::Customer;
    NameStatus status = NameStatus::ActiveOnly;
    std::int32_t overdueRange = 4; ///< 1 to 7, as the overdue-range texts list them
    bool forTransaction = false;   ///< an invoice or estimate letter: neither status nor range applies
};

/// One recipient of the review list.
struct CollectionRecipient
{
    std::int32_t record = HostLetters::kNoRecord;
    std::int64_t overdueCents = 0;
};

class CollectionGathering
{
public:
    CollectionGathering(const CollectionNames& names, CollectionCriteria criteria);

    /// True when the transaction became a row of its recipient's record.
    bool FilterTxnForCollectionInfo(const HostLetters::OpenTransactionData& target,
                                    const HostLetters::TransactionData* transaction = nullptr);
    /// Runs every open transaction through the filter.
    void Gather(const std::vector<HostLetters::OpenTransactionData>& open);

    /// The recipients with an overdue total, in record order. A record that is no customer or job is skipped.
    std::vector<CollectionRecipient> Recipients() const;
    /// True when a listed recipient also has payments or credits not applied.
    bool ListedRecipientHasUnapplied() const;

    CWLCustCollectInfo* Record(std::int32_t record) const;
    void FreeCollectionInfo() { m_records.clear(); }

    /// The range text of a letter, "1 to 30 days" and so on; empty outside 1 to 7.
    static const char* OverdueRangeText(std::int32_t range);

private:
    bool IsListed(std::int32_t record, const CWLCustCollectInfo& info) const;
    bool PassesStatus(std::int32_t name) const;
    bool PassesRange(DateType32 dueDate) const;

    const CollectionNames& m_names;
    CollectionCriteria m_criteria;
    std::map<std::int32_t, std::unique_ptr<CWLCustCollectInfo>> m_records;
};
