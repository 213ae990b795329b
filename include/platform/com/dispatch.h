#pragma once

// IDispatch: calling the members of an object by their dispatch identifiers.
//
// Arguments travel in DISPPARAMS last first: the call f(a, b) carries rgvarg = {b, a}. Named arguments come before
// the positional ones; the only one that objects here understand is the value of a property put, named
// DISPID_PROPERTYPUT. A member that throws answers DISP_E_EXCEPTION with the error's code and text in EXCEPINFO.

#include "include/platform/com/unknown.h"
#include "include/platform/com/variant.h"

/// Type descriptions are not served: objects here answer no type information.
struct ITypeInfo;

struct DISPPARAMS
{
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO
{
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

/// How a member is called; a property get may be combined with a method call.
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_NEWENUM = -4;

struct IDispatch : IUnknown
{
    static constexpr IID kIid = Com::Guid("00020400-0000-0000-C000-000000000046");

    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;

    /// The identifier of the member `names[0]` (and of its named arguments, which objects here don't have).
    /// DISP_E_UNKNOWNNAME with DISPID_UNKNOWN for each name that isn't known.
    virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;

    /// Calls the member `id`. `result`, `exception` and `argumentError` may be null. On DISP_E_TYPEMISMATCH,
    /// DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTFOUND or DISP_E_OVERFLOW of an argument, `*argumentError` is its
    /// index in rgvarg.
    virtual HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                           EXCEPINFO* exception, UINT* argumentError) = 0;

protected:
    ~IDispatch() = default;
};

constexpr IID IID_IDispatch = IDispatch::kIid;
