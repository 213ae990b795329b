#pragma once

// The host application as the business objects see it, and the transactions that group their saves.

#include "include/host/util/status.h"

#include <cstdint>
#include <memory>

namespace Brov
{

class LHApplication
{
public:
    /// The application; null without an open company file.
    static LHApplication* GetInstance();
    /// Checks that the current user may work in the open company file.
    Util::Status RunSessionAsCurrentUser();
};

} // namespace Brov

/// Groups saves into one transaction of the company file: a killed program loses only the open one.
class TransactionManager
{
public:
    /// 0 when a transaction is now open; non-zero when none could be begun (one is open already, or no company).
    static std::int32_t BeginTransaction();
    /// Commits the open transaction; 0 on success. A failed commit leaves nothing of the transaction stored.
    static std::int32_t EndTransaction();
    /// Drops the open transaction, if any.
    static void AbortTransaction();
};

/// The largest number of elements a list may hold: the company preference "LIST_LIMIT", 1,000,000 when unset.
std::int64_t ListLimit();

/// Groups writes to the company file: unless Commit is called, none of them stays. Inside an open transaction it
/// is a part of it that is undone alone.
class WriteGroup
{
public:
    WriteGroup();
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

    /// False when there is no company or the commit failed; nothing of the group is then stored.
    bool Commit();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
