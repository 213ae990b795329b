#include "include/platform/com/variant_t.h"
#include "include/platform/com/dispatch.h"
#include "platform/com/text.h"

#include <cstring>

namespace
{

void Check(HRESULT result)
{
    if (FAILED(result))
        _com_issue_error(result);
}

BSTR NewText(std::u16string_view text)
{
    BSTR result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!result)
        _com_issue_error(E_OUTOFMEMORY);
    return result;
}

} // namespace

const _variant_t vtMissing(DISP_E_PARAMNOTFOUND, VT_ERROR);

bool IsMissing(const VARIANT& value) noexcept
{
    const VARIANT* shown = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? value.pvarVal : &value;
    if (shown->vt == (VT_BYREF | VT_ERROR))
        return shown->pscode && *shown->pscode == DISP_E_PARAMNOTFOUND;
    return shown->vt == VT_ERROR && shown->scode == DISP_E_PARAMNOTFOUND;
}

_variant_t::_variant_t() noexcept
{
    VariantInit(this);
}

_variant_t::_variant_t(const VARIANT& value)
{
    VariantInit(this);
    Check(VariantCopy(this, &value));
}

_variant_t::_variant_t(const VARIANT* value)
{
    VariantInit(this);
    if (!value)
        _com_issue_error(E_POINTER);
    Check(VariantCopy(this, value));
}

_variant_t::_variant_t(const _variant_t& value) : _variant_t(static_cast<const VARIANT&>(value)) {}

_variant_t::_variant_t(_variant_t&& value) noexcept : VARIANT(value)
{
    VariantInit(&value);
}

_variant_t::_variant_t(VARIANT& value, bool copy)
{
    VariantInit(this);
    if (copy)
        Check(VariantCopy(this, &value));
    else
    {
        static_cast<VARIANT&>(*this) = value;
        VariantInit(&value);
    }
}

_variant_t::_variant_t(SHORT value, VARTYPE type)
{
    VariantInit(this);
    if (type != VT_I2 && type != VT_BOOL)
        _com_issue_error(E_INVALIDARG);
    vt = type;
    iVal = type == VT_BOOL ? (value ? VARIANT_TRUE : VARIANT_FALSE) : value;
}

_variant_t::_variant_t(LONG value, VARTYPE type)
{
    VariantInit(this);
    if (type != VT_I4 && type != VT_INT && type != VT_ERROR)
        _com_issue_error(E_INVALIDARG);
    vt = type;
    lVal = value;
}

_variant_t::_variant_t(double value, VARTYPE type)
{
    VariantInit(this);
    if (type != VT_R8 && type != VT_DATE)
        _com_issue_error(E_INVALIDARG);
    vt = type;
    dblVal = value;
}

_variant_t::_variant_t(float value)
{
    VariantInit(this);
    vt = VT_R4;
    fltVal = value;
}

_variant_t::_variant_t(const CY& value)
{
    VariantInit(this);
    vt = VT_CY;
    cyVal = value;
}

_variant_t::_variant_t(const DECIMAL& value)
{
    decVal = value;
    vt = VT_DECIMAL;
}

_variant_t::_variant_t(const _bstr_t& value)
{
    VariantInit(this);
    bstrVal = NewText(value.View());
    vt = VT_BSTR;
}

_variant_t::_variant_t(const char* value) : _variant_t(_bstr_t(value)) {}

_variant_t::_variant_t(const OLECHAR* value)
{
    VariantInit(this);
    bstrVal = NewText(value ? std::u16string_view(value) : std::u16string_view());
    vt = VT_BSTR;
}

_variant_t::_variant_t(IDispatch* value, bool addReference)
{
    VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = value;
    if (value && addReference)
        value->AddRef();
}

_variant_t::_variant_t(IUnknown* value, bool addReference)
{
    VariantInit(this);
    vt = VT_UNKNOWN;
    punkVal = value;
    if (value && addReference)
        value->AddRef();
}

