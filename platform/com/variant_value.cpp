#include "include/platform/com/variant_value.h"
#include "platform/com/text.h"

#include <algorithm>

namespace Com::Detail
{
namespace
{

constexpr unsigned char kFirstNonAscii = 0x80;

} // namespace

void CheckConversion(HRESULT result)
{
    if (FAILED(result))
        _com_issue_error(result);
}

std::u16string_view TextOf(const VARIANT& value) noexcept
{
    const BSTR text = value.vt == (VT_BYREF | VT_BSTR) ? (value.pbstrVal ? *value.pbstrVal : nullptr) : value.bstrVal;
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

std::string Utf8Of(std::u16string_view text)
{
    return Text::Utf8(text);
}

BSTR NewBstr(std::u16string_view text)
{
    BSTR result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!result)
        _com_issue_error(E_OUTOFMEMORY);
    return result;
}

BSTR NewBstr(std::string_view utf8)
{
    // A plain ASCII text, as most are, widens unit for unit straight into its BSTR.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < kFirstNonAscii; }))
    {
        BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(utf8.size()));
        if (!result)
            _com_issue_error(E_OUTOFMEMORY);
        std::copy(utf8.begin(), utf8.end(), result);
        return result;
    }
    return NewBstr(std::u16string_view(Text::Utf16(utf8)));
}

IUnknown* ObjectOf(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return nullptr;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return value.punkVal;
    case VT_BYREF | VT_DISPATCH:
    case VT_BYREF | VT_UNKNOWN:
        return value.ppunkVal ? *value.ppunkVal : nullptr;
    case VT_BYREF | VT_VARIANT:
        if (value.pvarVal && !(value.pvarVal->vt & VT_BYREF))
            return ObjectOf(*value.pvarVal);
        break;
    default:
        break;
    }
    _com_issue_error(DISP_E_TYPEMISMATCH);
}

} // namespace Com::Detail
