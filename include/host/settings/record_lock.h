#pragma once

// Write locks on the elements of the company file's lists: while one program changes a name or an item, another is
// kept from changing it. The program that holds a lock gets it again; it is free when every grant is released.

#include "include/host/settings/feature_lock.h"

#include <cstdint>

/// The lists whose elements are locked, by the host's list type.
enum class LockedList : std::int32_t
{
    Names = 2,
    Items = 3,
};

/// False when another running program holds the element's lock; `holder` then says who.
bool AcquireRecordWriteLock(LockedList list, std::int32_t record, LockReturnInfoType& holder);
/// Gives back one grant of this program.
void ReleaseRecordWriteLock(LockedList list, std::int32_t record);
