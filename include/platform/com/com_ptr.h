#pragma once

// _com_ptr_t: an interface pointer that holds one reference.
//
// Taking a pointer of another interface type asks that object for this one (QueryInterface); an object that lacks
// it leaves the pointer empty. Calling through an empty pointer raises `_com_error(E_POINTER)`. Name a pointer type
// for an interface with `using _WorkbookPtr = _com_ptr_t<_Workbook>;` (the interface carries its `kIid`). A server
// may hold its own classes too (`_com_ptr_t<Range>`): taken from any interface pointer, such a pointer holds the
// object when it is of that class and is empty otherwise.

#include "include/platform/com/activation.h"
#include "include/platform/com/bstr_t.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch.h"
#include "include/platform/com/moniker.h"
#include "include/platform/com/variant_t.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Com::Detail
{
/// The interface held by a variant that holds an object (by reference too), or null; raises `_com_error`
/// (DISP_E_TYPEMISMATCH) for any other value. VT_EMPTY and VT_NULL give null.
IUnknown* ObjectOf(const VARIANT& value);
} // namespace Com::Detail

template <class Interface>
class _com_ptr_t
{
public:
    using InterfaceType = Interface;

    _com_ptr_t() noexcept = default;
    _com_ptr_t(std::nullptr_t) noexcept {}

    /// Adds a reference.
    _com_ptr_t(Interface* pointer) noexcept : m_pointer(pointer) { AddReference(); }
    /// Adds a reference, or with `addReference` false takes the caller's over.
    _com_ptr_t(Interface* pointer, bool addReference) noexcept : m_pointer(pointer)
    {
        if (addReference)
            AddReference();
    }

    _com_ptr_t(const _com_ptr_t& other) noexcept : _com_ptr_t(other.m_pointer) {}
    _com_ptr_t(_com_ptr_t&& other) noexcept : m_pointer(other.m_pointer) { other.m_pointer = nullptr; }

    /// Asks an object of another interface type for this interface; an object whose type derives from it is
    /// held as it is.
    template <class Other>
    requires(!std::is_same_v<Other, Interface> && std::is_base_of_v<IUnknown, Other>) _com_ptr_t(Other* object)
    {
        if constexpr (std::is_convertible_v<Other*, Interface*>)
            Reset(object);
        else
            Query(object);
    }
    template <class Other>
    requires(!std::is_same_v<Other, Interface>) _com_ptr_t(const _com_ptr_t<Other>& other)
    {
        Query(other.GetInterfacePtr());
    }

    /// The object that a variant holds, asked for this interface.
    _com_ptr_t(const _variant_t& value) { Query(Com::Detail::ObjectOf(value)); }

    /// A new object of the class; raises `_com_error` when it can't be made (E_NOINTERFACE leaves it empty).
    explicit _com_ptr_t(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL)
    {
        CheckCreation(CreateInstance(clsid, outer, context));
    }
    explicit _com_ptr_t(LPCOLESTR progId, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL)
    {
        CheckCreation(CreateInstance(progId, outer, context));
    }
    explicit _com_ptr_t(LPCSTR progId, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL)
    {
        CheckCreation(CreateInstance(progId, outer, context));
    }

    ~_com_ptr_t() { ReleaseReference(); }

    _com_ptr_t& operator=(const _com_ptr_t& other) noexcept
    {
        return this == std::addressof(other) ? *this : Reset(other.m_pointer);
    }
    _com_ptr_t& operator=(_com_ptr_t&& other) noexcept
    {
        if (this != std::addressof(other))
        {
            ReleaseReference();
            m_pointer = other.m_pointer;
            other.m_pointer = nullptr;
        }
        return *this;
    }
    _com_ptr_t& operator=(Interface* pointer) noexcept { return Reset(pointer); }
    _com_ptr_t& operator=(std::nullptr_t) noexcept { return Reset(nullptr); }
    template <class Other>
    requires(!std::is_same_v<Other, Interface> && std::is_base_of_v<IUnknown, Other>) _com_ptr_t& operator=(
        Other* object)
    {
        return *this = _com_ptr_t(object);
    }
    template <class Other>
    requires(!std::is_same_v<Other, Interface>) _com_ptr_t& operator=(const _com_ptr_t<Other>& other)
    {
        return *this = _com_ptr_t(other);
    }
    _com_ptr_t& operator=(const _variant_t& value) { return *this = _com_ptr_t(value); }

