// The conversions of VariantChangeType: every source is read as a number, a text, a date or an object, and that is
// written as the target type.

#include "include/platform/com/dispatch.h"
#include "include/platform/com/safearray.h"
#include "include/platform/com/variant.h"
#include "platform/com/date_text.h"
#include "platform/com/number_text.h"
#include "platform/com/text.h"
#include "platform/com/variant_internal.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace
{

using Com::NumberText::Digits;

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A value read for a numeric target. Reals remember how many digits their type holds.
struct Real
{
    double value;
    // Significant decimal digits to keep when the value is turned into Digits. A float 0.1 widens
    // to about 0.10000000149, and seven digits leave out that tail.
    int digits;
};
struct Currency
{
    // The amount times 10000, so 1.5 is held as 15000.
    LONGLONG tenThousandths;
};
using Number = std::variant<__int128, Real, Currency, DECIMAL, Digits>;

struct Range
{
    // 128 bits hold both INT64_MIN and UINT64_MAX, so one signed comparison serves all the integer
    // types.
    __int128 lowest;
    __int128 highest;
};

// An empty result also tells ToNumber that the type isn't an integer and has to be handled by its
// own switch. VT_BOOL is one of those.
std::optional<Range> IntegerRange(VARTYPE type)
{
    switch (type)
    {
    case VT_I1:
        return Range{INT8_MIN, INT8_MAX};
    case VT_UI1:
        return Range{0, UINT8_MAX};
    case VT_I2:
        return Range{INT16_MIN, INT16_MAX};
    case VT_UI2:
        return Range{0, UINT16_MAX};
    case VT_I4:
    case VT_INT:
        return Range{INT32_MIN, INT32_MAX};
    case VT_UI4:
    case VT_UINT:
        return Range{0, UINT32_MAX};
    case VT_I8:
        return Range{INT64_MIN, INT64_MAX};
    case VT_UI8:
        return Range{0, UINT64_MAX};
    default:
        return std::nullopt;
    }
}

// The casts cut off high bits without notice, so the caller must have checked the value against
// IntegerRange. The default case stands for VT_UI8.
void SetInteger(VARIANT& target, VARTYPE type, __int128 value)
{
    target.vt = type;
    switch (type)
    {
    case VT_I1:
        target.cVal = static_cast<CHAR>(value);
        break;
    case VT_UI1:
        target.bVal = static_cast<BYTE>(value);
        break;
    case VT_I2:
        target.iVal = static_cast<SHORT>(value);
        break;
    case VT_UI2:
        target.uiVal = static_cast<USHORT>(value);
        break;
    case VT_I4:
    case VT_INT:
        target.lVal = static_cast<LONG>(value);
        break;
    case VT_UI4:
    case VT_UINT:
        target.ulVal = static_cast<ULONG>(value);
        break;
    case VT_I8:
        target.llVal = static_cast<LONGLONG>(value);
        break;
    default:
        target.ullVal = static_cast<ULONGLONG>(value);
        break;
    }
}

// Rounds a quotient half to even.
__int128 DivideRounded(__int128 value, __int128 divisor)
{
    // The division cuts towards zero and the remainder takes the sign of value; divisor must be
    // positive. By 10000, 25000 gives 2 with an exact half and stays at the even 2, while 35000
    // gives 3 and goes up to 4.
    __int128 quotient = value / divisor;
    const __int128 remainder = value % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    // The direction comes from value because the quotient may be 0 and have no sign: -7500 by
    // 10000 gives 0, remainder -7500, and rounds to -1.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

// The number as a whole number, a half to the even one; empty when it is far out of every range.
std::optional<__int128> WholeOf(const Number& number, int shift = 0)
{
    // The number is multiplied by ten to the power of shift before it is rounded, so a caller can
    // keep decimals: a shift of 4 gives ten-thousandths for VT_CY.
    struct Visitor
    {
        int shift;
        std::optional<__int128> operator()(__int128 value) const
        {
            __int128 scaled = value;
            // No overflow here: the sources are at most 64 bits wide and the shift is at most 4,
            // which stays far below 128 bits.
            for (int i = 0; i < shift; ++i)
                scaled *= 10;
            return scaled;
        }
        std::optional<__int128> operator()(const Real& real) const
        {
            // In the default rounding mode nearbyint takes a half to the even number: 2.5 gives 2
            // and 3.5 gives 4.
            const double scaled = std::nearbyint(real.value * std::pow(10.0, shift));
            // Casting NaN, an infinity or a value too large for __int128 is undefined, so these
            // stop here. The limit of 2 to the power of 100 lies well beyond the 64-bit ranges
            // that callers test.
            if (!std::isfinite(scaled) || std::fabs(scaled) >= 0x1p100)
                return std::nullopt;
            return static_cast<__int128>(scaled);
        }
        std::optional<__int128> operator()(const Currency& currency) const
        {
            constexpr int kCurrencyDecimals = 4;
            __int128 factor = 1;
            // Builds ten to the power of the distance between shift and 4. With shift 0 the factor
            // is 10000, and 1.5, held as 15000, is a half above the odd 1 and rounds to 2. With
            // shift 4 the factor is 1 and the amount is unchanged.
            for (int i = std::min(shift, kCurrencyDecimals); i < std::max(shift, kCurrencyDecimals); ++i)
                factor *= 10;
            return shift >= kCurrencyDecimals ? currency.tenThousandths * factor
                                              : DivideRounded(currency.tenThousandths, factor);
        }
        std::optional<__int128> operator()(const DECIMAL& value) const
        {
            return Com::NumberText::Whole(Com::NumberText::FromDecimal(value), shift);
        }
        std::optional<__int128> operator()(const Digits& digits) const { return Com::NumberText::Whole(digits, shift); }
    };
    return std::visit(Visitor{shift}, number);
}

// Integers beyond 2 to the power of 53 may lose their last digits: 9007199254740993 becomes
// 9007199254740992. Only DECIMAL and Digits can come back empty, which ToNumber reports as an
// overflow.
std::optional<double> DoubleOf(const Number& number)
{
    struct Visitor
    {
        std::optional<double> operator()(__int128 value) const { return static_cast<double>(value); }
        std::optional<double> operator()(const Real& real) const { return real.value; }
        std::optional<double> operator()(const Currency& currency) const
        {
            return static_cast<double>(currency.tenThousandths) / static_cast<double>(kCurrencyScale);
        }
        std::optional<double> operator()(const DECIMAL& value) const
        {
            return Com::NumberText::Real(Com::NumberText::FromDecimal(value));
        }
        std::optional<double> operator()(const Digits& digits) const { return Com::NumberText::Real(digits); }
    };
    return std::visit(Visitor{}, number);
}

// Brings each kind of number to the decimal form from which a DECIMAL is made. Integers and
// currency go through their own text, so Parse must accept whatever FormatInteger and
// FormatCurrency write: its result is used unchecked.
Digits DigitsOf(const Number& number)
{
    struct Visitor
    {
        Digits operator()(__int128 value) const
        {
            const std::u16string text = Com::NumberText::FormatInteger(value);
            return *Com::NumberText::Parse(text);
        }
        Digits operator()(const Real& real) const { return Com::NumberText::FromReal(real.value, real.digits); }
        Digits operator()(const Currency& currency) const
        {
            return *Com::NumberText::Parse(Com::NumberText::FormatCurrency(currency.tenThousandths));
        }
        Digits operator()(const DECIMAL& value) const { return Com::NumberText::FromDecimal(value); }
        Digits operator()(const Digits& digits) const { return digits; }
    };
    return std::visit(Visitor{}, number);
}

bool IsZero(const Number& number)
{
    // Reals are compared directly, without a detour through rounded digits, so even the smallest
    // non-zero value counts as true, and so does NaN. The other kinds rely on a zero having an
    // empty list of digits.
    if (const auto* real = std::get_if<Real>(&number))
        return real->value == 0;
    return DigitsOf(number).digits.empty();
}

bool IsTrueText(std::u16string_view text)
{
    return Com::Text::EqualIgnoringCase(text, u"True") || Com::Text::EqualIgnoringCase(text, u"#TRUE#");
}

bool IsFalseText(std::u16string_view text)
{
    return Com::Text::EqualIgnoringCase(text, u"False") || Com::Text::EqualIgnoringCase(text, u"#FALSE#");
}

// Strips spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that.
std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t'))
        text.remove_suffix(1);
    return text;
}

std::u16string_view TextOf(const VARIANT& value)
{
    // A null BSTR reads as empty text. The view borrows the variant's string, so the variant must
    // outlive it.
    return value.bstrVal ? std::u16string_view(value.bstrVal, SysStringLen(value.bstrVal)) : std::u16string_view();
}

// The source as a number for a numeric target, or the failure.
std::variant<Number, HRESULT> NumberOf(const VARIANT& source, VARTYPE target)
{
    // The target matters only for strings. Types without a case, such as VT_NULL, VT_ERROR and
    // objects, are a type mismatch.
    switch (source.vt)
    {
    case VT_EMPTY:
        return Number{__int128{0}};
    case VT_BOOL:
        // True counts as -1, whatever non-zero value boolVal holds.
        return Number{__int128{source.boolVal ? -1 : 0}};
    case VT_I1:
        // Plain char may be unsigned, depending on the platform; the cast makes the byte 0xFF read
        // as -1 everywhere.
        return Number{__int128{static_cast<signed char>(source.cVal)}};
    case VT_UI1:
        return Number{__int128{source.bVal}};
    case VT_I2:
        return Number{__int128{source.iVal}};
    case VT_UI2:
        return Number{__int128{source.uiVal}};
    case VT_I4:
    case VT_INT:
        return Number{__int128{source.lVal}};
    case VT_UI4:
    case VT_UINT:
        return Number{__int128{source.ulVal}};
    case VT_I8:
        return Number{__int128{source.llVal}};
    case VT_UI8:
        return Number{__int128{source.ullVal}};
    case VT_R4:
        return Number{Real{source.fltVal, kFloatDigits}};
    case VT_R8:
    case VT_DATE:
        // A date is a double that counts days, so it shares the member and the precision of VT_R8.
        return Number{Real{source.dblVal, kDoubleDigits}};
    case VT_CY:
        return Number{Currency{source.cyVal.int64}};
    case VT_DECIMAL:
        return Number{source.decVal};
    case VT_BSTR: {
        const std::u16string_view text = TextOf(source);
        // The words count only for a Boolean target; for VT_I4, "True" goes to the number parser
        // like other text. Text that is neither word falls through, so "12" becomes True by being
        // non-zero.
        if (target == VT_BOOL && IsTrueText(Trimmed(text)))
            return Number{__int128{-1}};
        if (target == VT_BOOL && IsFalseText(Trimmed(text)))
            return Number{__int128{0}};
        // Text for a date is read as a date or not at all; it never falls back to the number
        // parser.
        if (target == VT_DATE)
        {
            if (const auto date = Com::DateText::Parse(text))
                return Number{Real{*date, kDoubleDigits}};
            return DISP_E_TYPEMISMATCH;
        }
        if (const auto digits = Com::NumberText::Parse(text))
            return Number{*digits};
        return DISP_E_TYPEMISMATCH;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

HRESULT ToNumber(VARIANT& target, const Number& number, VARTYPE type)
{
    if (const auto range = IntegerRange(type))
    {
        const auto whole = WholeOf(number);
        // The range is tested after rounding. For VT_UI1, 255.4 rounds to 255 and fits, 255.5
        // rounds to 256 and overflows, and -0.5 rounds to 0 and fits.
        if (!whole || *whole < range->lowest || *whole > range->highest)
            return DISP_E_OVERFLOW;
        SetInteger(target, type, *whole);
        return S_OK;
    }
    switch (type)
    {
    case VT_BOOL:
        target.vt = VT_BOOL;
        // The number isn't rounded first, so 0.2 is True although it would be 0 as an integer.
        target.boolVal = IsZero(number) ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    case VT_R8:
    case VT_R4:
    case VT_DATE: {
        const auto value = DoubleOf(number);
        if (!value)
            return DISP_E_OVERFLOW;
        if (type == VT_R4)
        {
            // A finite value beyond FLT_MAX has to be caught before the cast. Infinities and NaN
            // have float forms and pass.
            if (std::isfinite(*value) && std::fabs(*value) > FLT_MAX)
                return DISP_E_OVERFLOW;
            target.vt = VT_R4;
            target.fltVal = static_cast<float>(*value);
            return S_OK;
        }
        if (type == VT_DATE && !Com::DateText::InRange(*value))
            return DISP_E_OVERFLOW;
        target.vt = type;
        target.dblVal = *value;
        return S_OK;
    }
    case VT_CY: {
        constexpr int kCurrencyDecimals = 4;
        // 1.23456 becomes 12345.6 and rounds to 12346, which stands for 1.2346. The range check
        // then applies to the scaled number, so the largest amount is 922337203685477.5807.
        const auto whole = WholeOf(number, kCurrencyDecimals);
        if (!whole || *whole < INT64_MIN || *whole > INT64_MAX)
            return DISP_E_OVERFLOW;
        target.vt = VT_CY;
        target.cyVal.int64 = static_cast<LONGLONG>(*whole);
        return S_OK;
    }
    case VT_DECIMAL: {
        // Reals arrive here cut to the digits of their type, so a float brings seven significant
        // digits, not the noise of its widened double.
        const auto value = Com::NumberText::ToDecimal(DigitsOf(number));
        if (!value)
            return DISP_E_OVERFLOW;
        target.decVal = *value;
        // Must follow the assignment of decVal, whose first two bytes overlie vt.
        target.vt = VT_DECIMAL;
        return S_OK;
    }
    default:
        return DISP_E_BADVARTYPE;
    }
}

HRESULT ToText(VARIANT& target, const VARIANT& source)
{
    std::u16string text;
    switch (source.vt)
    {
    case VT_EMPTY:
        // An empty source gives an allocated string of length 0, not a null BSTR.
        break;
    case VT_BOOL:
        text = source.boolVal ? u"True" : u"False";
        break;
    case VT_R4:
        text = Com::NumberText::FormatReal(source.fltVal, kFloatDigits);
        break;
    case VT_R8:
        text = Com::NumberText::FormatReal(source.dblVal, kDoubleDigits);
        break;
    case VT_CY:
        text = Com::NumberText::FormatCurrency(source.cyVal.int64);
        break;
    case VT_DATE:
        if (!Com::DateText::InRange(source.date))
            return DISP_E_OVERFLOW;
        text = Com::DateText::Format(source.date);
        break;
    case VT_DECIMAL:
        text = Com::NumberText::FormatDecimal(source.decVal);
        break;
    default: {
        // Only the integer types get a number here; VT_NULL, VT_ERROR and VT_UNKNOWN come back as
        // a type mismatch. WholeOf always has a result for an integer, so it can be dereferenced
        // without a test.
        const auto number = NumberOf(source, VT_BSTR);
        if (std::holds_alternative<HRESULT>(number))
            return std::get<HRESULT>(number);
        text = Com::NumberText::FormatInteger(*WholeOf(std::get<Number>(number)));
    }
    }
    BSTR result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!result)
        return E_OUTOFMEMORY;
    // The type is set only once the string exists, so a failed allocation leaves the target as
    // Convert initialized it, VT_EMPTY.
    target.vt = VT_BSTR;
    target.bstrVal = result;
    return S_OK;
}

// An object as another interface.
HRESULT ToObject(VARIANT& target, const VARIANT& source, VARTYPE type)
{
    if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    target.vt = type;
    // A null object converts to a null object of the other type; there is nothing to query.
    if (!source.punkVal)
    {
        target.punkVal = nullptr;
        return S_OK;
    }
    const IID& iid = type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown;
    // QueryInterface adds a reference on success, and the target owns it from then on.
    const HRESULT result = source.punkVal->QueryInterface(iid, reinterpret_cast<void**>(&target.punkVal));
    if (FAILED(result))
    {
        // The target already carries an object type; resetting it keeps a later VariantClear from
        // releasing a pointer that was never obtained.
        VariantInit(&target);
        // A missing interface means that the types don't match. Other failures, such as those of a
        // lost server, reach the caller unchanged.
        return result == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : result;
    }
    return S_OK;
}

HRESULT Convert(VARIANT& target, const VARIANT& source, USHORT flags, VARTYPE type);

// An object stands for the value of its default member.
HRESULT ConvertDefaultValue(VARIANT& target, const VARIANT& source, USHORT flags, VARTYPE type)
{
    // The caller can forbid the use of default members with VARIANT_NOVALUEPROP, and a null object
    // has no member to ask.
    if (flags & VARIANT_NOVALUEPROP || !source.pdispVal)
        return DISP_E_TYPEMISMATCH;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT value;
    VariantInit(&value);
    HRESULT result = source.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                             &value, nullptr, nullptr);
    // The object's own error code isn't passed on: to the caller, an object without a readable
    // value is a type mismatch.
    if (FAILED(result))
        return DISP_E_TYPEMISMATCH;
    if (value.vt == VT_DISPATCH)
        result = DISP_E_TYPEMISMATCH; // one level only, so that an object can't lead round in circles
    else
        result = Convert(target, value, flags, type);
    // Needed on success too: the target holds its own string or reference, and the value returned
    // by Invoke belongs to this function.
    VariantClear(&value);
    return result;
}

HRESULT Convert(VARIANT& target, const VARIANT& source, USHORT flags, VARTYPE type)
{
    // The caller passes an uninitialized variant, and VariantCopy below clears its target, which
    // would act on a random type without this.
    VariantInit(&target);
    // Equal types are copied without conversion, arrays included. This also settles VT_NULL to
    // VT_NULL and VT_ERROR to VT_ERROR, which the tests below would refuse.
    if (source.vt == type)
        return VariantCopy(&target, &source);
    if (type & VT_ARRAY || source.vt & VT_ARRAY)
        return DISP_E_TYPEMISMATCH;
    // Every source that isn't an array may be turned into VT_EMPTY; its value is dropped.
    if (type == VT_EMPTY)
        return S_OK;
    if (type == VT_NULL)
    {
        if (source.vt != VT_EMPTY)
            return DISP_E_TYPEMISMATCH;
        target.vt = VT_NULL;
        return S_OK;
    }
    // Has to come before the default value is tried: an object wanted as an object is asked for
    // the interface, not for its value.
    if (type == VT_DISPATCH || type == VT_UNKNOWN)
        return ToObject(target, source, type);
    // Comes before the text and number targets, so that an object converted to a string gives the
    // text of its default member.
    if (source.vt == VT_DISPATCH)
        return ConvertDefaultValue(target, source, flags, type);
    if (type == VT_BSTR)
        return ToText(target, source);
    if (type == VT_ERROR || source.vt == VT_NULL || source.vt == VT_ERROR || source.vt == VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    const auto number = NumberOf(source, type);
    if (std::holds_alternative<HRESULT>(number))
        return std::get<HRESULT>(number);
    return ToNumber(target, std::get<Number>(number), type);
}

} // namespace

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type)
{
    return VariantChangeTypeEx(target, source, LOCALE_USER_DEFAULT, flags, type);
}

// The locale isn't used, so the result is the same for each LCID.
HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID, USHORT flags, VARTYPE type)
{
    if (!target || !source)
        return E_INVALIDARG;
    // An array type with an unknown element type is let through and ends as DISP_E_TYPEMISMATCH in
    // Convert, while an unknown plain type is DISP_E_BADVARTYPE here.
    if (type & VT_BYREF || !Com::Detail::IsValidVariantType(source->vt) ||
        (!Com::Detail::IsValidVariantType(type) && !(type & VT_ARRAY)) || type == VT_VARIANT)
        return DISP_E_BADVARTYPE;
    // A bitwise copy that borrows the source's contents, or those of the variable it refers to, so
    // it is never cleared.
    VARIANT value = *source;
    if (source->vt & VT_BYREF)
    {
        const HRESULT dereferenced = Com::Detail::DereferenceVariant(*source, value);
        if (FAILED(dereferenced))
            return dereferenced;
    }
    VARIANT converted;
    // The result goes into a variant of its own, so the target keeps its old value when the
    // conversion fails.
    const HRESULT result = Convert(converted, value, flags, type);
    if (FAILED(result))
        return result;
    // The target is cleared only now, since it may be the source.
    const HRESULT cleared = VariantClear(target);
    if (FAILED(cleared))
    {
        // The target couldn't give up its old value, so the converted one has nowhere to go and is
        // released.
        VariantClear(&converted);
        return cleared;
    }
    *target = converted;
    return S_OK;
}
