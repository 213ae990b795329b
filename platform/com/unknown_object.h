#pragma once

// The reference counting and QueryInterface of the platform's own objects (factories, monikers, bind contexts).

#include "include/platform/com/unknown.h"

#include <atomic>

namespace Com::Detail
{

template <class Interface>
class UnknownObject : public Interface
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IidOf<Interface>() || IsBaseInterface(iid))
        {
            *object = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG AddRef() override { return m_references.fetch_add(1, std::memory_order_relaxed) + 1; }

    ULONG Release() override
    {
        const ULONG left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    UnknownObject() = default;
    UnknownObject(const UnknownObject&) = delete;
    UnknownObject& operator=(const UnknownObject&) = delete;
    virtual ~UnknownObject() = default;

    /// An interface between IUnknown and `Interface` that the object answers as well.
    virtual bool IsBaseInterface(REFIID) const { return false; }

private:
    std::atomic<ULONG> m_references{0};
};

} // namespace Com::Detail
