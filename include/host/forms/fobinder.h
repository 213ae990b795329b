#pragma once

// Binds one control of a host form to a property of a dialog object through five callbacks: set, get, validate,
// advise and unadvise. The form system reads the value with Refresh or Get, checks a new one with Validate, stores it
// with Set and learns of changes made elsewhere through the sink it gives Advise.

#include "include/host/forms/functor.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/hresult.h"
#include "include/platform/windows/types.h"

#include <string>
#include <type_traits>

/// What the form system holds of any binder: the value as an untyped pointer, its size, and destruction.
class FOBinderVoidStar
{
public:
    FOBinderVoidStar() = default;
    FOBinderVoidStar(const FOBinderVoidStar&) = delete;
    FOBinderVoidStar& operator=(const FOBinderVoidStar&) = delete;

    /// Reads the value and hands its address to the functor; answers the functor's result.
    virtual LONG Refresh(CBFunctor1wRet<const void*, LONG> receiver) = 0;
    /// The size of the bound type in bytes: 1 bool, 2 short, 4 long, int or enumeration, 8 host string.
    virtual LONG GetValueType() = 0;
    virtual ~FOBinderVoidStar() = default;

    // The form system's untyped access: a number (integers, flags and enumerations) or a host string.
    virtual bool HoldsText() = 0;
    virtual LONGLONG GetNumber() = 0;
    virtual std::string GetText() = 0;
    virtual LONG ValidateNumber(LONGLONG value) = 0;
    virtual LONG ValidateText(const char* value) = 0;
    virtual LONG SetNumber(LONGLONG value, CBFunctor0 originator) = 0;
    virtual LONG SetText(const char* value, CBFunctor0 originator) = 0;
    virtual void AdviseSink(CBFunctor0 sink) = 0;
    virtual void UnadviseSink(CBFunctor0 sink) = 0;
};

template <class T, class GetT, class SetT>
class FOBinderBase : public FOBinderVoidStar
{
public:
    virtual LONG Set(SetT value, CBFunctor0 originator) = 0;
    virtual GetT Get() = 0;
    virtual LONG Validate(SetT value) = 0;
    virtual void Advise(CBFunctor0 sink) = 0;
    virtual void Unadvise(CBFunctor0 sink) = 0;
};

template <class T, class GetT = const T&, class SetT = const T&>
class FOBinder final : public FOBinderBase<T, GetT, SetT>
{
public:
    using Setter = CBFunctor2wRet<SetT, CBFunctor0, LONG>;
    using Getter = CBFunctor0wRet<GetT>;
    using Validator = CBFunctor1wRet<SetT, LONG>;
    using Adviser = CBFunctor1<CBFunctor0>;

    /// A binder needs a getter, and advise and unadvise come together; a binder that lacks them is traced and stays
    /// as built.
    FOBinder(Setter set, Getter get, Validator validate = {}, Adviser advise = {}, Adviser unadvise = {})
        : m_set(set), m_get(get), m_validate(validate), m_advise(advise), m_unadvise(unadvise)
    {
        Util::Ops::Verify(bool(m_get), "bool (get)");
        Util::Ops::Verify(bool(m_advise) == bool(m_unadvise), "bool (m_advise) == bool (m_unadvise)");
    }

    LONG Refresh(CBFunctor1wRet<const void*, LONG> receiver) override
    {
        GetT value = Get();
        return receiver(static_cast<const void*>(&value));
    }

    LONG GetValueType() override { return static_cast<LONG>(sizeof(T)); }

    LONG Set(SetT value, CBFunctor0 originator) override { return m_set ? m_set(value, originator) : E_FAIL; }

    GetT Get() override { return m_get(); }

    LONG Validate(SetT value) override { return m_validate ? m_validate(value) : 0; }

    void Advise(CBFunctor0 sink) override
    {
        if (m_advise)
            m_advise(sink);
    }

    void Unadvise(CBFunctor0 sink) override
    {
        if (m_unadvise)
            m_unadvise(sink);
    }

    bool HoldsText() override { return kText; }

    LONGLONG GetNumber() override
    {
        if constexpr (kText)
            return 0;
        else
            return static_cast<LONGLONG>(Get());
    }

    std::string GetText() override
    {
        if constexpr (kText)
            return Get().c_str();
        else
            return std::to_string(static_cast<LONGLONG>(Get()));
    }

    LONG ValidateNumber(LONGLONG value) override
    {
        if constexpr (kText)
            return E_INVALIDARG;
        else
            return Validate(static_cast<T>(value));
    }

    LONG ValidateText(const char* value) override
    {
        if constexpr (kText)
            return Validate(T(value));
        else
            return E_INVALIDARG;
    }

    LONG SetNumber(LONGLONG value, CBFunctor0 originator) override
    {
        if constexpr (kText)
            return E_INVALIDARG;
        else
            return Set(static_cast<T>(value), originator);
    }

    LONG SetText(const char* value, CBFunctor0 originator) override
    {
        if constexpr (kText)
            return Set(T(value), originator);
        else
            return E_INVALIDARG;
    }

    void AdviseSink(CBFunctor0 sink) override { Advise(sink); }
    void UnadviseSink(CBFunctor0 sink) override { Unadvise(sink); }

private:
    static constexpr bool kText = std::is_same_v<T, Util::TString<char>>;
    static_assert(kText || std::is_integral_v<T> || std::is_enum_v<T>, "a binder holds a number or a host string");

    Setter m_set;
    Getter m_get;
    Validator m_validate;
    Adviser m_advise;
    Adviser m_unadvise;
};
