/*
 * Keeps write locks on records as rows of the open company file, each with the user, the process
 * and a count of grants. Taking a lock reads the row first, then refuses, counts up or writes a
 * new row, all in one transaction. Releasing undoes one grant of this process, so a caller pairs
 * each granted lock with one release.
 */
#include "include/host/settings/record_lock.h"

#include "host/company/sqlite/database.h"
#include "host/settings/process_alive.h"
#include "host/settings/session.h"

#include <unistd.h>

bool AcquireRecordWriteLock(LockedList list, std::int32_t record, LockReturnInfoType& holder)
{
    const Host::Session* session = Host::Session::Current();
    // Without an open session the lock is granted and no row is written; the release returns early
    // in the same case.
    if (!session)
        return true;
    Host::Sqlite::Database& database = session->OpenCompany().Database();
    Host::Sqlite::Transaction transaction(database);
    Host::Sqlite::Statement held(database, "SELECT user_id, process FROM record_locks WHERE list = ?1 AND record = ?2");
    held.Bind(1, static_cast<std::int64_t>(list)).Bind(2, std::int64_t{record});
    const bool found = held.Step();
    const std::int64_t process = found ? held.Integer(1) : 0;
    const std::int64_t user = found ? held.Integer(0) : 0;
    held.Reset();
    // A process never blocks itself: a second grant to it raises the count from 1 to 2.
    const bool ours = found && process == getpid();
    // A row whose process has ended doesn't block: it falls through to the replacing insert, which
    // starts again at count 1.
    if (found && !ours && Host::IsRunning(process))
    {
        // Filled only on refusal; after a grant the caller's holder is as it was.
        holder = {static_cast<std::int32_t>(user), static_cast<std::int32_t>(process), record};
        return false;
    }
    Host::Sqlite::Statement claim(database,
                                  ours ? "UPDATE record_locks SET count = count + 1 WHERE list = ?1 AND record = ?2"
                                       : "INSERT OR REPLACE INTO record_locks (list, record, user_id, process, count)"
                                         " VALUES (?1, ?2, ?3, ?4, 1)");
    claim.Bind(1, static_cast<std::int64_t>(list)).Bind(2, std::int64_t{record});
    // The UPDATE has no ?3 or ?4, so these are bound for the insert alone.
    if (!ours)
        claim.Bind(3, session->User().id).Bind(4, std::int64_t{getpid()});
    claim.Run();
    transaction.Commit();
    return true;
}

void ReleaseRecordWriteLock(LockedList list, std::int32_t record)
{
    const Host::Session* session = Host::Session::Current();
    if (!session)
        return;
    Host::Sqlite::Database& database = session->OpenCompany().Database();
    Host::Sqlite::Transaction transaction(database);
    // The last grant takes the row with it; an earlier one counts down.
    for (const char* sql :
         {"DELETE FROM record_locks WHERE list = ?1 AND record = ?2 AND process = ?3 AND count = 1",
          "UPDATE record_locks SET count = count - 1 WHERE list = ?1 AND record = ?2 AND process = ?3"})
    {
        // The order matters. At count 2 the DELETE matches nothing and the UPDATE leaves 1; the
        // other way round, the UPDATE would make 1 and the DELETE would then drop a lock that is
        // still held once.
        Host::Sqlite::Statement release(database, sql);
        release.Bind(1, static_cast<std::int64_t>(list)).Bind(2, std::int64_t{record}).Bind(3, std::int64_t{getpid()});
        release.Run();
    }
    transaction.Commit();
}
