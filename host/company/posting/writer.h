#pragma once

#include "host/company/posting/checked_batch.h"

namespace Host::Posting
{

/// Writes a checked batch inside the caller's transaction, and lets each payment settle what its name owes.
void WriteBatch(Sqlite::Database& database, std::vector<TransactionRecord>& batch,
                const std::vector<CheckedTransaction>& checked);

} // namespace Host::Posting
