/*
 * Answers registry reads below HKEY_CLASSES_ROOT from the class store, without keeping key data of
 * its own. Opening a key checks its path in the store and hands out a pointer to a small heap
 * object as the handle. Queries and further opens turn that handle back into a path, and closing
 * frees it. The set of open handles is shared by all callers and guarded by one lock.
 */
#include "include/platform/com/registry.h"
#include "include/platform/windows/errors.h"
#include "platform/com/class_store.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace
{

// The rights that would change a key: set value, create subkey, create link, delete, write rights, write owner.
constexpr REGSAM kCreateLink = 0x0020;
constexpr REGSAM kDelete = 0x00010000;
constexpr REGSAM kWriteRights = 0x00040000;
constexpr REGSAM kWriteOwner = 0x00080000;
constexpr REGSAM kWriteAccess = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | kCreateLink | kDelete | kWriteRights | kWriteOwner;

// An open key: the path of the key below HKEY_CLASSES_ROOT.
struct OpenKey
{
    std::string path;
};

// Membership in the set is what makes a handle valid.
struct Handles
{
    std::mutex lock;
    std::set<const OpenKey*> open;
};

Handles& TheHandles()
{
    static Handles handles;
    return handles;
}

// The path of a key handle; empty when the handle is neither the root nor open.
std::optional<std::string> PathOf(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return std::string();
    Handles& handles = TheHandles();
    const std::lock_guard guard(handles.lock);
    const auto* open = reinterpret_cast<const OpenKey*>(key);
    // The pointer is looked up by address before it is read, so a closed handle is refused without
    // touching freed memory.
    if (!handles.open.contains(open))
        return std::nullopt;
    // The copy is made under the lock, because another thread may close the key right after.
    return open->path;
}

} // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto base = PathOf(key);
    if (!base)
        return ERROR_INVALID_HANDLE;
    if (access & kWriteAccess)
        return ERROR_ACCESS_DENIED;
    std::string path = *base;
    // "A" opened from the root gives "A", and "B" opened from that gives "A\B". A null or empty
    // name opens the same key under a second handle.
    if (subKey && *subKey)
        path = path.empty() ? subKey : path + "\\" + subKey;
    if (!Com::ClassStore::KeyExists(path))
        return ERROR_FILE_NOT_FOUND;
    auto* open = new OpenKey{path};
    Handles& handles = TheHandles();
    const std::lock_guard guard(handles.lock);
    handles.open.insert(open);
    *result = reinterpret_cast<HKEY>(open);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size)
{
    if (reserved || (data && !size))
        return ERROR_INVALID_PARAMETER;
    const auto path = PathOf(key);
    if (!path)
        return ERROR_INVALID_HANDLE;
    // Class keys hold only their default values.
    if (valueName && *valueName)
        return ERROR_FILE_NOT_FOUND;
    const auto value = Com::ClassStore::DefaultValue(*path);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    // The terminating null counts: "abc" needs 4 bytes, so a buffer of 3 gets ERROR_MORE_DATA and
    // a size of 4.
    const auto needed = static_cast<DWORD>(value->size() + 1);
    if (type)
        *type = REG_SZ;
    if (!size)
        return ERROR_SUCCESS;
    const DWORD available = *size;
    *size = needed;
    if (!data)
        return ERROR_SUCCESS;
    if (available < needed)
        return ERROR_MORE_DATA;
    std::memcpy(data, value->c_str(), needed);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return ERROR_SUCCESS;
    Handles& handles = TheHandles();
    const std::lock_guard guard(handles.lock);
    auto* open = reinterpret_cast<OpenKey*>(key);
    if (handles.open.erase(open) == 0)
        return ERROR_INVALID_HANDLE;
    delete open;
    return ERROR_SUCCESS;
}
