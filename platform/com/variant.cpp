/*
 * Implements the life cycle of a VARIANT: initializing, clearing, copying, and reading through a
 * reference, plus the comparison of two BSTRs. IsValidType screens the type tag before a value is
 * cleared or copied. CopyValue makes a value that owns its string, array or object reference,
 * whereas Dereference yields one that only borrows them and so must not be cleared. The copy
 * functions build the new value before they clear the target, so a failed copy leaves the target
 * as it was.
 */
#include "include/platform/com/variant.h"
#include "include/platform/com/dispatch.h"
#include "include/platform/com/safearray.h"
#include "platform/com/text.h"

#include <algorithm>

namespace
{

bool IsKnownBaseType(VARTYPE type)
{
    switch (type)
    {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_VARIANT:
    case VT_UNKNOWN:
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

bool IsValidType(VARTYPE type)
{
    const VARTYPE base = type & VT_TYPEMASK;
    // Flags other than array and reference are refused, VT_VECTOR among them. A reference to
    // VT_EMPTY or VT_NULL passes here, but Dereference has no case for it and answers
    // DISP_E_BADVARTYPE.
    if ((type & ~(VT_TYPEMASK | VT_ARRAY | VT_BYREF)) != 0 || !IsKnownBaseType(base))
        return false;
    // A plain variant holds a value, never a variant; only a reference or an array may show one.
    return base != VT_VARIANT || (type & (VT_BYREF | VT_ARRAY)) != 0;
}

// The value that a reference shows, as a variant that borrows it.
HRESULT Dereference(const VARIANT& source, VARIANT& value)
{
    const VARTYPE base = source.vt & ~VT_BYREF;
    if (!source.byref)
        return E_INVALIDARG;
    if (base == VT_VARIANT)
    {
        // Only one level is followed: a reference to a variant that is itself a reference is
        // refused.
        if (source.pvarVal->vt & VT_BYREF)
            return E_INVALIDARG;
        value = *source.pvarVal;
        return S_OK;
    }
    value = VARIANT{};
    value.vt = base;
    if (base & VT_ARRAY)
    {
        value.parray = *source.pparray;
        return S_OK;
    }
    switch (base)
    {
    case VT_DECIMAL:
        // The DECIMAL shares its first two bytes with vt, so the tag has to be written after the
        // value.
        value.decVal = *source.pdecVal;
        value.vt = VT_DECIMAL;
        return S_OK;
    case VT_I1:
    case VT_UI1:
        // From here on the cases are grouped by size, and the bits are copied through one member
        // of that size: a float goes through ulVal unchanged.
        value.bVal = *source.pbVal;
        return S_OK;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        value.uiVal = *source.puiVal;
        return S_OK;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        value.ulVal = *source.pulVal;
        return S_OK;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        value.ullVal = *source.pullVal;
        return S_OK;
    case VT_BSTR:
        value.bstrVal = *source.pbstrVal;
        return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        value.punkVal = *source.ppunkVal;
        return S_OK;
    default:
        return DISP_E_BADVARTYPE;
    }
}

HRESULT CopyValue(VARIANT& target, const VARIANT& source)
{
    // Starts as a bitwise copy, which is already complete for plain numbers and for references,
    // whose pointer is shared. Only owned contents are duplicated below, and null ones stay null.
    VARIANT copy = source;
    if (source.vt & VT_ARRAY && !(source.vt & VT_BYREF))
    {
        if (source.parray)
        {
            const HRESULT result = SafeArrayCopy(source.parray, &copy.parray);
            if (FAILED(result))
                return result;
        }
    }
    else if (source.vt == VT_BSTR && source.bstrVal)
    {
        // Copying by byte length keeps embedded zeros and an odd trailing byte, which a copy by
        // characters would lose.
        copy.bstrVal =
            SysAllocStringByteLen(reinterpret_cast<LPCSTR>(source.bstrVal), SysStringByteLen(source.bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    }
    else if ((source.vt == VT_DISPATCH || source.vt == VT_UNKNOWN) && source.punkVal)
        source.punkVal->AddRef();
    // The old contents of target are overwritten, not released, so it may be uninitialized but
    // must not own anything.
    target = copy;
    return S_OK;
}

} // namespace

void VariantInit(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
    variant->wReserved1 = variant->wReserved2 = variant->wReserved3 = 0;
    variant->llVal = 0;
}

HRESULT VariantClear(VARIANT* variant)
{
    if (!variant)
        return E_INVALIDARG;
    if (!IsValidType(variant->vt))
        return DISP_E_BADVARTYPE;
    // A reference owns nothing, so what it points to is left alone and only the variant is reset.
    if (!(variant->vt & VT_BYREF))
    {
        if (variant->vt & VT_ARRAY)
        {
            if (variant->parray)
            {
                const HRESULT result = SafeArrayDestroy(variant->parray);
                // The variant still holds its array when destroying it fails, for example because
                // the array is locked.
                if (FAILED(result))
                    return result;
            }
        }
        else if (variant->vt == VT_BSTR)
            SysFreeString(variant->bstrVal);
        else if ((variant->vt == VT_DISPATCH || variant->vt == VT_UNKNOWN) && variant->punkVal)
            variant->punkVal->Release();
    }
    // Resetting to VT_EMPTY makes a second clear harmless; a stale pointer would be freed twice.
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (!target || !source)
        return E_INVALIDARG;
    // Clearing the target would otherwise destroy the source.
    if (target == source)
        return S_OK;
    if (!IsValidType(source->vt))
        return DISP_E_BADVARTYPE;
    VARIANT copy;
    const HRESULT result = CopyValue(copy, *source);
    if (FAILED(result))
        return result;
    const HRESULT cleared = VariantClear(target);
    if (FAILED(cleared))
    {
        // The target keeps its old value here, so the finished copy has no owner and must be
        // released.
        VariantClear(&copy);
        return cleared;
    }
    *target = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source)
{
    if (!target || !source)
        return E_INVALIDARG;
    if (!IsValidType(source->vt))
        return DISP_E_BADVARTYPE;
    if (!(source->vt & VT_BYREF))
    {
        VARIANT held = *source; // the source may be the target
        VARIANT copy;
        const HRESULT result = CopyValue(copy, held);
        if (FAILED(result))
            return result;
        // When both are the same variant, its old contents are released through held, the bitwise
        // copy taken above.
        if (target != source)
            VariantClear(target);
        else
            VariantClear(&held);
        *target = copy;
        return S_OK;
    }
    VARIANT value;
    const HRESULT dereferenced = Dereference(*source, value);
    if (FAILED(dereferenced))
        return dereferenced;
    // The reference may point at the target itself, so the copy must be complete before the target
    // is cleared.
    VARIANT copy;
    const HRESULT result = CopyValue(copy, value);
    if (FAILED(result))
        return result;
    VariantClear(target);
    *target = copy;
    return S_OK;
}

HRESULT VarBstrCmp(BSTR left, BSTR right, LCID, ULONG flags)
{
    // A null BSTR has length 0 and so compares equal to an empty one. The lengths come from the
    // BSTRs, so embedded zeros take part in the comparison.
    const std::u16string_view a(left ? left : u"", SysStringLen(left));
    const std::u16string_view b(right ? right : u"", SysStringLen(right));
    const int order = flags & NORM_IGNORECASE ? Com::Text::CompareIgnoringCase(a, b) : a.compare(b);
    return order < 0 ? VARCMP_LT : order > 0 ? VARCMP_GT : VARCMP_EQ;
}

namespace Com::Detail
{
// Shared with the conversions, which read a reference through it.
HRESULT DereferenceVariant(const VARIANT& source, VARIANT& value)
{
    // Value borrows its string, array or object from the source: it is valid only as long as that
    // is, and is not to be cleared.
    return Dereference(source, value);
}
bool IsValidVariantType(VARTYPE type)
{
    return IsValidType(type);
}
} // namespace Com::Detail
