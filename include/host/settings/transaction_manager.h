#pragma once

// Transactions of the open company file that the host's callers group their changes in. What an ended transaction
// holds stays written if a later one fails or the program is killed; what an open one holds is undone.

#include <cstdint>

class TransactionManager
{
public:
    static constexpr std::int32_t kDone = 0;
    static constexpr std::int32_t kNoCompanyFile = 1;
    static constexpr std::int32_t kRefused = 2; ///< one is open already, or none is, or the file refused

    /// Opens a transaction: kDone when it is open.
    static std::int32_t BeginTransaction();
    /// Writes the open transaction: kDone when it was written.
    static std::int32_t EndTransaction();
};
