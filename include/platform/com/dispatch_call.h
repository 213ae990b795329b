#pragma once

// Typed calls of an object's members by dispatch identifier, as the module calls Excel and Word late-bound:
//
//     const std::string version = Dispatch::Get<std::string>(application, kVersion);
//     Dispatch::Put(application, kDisplayAlerts, false);
//     Dispatch::Call(workbook, kClose, false, Dispatch::Missing, Dispatch::Missing);
//     _RangePtr cell = Dispatch::Get<_RangePtr>(sheet, kRange, "B3");
//
// Arguments are given in the member's order; each becomes the variant of its type (see variant_value.h), a text
// of the ANSI code page or UTF-16 a BSTR, `Dispatch::Missing` the missing-argument value, and a `VARIANT*` a
// reference that the member may fill. A failed call raises `_com_error` with the member's own code and text when
// it raised one (DISP_E_EXCEPTION), else with the call's code; an empty object raises E_POINTER.
//
// A call allocates nothing of its own beyond the texts that don't fit a small buffer and the result.

#include "include/platform/com/variant_value.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Dispatch
{

/// An optional argument that is left out.
struct MissingArgument
{
};
inline constexpr MissingArgument Missing{};

namespace Detail
{

/// Calls the member with `count` arguments, last first, and leaves its result in `result` (when not null).
/// A put passes its value, the last argument, as the named DISPID_PROPERTYPUT.
void Invoke(IDispatch* object, DISPID id, WORD flags, VARIANT* arguments, UINT count, VARIANT* result);

/// A text argument: short texts are built in place, longer ones in a BSTR that is freed with the argument.
class TextArgument
{
public:
    static constexpr UINT kCapacity = 120;

    explicit TextArgument(std::string_view text);
    explicit TextArgument(std::u16string_view text);
    TextArgument(const TextArgument&) = delete;
    TextArgument& operator=(const TextArgument&) = delete;
    ~TextArgument();

    BSTR Text() const noexcept { return m_text; }

private:
    void Fill(std::u16string_view text);

    UINT m_bytes = 0; // the length prefix of m_characters; must lie just before it
    OLECHAR m_characters[kCapacity + 1];
    BSTR m_text = nullptr;
    BSTR m_allocated = nullptr;
};

template <class T>
constexpr bool kIsText = std::is_convertible_v<const T&, std::string_view> ||
                         std::is_convertible_v<const T&, std::u16string_view> ||
                         (std::is_convertible_v<const T&, const char*> && !std::is_same_v<T, _bstr_t>);

/// One argument as the member reads it. The variant borrows what it shows: the caller's object, text or variant.
template <class T>
class Argument
{
public:
    explicit Argument(const T& value)
    {
        if constexpr (std::is_same_v<T, MissingArgument>)
            m_variant = vtMissing;
        else if constexpr (std::is_same_v<T, _bstr_t>)
            Show(VT_BSTR, &VARIANT::bstrVal, static_cast<BSTR>(value.copy(false)));
        else if constexpr (std::is_base_of_v<VARIANT, T>)
            m_variant = value;
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<VARIANT, std::remove_pointer_t<T>>)
            Show(VT_BYREF | VT_VARIANT, &VARIANT::pvarVal, static_cast<VARIANT*>(value));
        else if constexpr (Com::Detail::IsComPtr<T>::value)
            ShowObject(value.GetInterfacePtr());
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<IUnknown, std::remove_pointer_t<T>>)
            ShowObject(value);
        else if constexpr (Com::Scalar<T>)
            Com::ScalarType<T>::Set(m_variant, value);
        else
            static_assert(Com::Scalar<T>, "no variant type stands for this argument type");
    }

    const VARIANT& Variant() const noexcept { return m_variant; }

private:
    template <class Field, class Value>
    void Show(VARTYPE type, Field VARIANT::*field, Value content)
    {
        m_variant.vt = type;
        m_variant.*field = content;
    }
    template <class Interface>
    void ShowObject(Interface* object)
    {
        if constexpr (std::is_convertible_v<Interface*, IDispatch*>)
            Show(VT_DISPATCH, &VARIANT::pdispVal, static_cast<IDispatch*>(object));
        else
            Show(VT_UNKNOWN, &VARIANT::punkVal, static_cast<IUnknown*>(object));
    }

    VARIANT m_variant{};
};

