/*
 * Keeps the process-wide list of running objects, each under a moniker and identified by a cookie.
 * Register adds an entry and returns the cookie that Revoke later needs; lookups compare monikers
 * and take the first match. One mutex guards the entries and the cookie counter. Enumeration works
 * on a snapshot of the names, so an enumerator needs no lock and doesn't see later changes to the
 * table.
 */
#include "platform/com/running_object_table.h"
#include "include/platform/com/com_ptr.h"
#include "platform/com/unknown_object.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Com::Detail
{
namespace
{

// Walks its own list of names. The position never passes the end of the list, which Skip relies on
// when it subtracts.
class MonikerEnumerator : public UnknownObject<IEnumMoniker>
{
public:
    explicit MonikerEnumerator(std::vector<IMonikerPtr> names, std::size_t next = 0)
        : m_names(std::move(names)), m_next(next)
    {
    }

    HRESULT Next(ULONG count, IMoniker** monikers, ULONG* fetched) override
    {
        // Without a count in return, a caller could not tell how many of several monikers were
        // filled in, so a null count is accepted only for requests of at most one.
        if (!monikers || (count > 1 && !fetched))
            return E_INVALIDARG;
        ULONG given = 0;
        for (; given < count && m_next < m_names.size(); ++given, ++m_next)
        {
            // Each moniker handed out carries a reference that the caller must release.
            monikers[given] = m_names[m_next];
            monikers[given]->AddRef();
        }
        if (fetched)
            *fetched = given;
        // With three names, a first request for two gives S_OK and a second gives one name and
        // S_FALSE.
        return given == count ? S_OK : S_FALSE;
    }

    HRESULT Skip(ULONG count) override
    {
        const std::size_t left = m_names.size() - m_next;
        // Capped at what is left, so skipping 5 with 2 left stops at the end and returns S_FALSE.
        m_next += std::min<std::size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }

    HRESULT Reset() override
    {
        m_next = 0;
        return S_OK;
    }

    // The copy starts at the current position, not at the beginning, and then moves independently.
    HRESULT Clone(IEnumMoniker** copy) override
    {
        if (!copy)
            return E_INVALIDARG;
        *copy = new MonikerEnumerator(m_names, m_next);
        (*copy)->AddRef();
        return S_OK;
    }

private:
    std::vector<IMonikerPtr> m_names;
    std::size_t m_next;
};

// The table lives as long as the process; its references are not counted.
class RunningObjectTable final : public IRunningObjectTable
{
public:
    RunningObjectTable() = default;
    RunningObjectTable(const RunningObjectTable&) = delete;
    RunningObjectTable& operator=(const RunningObjectTable&) = delete;
    ~RunningObjectTable()
    {
        // What is left registered at the end is released, so that nothing outlives the process unaccounted.
        std::vector<Entry> left;
        {
            const std::lock_guard guard(m_lock);
            // The entries are moved out under the lock but released after it, since the vector is
            // declared outside the inner block.
            left.swap(m_entries);
        }
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IRunningObjectTable ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    // The flags are ignored. A name may be registered more than once: the entry is still added,
    // and the success code tells the caller about the duplicate.
    HRESULT Register(DWORD, IUnknown* object, IMoniker* name, DWORD* cookie) override
    {
        if (!object || !name || !cookie)
            return E_INVALIDARG;
        const std::lock_guard guard(m_lock);
        // Searched before the new entry is added, which would otherwise be found itself.
        const bool already = Find(name) != m_entries.end();
        *cookie = m_nextCookie++;
        m_entries.push_back({*cookie, IUnknownPtr(object), IMonikerPtr(name)});
        return already ? MK_S_MONIKERALREADYREGISTERED : S_OK;
    }

    HRESULT Revoke(DWORD cookie) override
    {
        // Declared outside the locked block so that it outlives the guard; the mutex is not
        // recursive, and a nested Revoke from the object's release would block on it.
        Entry revoked;
        {
            const std::lock_guard guard(m_lock);
            const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                            [cookie](const Entry& entry) { return entry.cookie == cookie; });
            if (found == m_entries.end())
                return E_INVALIDARG;
            revoked = std::move(*found);
            m_entries.erase(found);
        }
        // The object is released outside the lock: its end may revoke other registrations.
        return S_OK;
    }

    HRESULT IsRunning(IMoniker* name) override
    {
        if (!name)
            return E_INVALIDARG;
        const std::lock_guard guard(m_lock);
        return Find(name) != m_entries.end() ? S_OK : S_FALSE;
    }

    // Of several entries with an equal name, the one registered first is returned, with a
    // reference for the caller taken while the lock still keeps the entry in place.
    HRESULT GetObject(IMoniker* name, IUnknown** object) override
    {
        if (!name || !object)
            return E_INVALIDARG;
        *object = nullptr;
        const std::lock_guard guard(m_lock);
        const auto found = Find(name);
        if (found == m_entries.end())
            return MK_E_UNAVAILABLE;
        *object = found->object;
        (*object)->AddRef();
        return S_OK;
    }

    HRESULT EnumRunning(IEnumMoniker** names) override
    {
        if (!names)
            return E_INVALIDARG;
        std::vector<IMonikerPtr> snapshot;
        {
            const std::lock_guard guard(m_lock);
            for (const Entry& entry : m_entries)
                snapshot.push_back(entry.name);
        }
        *names = new MonikerEnumerator(std::move(snapshot));
        (*names)->AddRef();
        return S_OK;
    }

private:
    struct Entry
    {
        DWORD cookie = 0;
        IUnknownPtr object;
        IMonikerPtr name;
    };

    // The caller must hold the lock, and keep it for as long as it uses the iterator.
    std::vector<Entry>::iterator Find(IMoniker* name)
    {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [name](const Entry& entry) { return name->IsEqual(entry.name) == S_OK; });
    }

    std::mutex m_lock;
    std::vector<Entry> m_entries;
    DWORD m_nextCookie = 1;
};

} // namespace

IRunningObjectTable& TheRunningObjectTable()
{
    static RunningObjectTable table;
    return table;
}

} // namespace Com::Detail
