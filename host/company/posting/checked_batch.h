#pragma once

#include "host/company/company.h"
#include "host/company/posting/directory.h"

#include <vector>

namespace Host::Posting
{

/// A line whose account, name and item are known.
struct CheckedLine
{
    std::int64_t account;
    AccountType accountType;
    std::optional<std::int64_t> name;
    std::optional<std::int64_t> item;
};

struct CheckedTransaction
{
    std::optional<std::int64_t> name;
    std::optional<NameKind> nameKind;
    std::vector<CheckedLine> lines;
};

/// Checks every transaction of a batch against the lists and the rules of its type. Fills in each record's name,
/// amount and due date. Throws PostingError with every problem found.
std::vector<CheckedTransaction> CheckBatch(Sqlite::Database& database, std::vector<TransactionRecord>& batch);

} // namespace Host::Posting