/// Texts need a buffer; the variant shows it.
template <class T>
requires kIsText<T>
class Argument<T>
{
public:
    explicit Argument(const T& value) : m_text(AsView(value))
    {
        m_variant.vt = VT_BSTR;
        m_variant.bstrVal = m_text.Text();
    }

    const VARIANT& Variant() const noexcept { return m_variant; }

private:
    static auto AsView(const T& value)
    {
        if constexpr (std::is_same_v<T, const OLECHAR*> || std::is_same_v<T, OLECHAR*>)
            return value ? std::u16string_view(value) : std::u16string_view();
        else if constexpr (std::is_convertible_v<const T&, std::u16string_view>)
            return std::u16string_view(value);
        else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*> ||
                           !std::is_convertible_v<const T&, std::string_view>)
        {
            const char* text = value;
            return text ? std::string_view(text) : std::string_view();
        }
        else
            return std::string_view(value);
    }

    TextArgument m_text;
    VARIANT m_variant{};
};

template <class T>
using ArgumentOf = Argument<std::decay_t<const T>>;

template <class Result>
Result TakeResult(VARIANT& result)
{
    if constexpr (std::is_void_v<Result>)
        VariantClear(&result);
    else if constexpr (std::is_same_v<Result, _variant_t>)
        return _variant_t(result, false);
    else
    {
        _variant_t owner(result, false);
        return Com::ValueAs<Result>(owner);
    }
}

template <class Result, class... Args>
Result Call(IDispatch* object, DISPID id, WORD flags, const Args&... args)
{
    const std::tuple<ArgumentOf<Args>...> held{args...};
    VARIANT result{};
    constexpr std::size_t kCount = sizeof...(Args);
    if constexpr (kCount == 0)
        Invoke(object, id, flags, nullptr, 0, &result);
    else
    {
        std::array<VARIANT, kCount> reversed;
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((reversed[kCount - 1 - I] = std::get<I>(held).Variant()), ...);
        }
        (std::make_index_sequence<kCount>{});
        Invoke(object, id, flags, reversed.data(), static_cast<UINT>(kCount), &result);
    }
    return TakeResult<Result>(result);
}

} // namespace Detail

/// Reads a property, with its index arguments if it has any.
template <class Result = _variant_t, class... Args>
Result Get(IDispatch* object, DISPID id, const Args&... args)
{
    return Detail::Call<Result>(object, id, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args...);
}

/// Sets a property: its index arguments if it has any, then the value.
template <class... Args>
requires(sizeof...(Args) > 0) void Put(IDispatch* object, DISPID id, const Args&... indexesThenValue)
{
    Detail::Call<void>(object, id, DISPATCH_PROPERTYPUT, indexesThenValue...);
}

/// Sets an object property by reference.
template <class... Args>
requires(sizeof...(Args) > 0) void PutRef(IDispatch* object, DISPID id, const Args&... indexesThenValue)
{
    Detail::Call<void>(object, id, DISPATCH_PROPERTYPUTREF, indexesThenValue...);
}

/// Calls a method and answers its result converted to `Result` (none for void).
template <class Result = void, class... Args>
Result Call(IDispatch* object, DISPID id, const Args&... args)
{
    return Detail::Call<Result>(object, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args...);
}

/// The dispatch identifier of a member name; raises `_com_error` (DISP_E_UNKNOWNNAME) for a name the object lacks.
DISPID IdOfName(IDispatch* object, std::u16string_view name);

} // namespace Dispatch
