/*
 * Keeps one process-wide map from handle numbers to the kernel objects they own, guarded by a
 * mutex. Adding files an object under the next number, finding lends out a bare pointer while the
 * table keeps ownership, and removing takes the entry out and destroys the object.
 */
#include "platform/windows/handles.h"
#include "platform/windows/immortal.h"

#include <map>
#include <mutex>

namespace Platform
{
namespace
{

// Handles are multiples of four, as the system's are, starting well above the pseudo handles.
constexpr std::uintptr_t kFirstHandle = 0x100;
constexpr std::uintptr_t kHandleStep = 4;

struct HandleTable
{
    std::mutex mutex;
    std::uintptr_t next = kFirstHandle;
    std::map<std::uintptr_t, std::unique_ptr<KernelObject>> objects;
};

HandleTable& Table()
{
    return Immortal<HandleTable>();
}

} // namespace

HANDLE AddHandle(std::unique_ptr<KernelObject> object)
{
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const std::uintptr_t value = table.next;
    // The counter only rises, which is what keeps a closed number from returning: 0x100, 0x104,
    // 0x108.
    table.next += kHandleStep;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

KernelObject* FindObject(HANDLE handle)
{
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == table.objects.end() ? nullptr : found->second.get();
}

bool RemoveHandle(HANDLE handle)
{
    // Declared before the lock, so it is destroyed after it: the object's destructor runs with the
    // mutex released and may use handles itself.
    std::unique_ptr<KernelObject> closed;
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == table.objects.end())
        return false;
    closed = std::move(found->second);
    table.objects.erase(found);
    return true;
}

} // namespace Platform
