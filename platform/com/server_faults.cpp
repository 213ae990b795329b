/*
 * Keeps one fault record per class in a map behind a mutex and decides, call by call, whether the
 * class fails and with what. The Make functions write through Edit, which restarts the class's
 * call count and raises g_armed. BeforeCall advances that count, while DeadAnswer only reads it.
 * IsAbsent, DeadAnswer and ReportedVersion look at g_armed first and return without locking while
 * it is false. Faults of one class add up until Clear or ClearAll drops the record.
 */
#include "platform/com/server_faults.h"

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

namespace Com::Faults
{
namespace
{

struct Busy
{
    unsigned first;
    unsigned count;
    HRESULT answer;
};

struct Dead
{
    unsigned first;
    HRESULT answer;
};

struct ServerFaults
{
    unsigned calls = 0;
    bool absent = false;
    std::optional<Busy> busy;
    std::optional<Dead> dead;
    std::optional<std::string> version;
};

struct ByBytes
{
    bool operator()(const CLSID& a, const CLSID& b) const
    {
        // Data4 decides only when the three leading fields are equal, so two classes that differ
        // in a single byte keep separate records.
        return std::tie(a.Data1, a.Data2, a.Data3) < std::tie(b.Data1, b.Data2, b.Data3) ||
               (std::tie(a.Data1, a.Data2, a.Data3) == std::tie(b.Data1, b.Data2, b.Data3) &&
                std::lexicographical_compare(a.Data4, a.Data4 + 8, b.Data4, b.Data4 + 8));
    }
};

struct Table
{
    std::mutex lock;
    std::map<CLSID, ServerFaults, ByBytes> servers;
};

Table& Faults()
{
    // Built on first use, so it can be reached from the initializers of other statics.
    static Table table;
    return table;
}

std::atomic<bool> g_armed{false};

template <class Change>
void Edit(REFCLSID server, Change change)
{
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    ServerFaults& faults = table.servers[server];
    // Setting a second fault restarts the count for the faults already set too: after two calls,
    // MakeOld puts a pending MakeDead back by two.
    faults.calls = 0;
    change(faults);
    g_armed = true;
}

} // namespace

void MakeAbsent(REFCLSID server)
{
    Edit(server, [](ServerFaults& faults) { faults.absent = true; });
}

void MakeBusy(REFCLSID server, unsigned call, HRESULT answer, unsigned count)
{
    Edit(server, [&](ServerFaults& faults) { faults.busy = Busy{call, count, answer}; });
}

void MakeDead(REFCLSID server, unsigned call, HRESULT answer)
{
    Edit(server, [&](ServerFaults& faults) { faults.dead = Dead{call, answer}; });
}

void MakeOld(REFCLSID server, std::string version)
{
    Edit(server, [&](ServerFaults& faults) { faults.version = std::move(version); });
}

std::optional<std::string> ReportedVersion(REFCLSID server)
{
    if (!Armed())
        return std::nullopt;
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    const auto found = table.servers.find(server);
    return found == table.servers.end() ? std::nullopt : found->second.version;
}

void Clear(REFCLSID server)
{
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    table.servers.erase(server);
    // Other classes may still have faults, so the flag drops only with the last record.
    g_armed = !table.servers.empty();
}

void ClearAll()
{
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    table.servers.clear();
    g_armed = false;
}

bool IsAbsent(REFCLSID server)
{
    if (!Armed())
        return false;
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    const auto found = table.servers.find(server);
    return found != table.servers.end() && found->second.absent;
}

bool IsDead(REFCLSID server)
{
    return DeadAnswer(server) != S_OK;
}

HRESULT DeadAnswer(REFCLSID server)
{
    if (!Armed())
        return S_OK;
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    const auto found = table.servers.find(server);
    // Dead from call 3 on reads as alive here until BeforeCall has counted the third call.
    if (found == table.servers.end() || !found->second.dead || found->second.calls < found->second.dead->first)
        return S_OK;
    return found->second.dead->answer;
}

HRESULT BeforeCall(REFCLSID server)
{
    Table& table = Faults();
    const std::lock_guard guard(table.lock);
    const auto found = table.servers.find(server);
    if (found == table.servers.end())
        return S_OK;
    ServerFaults& faults = found->second;
    const unsigned call = ++faults.calls;
    // Death is tested before busy, so it wins where the two overlap.
    if (faults.dead && call >= faults.dead->first)
        return faults.dead->answer;
    // Subtracting first avoids overflow in first + count. With first 3 and count 2, calls 3 and 4
    // give 0 and 1 and are rejected; call 5 gives 2 and is served.
    if (faults.busy && call >= faults.busy->first && call - faults.busy->first < faults.busy->count)
        return faults.busy->answer;
    return S_OK;
}

bool Armed() noexcept
{
    // Relaxed order is enough, as the flag guards no data: the records are read under the lock.
    return g_armed.load(std::memory_order_relaxed);
}

} // namespace Com::Faults
