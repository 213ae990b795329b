#pragma once

// The process's kernel handles: searches, processes. A handle is a small number, so it survives being passed as a
// 32-bit value, and a closed one is never given out again.

#include "include/platform/windows/types.h"

#include <memory>

namespace Platform
{

class KernelObject
{
public:
    virtual ~KernelObject() = default;
};

/// Hands out a handle for the object.
HANDLE AddHandle(std::unique_ptr<KernelObject> object);

/// The object of a handle, when it is one of type T; null otherwise. Valid until the handle is closed.
template <typename T>
T* ObjectOf(HANDLE handle);

/// Closes a handle; false when it was none.
bool RemoveHandle(HANDLE handle);

KernelObject* FindObject(HANDLE handle);

template <typename T>
T* ObjectOf(HANDLE handle)
{
    return dynamic_cast<T*>(FindObject(handle));
}

} // namespace Platform
