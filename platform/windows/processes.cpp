#include "include/platform/windows/processes.h"
#include "include/platform/windows/clock.h"
#include "include/platform/windows/errors.h"
#include "platform/windows/clock.h"
#include "platform/windows/handles.h"
#include "platform/windows/immortal.h"
#include "platform/windows/processes.h"
#include "platform/windows/system_errors.h"

#include <map>
#include <mutex>
#include <unistd.h>

namespace Platform
{
namespace
{

// Stand-in process ids lie far above any that the system gives out.
constexpr DWORD kFirstServerProcess = 0x7F000000;
// A handle with all bits set, which isn't made by AddHandle; waiting and closing therefore test
// for it themselves.
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

struct ServerProcess
{
    // Copies of it run without the lock, so two waiting threads may call it at the same time.
    std::function<bool()> hasEnded;
    // Once set it isn't cleared, and HasEnded then answers without asking the server.
    bool ended = false;
};

class ServerProcesses
{
public:
    static ServerProcesses& Instance() { return Immortal<ServerProcesses>(); }

    // Guards `next` and `byId`, including the `ended` flags inside.
    std::mutex mutex;
    DWORD next = kFirstServerProcess;
    std::map<DWORD, ServerProcess> byId;
};

// Holds just the id, so closing a handle leaves the registry entry and other handles to the same
// process untouched.
class ProcessObject : public KernelObject
{
public:
    explicit ProcessObject(DWORD id) : m_id(id) {}
    DWORD Id() const { return m_id; }

private:
    DWORD m_id;
};

bool IsServer(DWORD id)
{
    ServerProcesses& processes = ServerProcesses::Instance();
    const std::lock_guard lock(processes.mutex);
    return processes.byId.contains(id);
}

// Asks the server without holding the lock, since it may call back into the platform; an end is remembered.
bool HasEnded(DWORD id)
{
    std::function<bool()> ask;
    {
        ServerProcesses& processes = ServerProcesses::Instance();
        const std::lock_guard lock(processes.mutex);
        // `at` throws for an unknown id; the ids that arrive here come from handles, which
        // OpenProcess makes only after checking the id.
        const ServerProcess& process = processes.byId.at(id);
        if (process.ended)
            return true;
        ask = process.hasEnded;
    }
    if (!ask())
        return false;
    ServerProcesses& processes = ServerProcesses::Instance();
    const std::lock_guard lock(processes.mutex);
    processes.byId.at(id).ended = true;
    return true;
}

} // namespace

DWORD RegisterServerProcess(std::function<bool()> hasEnded)
{
    ServerProcesses& processes = ServerProcesses::Instance();
    const std::lock_guard lock(processes.mutex);
    const DWORD id = processes.next++;
    processes.byId.emplace(id, ServerProcess{std::move(hasEnded)});
    return id;
}

} // namespace Platform

using Platform::Fail;

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(gettid());
}

HANDLE GetCurrentProcess()
{
    return Platform::kCurrentProcess;
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId)
{
    // The id of any other real process is refused, even if that process is running. The access and
    // inheritance arguments have no effect.
    if (processId != GetCurrentProcessId() && !Platform::IsServer(processId))
        return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
    return Platform::AddHandle(std::make_unique<Platform::ProcessObject>(processId));
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    const auto* process = Platform::ObjectOf<Platform::ProcessObject>(object);
    // Without a process object the handle must be the one for the current process; anything else
    // can't be waited for here.
    if (process == nullptr && object != Platform::kCurrentProcess)
        return Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
    const DWORD id = process == nullptr ? GetCurrentProcessId() : process->Id();
    if (id == GetCurrentProcessId())
    {
        // This process ends only after the wait would have.
        if (milliseconds == INFINITE)
            return Fail(ERROR_POSSIBLE_DEADLOCK, WAIT_FAILED);
        Sleep(milliseconds);
        return WAIT_TIMEOUT;
    }
    // Asked before the INFINITE test, so an endless wait still succeeds for a server that has
    // already gone; for one still running it fails at once instead of blocking.
    if (Platform::HasEnded(id))
        return WAIT_OBJECT_0;
    if (milliseconds == INFINITE)
        return Fail(ERROR_POSSIBLE_DEADLOCK, WAIT_FAILED);
    // The condition captures the id, not `process`, so it doesn't depend on the handle's object
    // during the wait.
    const bool ended =
        Platform::CurrentClock().WaitFor([id] { return Platform::HasEnded(id); }, Platform::Milliseconds(milliseconds));
    return ended ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE object)
{
    if (object == Platform::kCurrentProcess)
        return TRUE;
    return Platform::RemoveHandle(object) ? TRUE : Fail(ERROR_INVALID_HANDLE, FALSE);
}
