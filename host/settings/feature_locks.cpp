#include "host/settings/feature_locks.h"

#include "host/company/sqlite/database.h"
#include "host/settings/process_alive.h"
#include "host/settings/session.h"

#include <map>
#include <mutex>
#include <unistd.h>

namespace Host
{
namespace
{

struct Grant
{
    HINSTANCE owner;
    int count;
};

struct Registry
{
    std::mutex mutex;
    std::map<std::int32_t, Grant> grants;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::int32_t CurrentUser()
{
    const Session* session = Session::Current();
    return session ? static_cast<std::int32_t>(session->User().id) : 0;
}

// Claims the lock in the company file, unless another running program holds it.
std::optional<LockReturnInfoType> ClaimInFile(std::int32_t lock)
{
    const Session* session = Session::Current();
    if (!session)
        return std::nullopt;
    Sqlite::Database& database = session->OpenCompany().Database();
    Sqlite::Transaction transaction(database);
    Sqlite::Statement holder(database, "SELECT user_id, process FROM feature_locks WHERE lock = ?1");
    holder.Bind(1, std::int64_t{lock});
    if (holder.Step() && holder.Integer(1) != getpid() && IsRunning(holder.Integer(1)))
        return LockReturnInfoType{static_cast<std::int32_t>(holder.Integer(0)),
                                  static_cast<std::int32_t>(holder.Integer(1)), lock};
    holder.Reset();
    Sqlite::Statement claim(
        database, "INSERT OR REPLACE INTO feature_locks (lock, user_id, process, count) VALUES (?1, ?2, ?3, 1)");
    claim.Bind(1, std::int64_t{lock}).Bind(2, std::int64_t{CurrentUser()}).Bind(3, std::int64_t{getpid()});
    claim.Run();
    transaction.Commit();
    return std::nullopt;
}

void FreeInFile(std::int32_t lock)
{
    const Session* session = Session::Current();
    if (!session)
        return;
    Sqlite::Statement free(session->OpenCompany().Database(),
                           "DELETE FROM feature_locks WHERE lock = ?1 AND process = ?2");
    free.Bind(1, std::int64_t{lock}).Bind(2, std::int64_t{getpid()});
    free.Run();
}

} // namespace

FeatureLocks& FeatureLocks::Instance()
{
    static FeatureLocks locks;
    return locks;
}

std::optional<LockReturnInfoType> FeatureLocks::Acquire(std::int32_t lock, HINSTANCE owner)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.mutex);
    if (const auto held = registry.grants.find(lock); held != registry.grants.end())
    {
        if (held->second.owner != owner)
            return LockReturnInfoType{CurrentUser(), static_cast<std::int32_t>(getpid()), lock};
        ++held->second.count;
        return std::nullopt;
    }
    if (std::optional<LockReturnInfoType> holder = ClaimInFile(lock))
        return holder;
    registry.grants.emplace(lock, Grant{owner, 1});
    return std::nullopt;
}

void FeatureLocks::Release(std::int32_t lock)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.mutex);
    const auto held = registry.grants.find(lock);
    if (held == registry.grants.end() || --held->second.count > 0)
        return;
    registry.grants.erase(held);
    FreeInFile(lock);
}

} // namespace Host

CLockBase::~CLockBase()
{
    Unlock();
}

void CLockBase::Unlock()
{
    if (!m_granted)
        return;
    m_granted = false;
    Host::FeatureLocks::Instance().Release(m_lock);
}

bool CFeatureLock::AcquireLock(LockReturnInfoType& holder, HINSTANCE owner, std::int32_t lock, std::int32_t)
{
    // One object holds one grant: asking again for what it holds changes nothing.
    if (m_granted && m_lock == lock && m_owner == owner)
        return true;
    Unlock();
    if (const std::optional<LockReturnInfoType> refused = Host::FeatureLocks::Instance().Acquire(lock, owner))
    {
        holder = *refused;
        return false;
    }
    m_granted = true;
    m_lock = lock;
    m_owner = owner;
    return true;
}
