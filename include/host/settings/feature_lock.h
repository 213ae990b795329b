#pragma once

// Feature locks keep a second user of a company file out of a feature while one uses it. A lock is re-entrant for
// its owner: the same owner in the same program gets it again, and it is free when every grant has been released.
// Each lock object releases only what it was granted.

#include "include/platform/windows/types.h"

#include <cstdint>

/// Who holds a lock, filled in when a request is refused. A request starts with (0, -1, 0).
struct LockReturnInfoType
{
    std::int32_t userId = 0;
    std::int32_t processId = -1;
    std::int32_t lock = 0;
};

class CLockBase
{
public:
    CLockBase() = default;
    virtual ~CLockBase();
    CLockBase(const CLockBase&) = delete;
    CLockBase& operator=(const CLockBase&) = delete;

    /// Gives back this object's grant; nothing when it holds none.
    void Unlock();
    bool IsLocked() const { return m_granted; }

protected:
    bool m_granted = false;
    std::int32_t m_lock = 0;
    HINSTANCE m_owner = nullptr;
};

class CFeatureLock : public CLockBase
{
public:
    /// Takes lock `lock` for `owner`. False when another owner or another program holds it; `holder` then says who.
    bool AcquireLock(LockReturnInfoType& holder, HINSTANCE owner, std::int32_t lock, std::int32_t flags);
};
