#pragma once

// Typed values in and out of variants: the one place that says which C++ type stands for which variant type.
// Both the typed dispatch calls and the dispatch objects read and write their values through it.
//
// | C++ type                                   | variant type  |
// |--------------------------------------------|---------------|
// | bool                                       | VT_BOOL       |
// | int8_t (char), int16_t, int32_t, int64_t   | VT_I1 ... I8  |
// | uint8_t, uint16_t, uint32_t, uint64_t      | VT_UI1 ... UI8|
// | float, double                              | VT_R4, VT_R8  |
// | CY, DECIMAL, Com::Date                     | VT_CY, VT_DECIMAL, VT_DATE |
// | _bstr_t, std::u16string, std::string       | VT_BSTR (std::string in UTF-8) |
// | _variant_t                                 | any           |
// | _com_ptr_t<I>                              | VT_DISPATCH or VT_UNKNOWN |

#include "include/platform/com/com_ptr.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Com
{

/// A date as a variant holds it (days since 12/30/1899, the time as the fraction), apart from a plain double.
struct Date
{
    DATE value = 0;

    friend constexpr bool operator==(const Date&, const Date&) = default;
};

namespace Detail
{
template <class T>
struct IsComPtr : std::false_type
{
};
template <class I>
struct IsComPtr<_com_ptr_t<I>> : std::true_type
{
};

/// Raises `_com_error(result)` for a failed conversion.
void CheckConversion(HRESULT result);

/// The variant converted to `type` into `target`, which the caller clears.
inline void Convert(VARIANT& target, const VARIANT& source, VARTYPE type)
{
    VariantInit(&target);
    CheckConversion(VariantChangeType(&target, &source, 0, type));
}

/// The UTF-16 text of a VT_BSTR variant, by reference too.
std::u16string_view TextOf(const VARIANT& value) noexcept;
std::string Utf8Of(std::u16string_view text);
BSTR NewBstr(std::string_view utf8);
BSTR NewBstr(std::u16string_view text);
} // namespace Detail

/// The variant type of a plain value type, and how it sits in a variant.
template <class T>
struct ScalarType;

#define LH_COM_SCALAR_TYPE(Type, variantType, field)                                                                   \
    template <>                                                                                                        \
    struct ScalarType<Type>                                                                                            \
    {                                                                                                                  \
        static constexpr VARTYPE kType = variantType;                                                                  \
        static Type Get(const VARIANT& value) noexcept { return static_cast<Type>(value.field); }                      \
        static void Set(VARIANT& value, Type content) noexcept                                                         \
        {                                                                                                              \
            value.vt = variantType;                                                                                    \
            value.field = content;                                                                                     \
        }                                                                                                              \
    }
LH_COM_SCALAR_TYPE(char, VT_I1, cVal);
LH_COM_SCALAR_TYPE(std::int8_t, VT_I1, cVal);
LH_COM_SCALAR_TYPE(std::int16_t, VT_I2, iVal);
LH_COM_SCALAR_TYPE(std::int32_t, VT_I4, lVal);
LH_COM_SCALAR_TYPE(long, VT_I8, llVal);
LH_COM_SCALAR_TYPE(long long, VT_I8, llVal);
LH_COM_SCALAR_TYPE(std::uint8_t, VT_UI1, bVal);
LH_COM_SCALAR_TYPE(std::uint16_t, VT_UI2, uiVal);
LH_COM_SCALAR_TYPE(std::uint32_t, VT_UI4, ulVal);
LH_COM_SCALAR_TYPE(unsigned long, VT_UI8, ullVal);
LH_COM_SCALAR_TYPE(unsigned long long, VT_UI8, ullVal);
LH_COM_SCALAR_TYPE(float, VT_R4, fltVal);
LH_COM_SCALAR_TYPE(double, VT_R8, dblVal);
LH_COM_SCALAR_TYPE(CY, VT_CY, cyVal);
#undef LH_COM_SCALAR_TYPE

template <>
struct ScalarType<bool>
{
    static constexpr VARTYPE kType = VT_BOOL;
    static bool Get(const VARIANT& value) noexcept { return value.boolVal != VARIANT_FALSE; }
    static void Set(VARIANT& value, bool content) noexcept
    {
        value.vt = VT_BOOL;
        value.boolVal = content ? VARIANT_TRUE : VARIANT_FALSE;
    }
};

template <>
struct ScalarType<Date>
{
    static constexpr VARTYPE kType = VT_DATE;
    static Date Get(const VARIANT& value) noexcept { return {value.date}; }
    static void Set(VARIANT& value, Date content) noexcept
    {
        value.vt = VT_DATE;
        value.date = content.value;
    }
};

template <>
struct ScalarType<DECIMAL>
{
    static constexpr VARTYPE kType = VT_DECIMAL;
    static DECIMAL Get(const VARIANT& value) noexcept { return value.decVal; }
    static void Set(VARIANT& value, const DECIMAL& content) noexcept
    {
        value.decVal = content;
        value.vt = VT_DECIMAL;
    }
};

template <class T>
concept Scalar = requires
{
    ScalarType<T>::kType;
};

template <class T>
concept TextType = std::is_same_v<T, _bstr_t> || std::is_same_v<T, std::u16string> || std::is_same_v<T, std::string>;

/// A text as one of the text types.
template <class T>
T FromText(std::u16string_view text)
{
    if constexpr (std::is_same_v<T, std::u16string>)
        return std::u16string(text);
    else if constexpr (std::is_same_v<T, std::string>)
        return Detail::Utf8Of(text);
    else
        return _bstr_t(text);
}

/// The value of a variant as type T, converted by Automation's rules when its type differs. Raises `_com_error`
/// with the conversion's code (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW) when it doesn't convert. An object in
/// `_com_ptr_t` is asked for its interface; one that lacks it, VT_EMPTY and VT_NULL give an empty pointer.
template <class T>
T ValueAs(const VARIANT& value)
{
    if constexpr (Scalar<T>)
    {
        if (value.vt == ScalarType<T>::kType)
            return ScalarType<T>::Get(value);
        VARIANT converted;
        Detail::Convert(converted, value, ScalarType<T>::kType);
        return ScalarType<T>::Get(converted);
    }
    else if constexpr (TextType<T>)
    {
        if ((value.vt & ~VT_BYREF) == VT_BSTR)
            return FromText<T>(Detail::TextOf(value));
        _variant_t converted;
        Detail::Convert(converted, value, VT_BSTR);
        return FromText<T>(Detail::TextOf(converted));
    }
    else if constexpr (std::is_same_v<T, _variant_t>)
    {
        _variant_t copy;
        Detail::CheckConversion(VariantCopyInd(&copy, &value));
        return copy;
    }
    else if constexpr (Detail::IsComPtr<T>::value)
        return T(Detail::ObjectOf(value));
    else
        static_assert(Detail::IsComPtr<T>::value, "no variant type stands for this C++ type");
}

/// Makes `target` (empty or of plain type) hold the value; texts are copied into a new BSTR and pointers give up
/// their reference to it.
template <class T>
void SetValue(VARIANT& target, T&& value)
{
    using Value = std::remove_cvref_t<T>;
    if constexpr (Scalar<Value>)
        ScalarType<Value>::Set(target, value);
    else if constexpr (std::is_same_v<Value, _bstr_t>)
    {
        target.vt = VT_BSTR;
        target.bstrVal = value.copy();
    }
    else if constexpr (std::is_convertible_v<const Value&, std::u16string_view>)
    {
        target.vt = VT_BSTR;
        target.bstrVal = Detail::NewBstr(std::u16string_view(value));
    }
    else if constexpr (std::is_convertible_v<const Value&, std::string_view>)
    {
        target.vt = VT_BSTR;
        target.bstrVal = Detail::NewBstr(std::string_view(value));
    }
    else if constexpr (std::is_same_v<Value, _variant_t>)
        target = _variant_t(std::forward<T>(value)).Detach();
    else if constexpr (Detail::IsComPtr<Value>::value)
    {
        using Interface = typename Value::InterfaceType;
        Value held(std::forward<T>(value));
        if constexpr (std::is_convertible_v<Interface*, IDispatch*>)
        {
            target.vt = VT_DISPATCH;
            target.pdispVal = held.Detach();
        }
        else
        {
            target.vt = VT_UNKNOWN;
            target.punkVal = held.Detach();
        }
    }
    else
        static_assert(Detail::IsComPtr<Value>::value, "no variant type stands for this C++ type");
}

} // namespace Com
