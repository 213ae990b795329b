#pragma once

// VARIANT: the tagged value that Automation passes, and its conversions.
//
// Conversions follow Automation's rules in one fixed form, whatever the process locale: numbers are read and
// written as in the United States ("1,234.5", "(5)", "$5" read; "1234.5", "1.5E+20" written), dates as
// MM/DD/YYYY with an optional time "h:mm:ss AM", booleans as "True" and "False". Narrowing to an integer or to a
// currency rounds half to even; a value out of range fails with DISP_E_OVERFLOW, a text that is no value of the
// type with DISP_E_TYPEMISMATCH. A source by reference is read through its reference.

#include "include/platform/com/bstr.h"
#include "include/platform/windows/hresult.h"

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;

/// The variant types. Array and reference are flags over the base type.
enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

/// Currency: a 64-bit integer of ten-thousandths.
struct CY
{
    LONGLONG int64;

    friend constexpr bool operator==(const CY&, const CY&) = default;
};
constexpr LONGLONG kCurrencyScale = 10000;

/// A 96-bit integer with a sign and a decimal scale (0 to 28 digits after the point).
struct DECIMAL
{
    USHORT wReserved;
    BYTE scale;
    BYTE sign;
    ULONG Hi32;
    ULONGLONG Lo64;
};
constexpr BYTE DECIMAL_NEG = 0x80;
constexpr BYTE kDecimalMaxScale = 28;

struct VARIANT
{
    union {
        struct
        {
            VARTYPE vt;
            WORD wReserved1;
            WORD wReserved2;
            WORD wReserved3;
            union {
                LONGLONG llVal;
                LONG lVal;
                BYTE bVal;
                SHORT iVal;
                float fltVal;
                double dblVal;
                VARIANT_BOOL boolVal;
                SCODE scode;
                CY cyVal;
                DATE date;
                BSTR bstrVal;
                IUnknown* punkVal;
                IDispatch* pdispVal;
                SAFEARRAY* parray;
                CHAR cVal;
                USHORT uiVal;
                ULONG ulVal;
                ULONGLONG ullVal;
                int intVal;
                UINT uintVal;
                BYTE* pbVal;
                SHORT* piVal;
                LONG* plVal;
                LONGLONG* pllVal;
                float* pfltVal;
                double* pdblVal;
                VARIANT_BOOL* pboolVal;
                SCODE* pscode;
                CY* pcyVal;
                DATE* pdate;
                BSTR* pbstrVal;
                IUnknown** ppunkVal;
                IDispatch** ppdispVal;
                SAFEARRAY** pparray;
                VARIANT* pvarVal;
                DECIMAL* pdecVal;
                CHAR* pcVal;
                USHORT* puiVal;
                ULONG* pulVal;
                ULONGLONG* pullVal;
                int* pintVal;
                UINT* puintVal;
                void* byref;
            };
        };
        DECIMAL decVal;
    };
};
using VARIANTARG = VARIANT;
static_assert(sizeof(DECIMAL) == 16 && sizeof(VARIANT) == 16);

/// Flags of VariantChangeType. Booleans always become "True" and "False"; the flags that ask for it are accepted.
constexpr USHORT VARIANT_NOVALUEPROP = 0x01; ///< an object is not read through its default member
constexpr USHORT VARIANT_ALPHABOOL = 0x02;
constexpr USHORT VARIANT_NOUSEROVERRIDE = 0x04;
constexpr USHORT VARIANT_LOCALBOOL = 0x10;

constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_NEUTRAL = 0x0000;

/// Makes the variant VT_EMPTY without looking at what it held.
void VariantInit(VARIANT* variant);

/// Frees what the variant owns (text, object reference, array; nothing behind a reference) and makes it VT_EMPTY.
/// Fails with DISP_E_ARRAYISLOCKED for a locked array and DISP_E_BADVARTYPE for an unknown type, leaving it as it was.
HRESULT VariantClear(VARIANT* variant);

/// Clears `target`, then makes it a deep copy of `source`: texts and arrays copied, object references added. A
/// reference is copied as the reference.
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);

/// As VariantCopy, but a reference is followed and its value copied.
HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);

/// Converts `source` to type `type` into `target` (which may be `source` itself). `target` is cleared first, and
/// stays unchanged when the conversion fails. An object is read through its default member (DISPID_VALUE) unless
/// VARIANT_NOVALUEPROP is given.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);

/// As VariantChangeType. The locale is accepted and ignored: conversions always use the one fixed form above.
HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID locale, USHORT flags, VARTYPE type);

/// The ordering result of VarBstrCmp.
constexpr HRESULT VARCMP_LT = 0;
constexpr HRESULT VARCMP_EQ = 1;
constexpr HRESULT VARCMP_GT = 2;
constexpr HRESULT VARCMP_NULL = 3;

/// Compares two texts by their UTF-16 code units; with NORM_IGNORECASE, ignoring the case of ASCII and Latin-1
/// letters. A null BSTR equals the empty text.
HRESULT VarBstrCmp(BSTR left, BSTR right, LCID locale, ULONG flags);
constexpr ULONG NORM_IGNORECASE = 0x00000001;