_variant_t::_variant_t(bool value)
{
    VariantInit(this);
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(BYTE value)
{
    VariantInit(this);
    vt = VT_UI1;
    bVal = value;
}

_variant_t::_variant_t(CHAR value)
{
    VariantInit(this);
    vt = VT_I1;
    cVal = value;
}

_variant_t::_variant_t(USHORT value)
{
    VariantInit(this);
    vt = VT_UI2;
    uiVal = value;
}

_variant_t::_variant_t(ULONG value, VARTYPE type)
{
    VariantInit(this);
    if (type != VT_UI4 && type != VT_UINT)
        _com_issue_error(E_INVALIDARG);
    vt = type;
    ulVal = value;
}

_variant_t::_variant_t(long value)
{
    VariantInit(this);
    vt = VT_I8;
    llVal = value;
}

_variant_t::_variant_t(unsigned long value)
{
    VariantInit(this);
    vt = VT_UI8;
    ullVal = value;
}

_variant_t::_variant_t(long long value)
{
    VariantInit(this);
    vt = VT_I8;
    llVal = value;
}

_variant_t::_variant_t(unsigned long long value)
{
    VariantInit(this);
    vt = VT_UI8;
    ullVal = value;
}

_variant_t::~_variant_t()
{
    // A variant that can't be cleared (a locked array) is left as it is rather than freed under its locker.
    VariantClear(this);
}

_variant_t& _variant_t::operator=(const VARIANT& value)
{
    Check(VariantCopy(this, &value));
    return *this;
}

_variant_t& _variant_t::operator=(const _variant_t& value)
{
    return *this = static_cast<const VARIANT&>(value);
}

_variant_t& _variant_t::operator=(_variant_t&& value) noexcept
{
    if (this != &value)
    {
        VariantClear(this);
        static_cast<VARIANT&>(*this) = value;
        VariantInit(&value);
    }
    return *this;
}

template <class Value>
Value _variant_t::As(VARTYPE type) const
{
    VARIANT converted;
    VariantInit(&converted);
    Check(VariantChangeType(&converted, this, 0, type));
    Value result{};
    std::memcpy(&result, &converted.llVal, sizeof(Value));
    return result;
}

_variant_t::operator SHORT() const
{
    return vt == VT_I2 ? iVal : As<SHORT>(VT_I2);
}

_variant_t::operator LONG() const
{
    return vt == VT_I4 ? lVal : As<LONG>(VT_I4);
}

_variant_t::operator float() const
{
    return vt == VT_R4 ? fltVal : As<float>(VT_R4);
}

_variant_t::operator double() const
{
    return vt == VT_R8 ? dblVal : As<double>(VT_R8);
}

_variant_t::operator CY() const
{
    return vt == VT_CY ? cyVal : As<CY>(VT_CY);
}

_variant_t::operator DECIMAL() const
{
    if (vt == VT_DECIMAL)
        return decVal;
    VARIANT converted;
    VariantInit(&converted);
    Check(VariantChangeType(&converted, this, 0, VT_DECIMAL));
    return converted.decVal;
}

// The caller gets no reference of its own: the object lives on in what this variant holds.
_variant_t::operator IDispatch*() const
{
    if (vt == VT_DISPATCH)
        return pdispVal;
    _variant_t converted;
    Check(VariantChangeType(&converted, this, 0, VT_DISPATCH));
    return converted.pdispVal;
}

_variant_t::operator IUnknown*() const
{
    if (vt == VT_UNKNOWN || vt == VT_DISPATCH)
        return punkVal;
    _variant_t converted;
    Check(VariantChangeType(&converted, this, 0, VT_UNKNOWN));
    return converted.punkVal;
}

_variant_t::operator bool() const
{
    return (vt == VT_BOOL ? boolVal : As<VARIANT_BOOL>(VT_BOOL)) != VARIANT_FALSE;
}

_variant_t::operator BYTE() const
{
    return vt == VT_UI1 ? bVal : As<BYTE>(VT_UI1);
}

_variant_t::operator CHAR() const
{
    return vt == VT_I1 ? cVal : As<CHAR>(VT_I1);
}

_variant_t::operator USHORT() const
{
    return vt == VT_UI2 ? uiVal : As<USHORT>(VT_UI2);
}

_variant_t::operator ULONG() const
{
    return vt == VT_UI4 ? ulVal : As<ULONG>(VT_UI4);
}

_variant_t::operator long() const
{
    return vt == VT_I8 ? llVal : As<long>(VT_I8);
}

_variant_t::operator unsigned long() const
{
    return vt == VT_UI8 ? ullVal : As<unsigned long>(VT_UI8);
}

_variant_t::operator long long() const
{
    return vt == VT_I8 ? llVal : As<long long>(VT_I8);
}

_variant_t::operator unsigned long long() const
{
    return vt == VT_UI8 ? ullVal : As<unsigned long long>(VT_UI8);
}

bool _variant_t::operator==(const VARIANT& other) const noexcept
{
    if (vt != other.vt)
        return false;
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR:
        return std::u16string_view(bstrVal ? bstrVal : u"", SysStringLen(bstrVal)) ==
               std::u16string_view(other.bstrVal ? other.bstrVal : u"", SysStringLen(other.bstrVal));
    case VT_DECIMAL:
        return decVal.scale == other.decVal.scale && decVal.sign == other.decVal.sign &&
               decVal.Hi32 == other.decVal.Hi32 && decVal.Lo64 == other.decVal.Lo64;
    case VT_R4:
        return fltVal == other.fltVal;
    case VT_R8:
    case VT_DATE:
        return dblVal == other.dblVal;
    case VT_I1:
    case VT_UI1:
        return bVal == other.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return uiVal == other.uiVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return ulVal == other.ulVal;
    default:
        return ullVal == other.ullVal;
    }
}

bool _variant_t::operator==(const _variant_t& other) const noexcept
{
    return *this == static_cast<const VARIANT&>(other);
}

void _variant_t::Clear()
{
    Check(VariantClear(this));
}

void _variant_t::Attach(VARIANT& value)
{
    Clear();
    static_cast<VARIANT&>(*this) = value;
    VariantInit(&value);
}

VARIANT _variant_t::Detach() noexcept
{
    VARIANT value = *this;
    VariantInit(this);
    return value;
}

VARIANT* _variant_t::GetAddress()
{
    Clear();
    return this;
}

void _variant_t::ChangeType(VARTYPE type, const _variant_t* source)
{
    Check(VariantChangeType(this, source ? source : this, 0, type));
}

void _variant_t::SetString(const char* text)
{
    *this = _variant_t(text);
}
