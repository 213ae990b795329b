#pragma once

// The root of every COM interface, and the factory through which a class makes its objects.
//
// An interface is a struct of pure virtual members that carries its identifier as `kIid`; the smart pointers and
// typed QueryInterface calls read it from there (`IidOf<IDispatch>()`).

#include "include/platform/com/guid.h"
#include "include/platform/windows/hresult.h"

struct IUnknown
{
    static constexpr IID kIid = Com::Guid("00000000-0000-0000-C000-000000000046");

    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Objects are released, never deleted through an interface.
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown
{
    static constexpr IID kIid = Com::Guid("00000001-0000-0000-C000-000000000046");

    /// Makes a new object of the class and answers its interface `iid`. Our classes don't aggregate: a non-null
    /// `outer` answers CLASS_E_NOAGGREGATION.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

/// The identifier of an interface type.
template <class Interface>
constexpr const IID& IidOf()
{
    return Interface::kIid;
}

constexpr IID IID_IUnknown = IUnknown::kIid;
constexpr IID IID_IClassFactory = IClassFactory::kIid;

/// The address of an interface pointer as the out argument of QueryInterface and of the activation calls:
/// `object->QueryInterface(IidOf<IDispatch>(), AsOut(&dispatch))`.
template <class Interface>
void** AsOut(Interface** pointer)
{
    return reinterpret_cast<void**>(pointer);
}
