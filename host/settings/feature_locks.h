#pragma once

#include "include/host/settings/feature_lock.h"

#include <optional>

namespace Host
{

/// The feature locks of this program: counted grants by owner, and for an open company file, the row that tells
/// other programs that this one holds the lock. A lock left by a program that has ended is free.
class FeatureLocks
{
public:
    static FeatureLocks& Instance();

    /// Empty when granted; else who holds the lock.
    std::optional<LockReturnInfoType> Acquire(std::int32_t lock, HINSTANCE owner);
    void Release(std::int32_t lock);
};

} // namespace Host