    /// Makes a new object of the class and holds its interface, releasing what this held.
    HRESULT CreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) noexcept
    {
        Reset(nullptr);
        return CoCreateInstance(clsid, outer, context, IidOf<Interface>(), AsOut(&m_pointer));
    }
    HRESULT CreateInstance(LPCOLESTR progId, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) noexcept
    {
        CLSID clsid{};
        const HRESULT result = ClassOf(progId, clsid);
        return FAILED(result) ? result : CreateInstance(clsid, outer, context);
    }
    HRESULT CreateInstance(LPCSTR progId, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) noexcept
    {
        return CreateInstance(static_cast<LPCOLESTR>(_bstr_t(progId)), outer, context);
    }

    /// Holds the active object of the class, asked for this interface.
    HRESULT GetActiveObject(REFCLSID clsid) noexcept
    {
        Reset(nullptr);
        IUnknown* active = nullptr;
        HRESULT result = ::GetActiveObject(clsid, nullptr, &active);
        if (SUCCEEDED(result))
        {
            result = active->QueryInterface(IidOf<Interface>(), AsOut(&m_pointer));
            active->Release();
        }
        return result;
    }
    HRESULT GetActiveObject(LPCOLESTR progId) noexcept
    {
        CLSID clsid{};
        const HRESULT result = ClassOf(progId, clsid);
        return FAILED(result) ? result : GetActiveObject(clsid);
    }
    HRESULT GetActiveObject(LPCSTR progId) noexcept { return GetActiveObject(static_cast<LPCOLESTR>(_bstr_t(progId))); }

    /// Asks the held object for another interface; the caller owns the reference it gets.
    template <class Other>
    HRESULT QueryInterface(REFIID iid, Other*& object) const noexcept
    {
        return m_pointer ? m_pointer->QueryInterface(iid, AsOut(&object)) : E_POINTER;
    }
    template <class Other>
    HRESULT QueryInterface(REFIID iid, Other** object) const noexcept
    {
        return QueryInterface(iid, *object);
    }

    /// Holds `pointer`, taking the caller's reference over unless `addReference`.
    void Attach(Interface* pointer, bool addReference = false) noexcept
    {
        ReleaseReference();
        m_pointer = pointer;
        if (addReference)
            AddReference();
    }
    /// Gives the reference to the caller and becomes empty.
    Interface* Detach() noexcept
    {
        Interface* pointer = m_pointer;
        m_pointer = nullptr;
        return pointer;
    }
    /// Releases the reference and becomes empty; raises E_POINTER when empty.
    void Release()
    {
        if (!m_pointer)
            _com_issue_error(E_POINTER);
        ReleaseReference();
    }
    void AddRef()
    {
        if (!m_pointer)
            _com_issue_error(E_POINTER);
        m_pointer->AddRef();
    }

    Interface* GetInterfacePtr() const noexcept { return m_pointer; }
    Interface*& GetInterfacePtr() noexcept { return m_pointer; }
    operator Interface*() const noexcept { return m_pointer; }

    Interface* operator->() const
    {
        if (!m_pointer)
            _com_issue_error(E_POINTER);
        return m_pointer;
    }
    Interface& operator*() const { return *operator->(); }

    /// Releases what is held and answers the address of the pointer, for a call that fills it.
    Interface** operator&() noexcept
    {
        ReleaseReference();
        return &m_pointer;
    }

    bool operator!() const noexcept { return m_pointer == nullptr; }
    friend bool operator==(const _com_ptr_t& pointer, std::nullptr_t) noexcept { return pointer.m_pointer == nullptr; }
    friend bool operator==(const _com_ptr_t& left, const _com_ptr_t& right) noexcept
    {
        return left.m_pointer == right.m_pointer;
    }
    friend bool operator==(const _com_ptr_t& left, Interface* right) noexcept { return left.m_pointer == right; }
    /// Pointers of two interface types are equal when they lead to one object.
    template <class Other>
    requires(!std::is_same_v<Other, Interface>) bool operator==(const _com_ptr_t<Other>& other) const noexcept
    {
        return Identity(m_pointer) == Identity(other.GetInterfacePtr());
    }

private:
    void AddReference() noexcept
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    void ReleaseReference() noexcept
    {
        if (Interface* pointer = m_pointer)
        {
            m_pointer = nullptr;
            pointer->Release();
        }
    }
    _com_ptr_t& Reset(Interface* pointer) noexcept
    {
        if (pointer)
            pointer->AddRef();
        ReleaseReference();
        m_pointer = pointer;
        return *this;
    }
    template <class Other>
    void Query(Other* object)
    {
        if (!object)
            return;
        if constexpr (std::is_abstract_v<Interface>)
        {
            if (FAILED(object->QueryInterface(IidOf<Interface>(), AsOut(&m_pointer))))
                m_pointer = nullptr;
        }
        else
        {
            // A server's own class is found by its type, since other classes answer the same interface.
            m_pointer = dynamic_cast<Interface*>(object);
            AddReference();
        }
    }
    template <class Any>
    static const void* Identity(Any* object) noexcept
    {
        IUnknown* identity = nullptr;
        if (!object || FAILED(object->QueryInterface(IID_IUnknown, AsOut(&identity))))
            return object;
        identity->Release();
        return identity;
    }
    static HRESULT ClassOf(LPCOLESTR progId, CLSID& clsid) noexcept
    {
        return progId && progId[0] == u'{' ? CLSIDFromString(progId, &clsid) : CLSIDFromProgID(progId, &clsid);
    }
    static void CheckCreation(HRESULT result)
    {
        if (FAILED(result) && result != E_NOINTERFACE)
            _com_issue_error(result);
    }

    Interface* m_pointer = nullptr;
};

using IUnknownPtr = _com_ptr_t<IUnknown>;
using IDispatchPtr = _com_ptr_t<IDispatch>;
using IClassFactoryPtr = _com_ptr_t<IClassFactory>;
using IMonikerPtr = _com_ptr_t<IMoniker>;
using IBindCtxPtr = _com_ptr_t<IBindCtx>;
using IRunningObjectTablePtr = _com_ptr_t<IRunningObjectTable>;
using IEnumMonikerPtr = _com_ptr_t<IEnumMoniker>;
using IPersistFilePtr = _com_ptr_t<IPersistFile>;
