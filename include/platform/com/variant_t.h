#pragma once

// _variant_t: a VARIANT that owns what it holds, and converts itself on request.
//
// The conversion operators go through VariantChangeType and raise `_com_error` when the value doesn't convert
// (see variant.h for the rules); its text is read with `_bstr_t(value)`. `vtMissing` is the value of an optional
// argument that is left out.

#include "include/platform/com/bstr_t.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/variant.h"

struct IDispatch;
struct IUnknown;

class _variant_t : public VARIANT
{
public:
    _variant_t() noexcept;
    _variant_t(const VARIANT& value);
    _variant_t(const VARIANT* value);
    _variant_t(const _variant_t& value);
    _variant_t(_variant_t&& value) noexcept;
    /// Copies `value`, or with `copy` false takes it over and leaves it VT_EMPTY.
    _variant_t(VARIANT& value, bool copy);

    /// VT_I2, or VT_BOOL (any non-zero is True).
    _variant_t(SHORT value, VARTYPE type = VT_I2);
    /// VT_I4, VT_INT, or VT_ERROR with the value as its code. LONG is 32 bits; a C++ `long` is 64 and gives VT_I8.
    _variant_t(LONG value, VARTYPE type = VT_I4);
    /// VT_R8, or VT_DATE.
    _variant_t(double value, VARTYPE type = VT_R8);
    _variant_t(float value);
    _variant_t(const CY& value);
    _variant_t(const DECIMAL& value);
    _variant_t(const _bstr_t& value);
    /// Text in the ANSI code page (UTF-8).
    _variant_t(const char* value);
    _variant_t(const OLECHAR* value);
    /// VT_DISPATCH; adds a reference unless `addReference` is false, when it takes the caller's over.
    _variant_t(IDispatch* value, bool addReference = true);
    _variant_t(IUnknown* value, bool addReference = true);
    _variant_t(bool value);
    _variant_t(BYTE value);
    _variant_t(CHAR value);
    _variant_t(USHORT value);
    /// VT_UI4, or VT_UINT.
    _variant_t(ULONG value, VARTYPE type = VT_UI4);
    _variant_t(long value);
    _variant_t(unsigned long value);
    _variant_t(long long value);
    _variant_t(unsigned long long value);

    ~_variant_t();

    _variant_t& operator=(const VARIANT& value);
    _variant_t& operator=(const _variant_t& value);
    _variant_t& operator=(_variant_t&& value) noexcept;

    operator SHORT() const;
    operator LONG() const;
    operator float() const;
    operator double() const;
    operator CY() const;
    operator DECIMAL() const;
    /// The object, without a reference for the caller: it lives as long as this variant holds it.
    operator IDispatch*() const;
    operator IUnknown*() const;
    operator bool() const;
    operator BYTE() const;
    operator CHAR() const;
    operator USHORT() const;
    operator ULONG() const;
    operator long() const;
    operator unsigned long() const;
    operator long long() const;
    operator unsigned long long() const;

    /// Same type and same value; texts compare exactly, objects by pointer.
    bool operator==(const VARIANT& other) const noexcept;
    bool operator==(const _variant_t& other) const noexcept;

    /// Frees what it holds and becomes VT_EMPTY; raises `_com_error` for a locked array.
    void Clear();
    /// Takes over `value` (which becomes VT_EMPTY), freeing what this held.
    void Attach(VARIANT& value);
    /// Gives up the value: the caller owns it, and this becomes VT_EMPTY.
    VARIANT Detach() noexcept;
    VARIANT& GetVARIANT() noexcept { return *this; }
    /// Clears the value and answers its address, for a call that fills it.
    VARIANT* GetAddress();

    /// Converts in place, or from `source` into this; raises `_com_error` when it fails.
    void ChangeType(VARTYPE type, const _variant_t* source = nullptr);
    /// Makes this the text (ANSI code page).
    void SetString(const char* text);

private:
    template <class Value>
    Value As(VARTYPE type) const;
};

/// The missing-argument value: VT_ERROR with DISP_E_PARAMNOTFOUND.
extern const _variant_t vtMissing;

/// Whether a variant is the missing-argument value (by reference too).
bool IsMissing(const VARIANT& value) noexcept;
