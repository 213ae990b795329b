#pragma once

// A binder connects one control of a form to one property of a dialog object through five callbacks: validate, set,
// get, advise and unadvise. The form system reads the value through get, checks a new one with validate, stores it
// with set, and learns of changes made elsewhere through the sink it advises.
//
// Besides the members of the typed binder, the form system reaches every binder through the untyped accessors of
// FOBinderVoidStar, which carry numbers (integers, enumerations, flags) or texts.

#include "include/host/forms/callbacks.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/hresult.h"
#include "include/platform/windows/types.h"

#include <string>
#include <type_traits>

class FOBinderVoidStar
{
public:
    virtual ~FOBinderVoidStar() = default;
    /// The size of the bound value in bytes.
    virtual LONG GetValueType() const = 0;

    /// True when the value is a text; otherwise it is a number.
    virtual bool HoldsText() const = 0;
    virtual LONGLONG GetNumber() const = 0;
    virtual std::string GetText() const = 0;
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
};

template <class T, class GetT = const T&, class SetT = const T&>
class FOBinder : public FOBinderBase<T, GetT, SetT>
{
public:
    using SetFunctor = CBFunctor2wRet<SetT, CBFunctor0, LONG>;
    using GetFunctor = CBFunctor0wRet<GetT>;
    using ValidateFunctor = CBFunctor1wRet<SetT, LONG>;
    using AdviseFunctor = CBFunctor1<CBFunctor0>;

    FOBinder(SetFunctor set, GetFunctor get, ValidateFunctor validate, AdviseFunctor advise, AdviseFunctor unadvise)
        : m_set(set), m_get(get), m_validate(validate), m_advise(advise), m_unadvise(unadvise)
    {
        Util::Ops::Verify(static_cast<bool>(m_get), "bool (get)");
        Util::Ops::Verify(static_cast<bool>(m_advise) == static_cast<bool>(m_unadvise),
                          "bool (m_advise) == bool (m_unadvise)");
    }

    template <class R>
    R Refresh(CBFunctor1wRet<GetT, R> functor)
    {
        return functor(Get());
    }

    LONG GetValueType() const override { return sizeof(T); }

    LONG Set(SetT value, CBFunctor0 originator)
    {
        if (!m_set)
            return E_FAIL;
        return m_set(value, originator);
    }

    GetT Get() const { return m_get(); }

    LONG Validate(SetT value)
    {
        if (!m_validate)
            return 0;
        return m_validate(value);
    }

    void Advise(CBFunctor0 sink)
    {
        if (m_advise)
            m_advise(sink);
    }

    void Unadvise(CBFunctor0 sink)
    {
        if (m_unadvise)
            m_unadvise(sink);
    }

    bool HoldsText() const override { return kText; }

    LONGLONG GetNumber() const override
    {
        if constexpr (kText)
            return 0;
        else
            return static_cast<LONGLONG>(Get());
    }

    std::string GetText() const override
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

    SetFunctor m_set;
    GetFunctor m_get;
    ValidateFunctor m_validate;
    AdviseFunctor m_advise;
    AdviseFunctor m_unadvise;
};
