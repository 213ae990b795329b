#pragma once

// _bstr_t: a shared, reference-counted BSTR with a narrow view.
//
// Copies share one text. The narrow view is the text in the ANSI code page (UTF-8), made on first use and kept
// with the text. A null text and the empty text are the same: both read as "" and have length 0.

#include "include/platform/com/bstr.h"

#include <compare>
#include <string>
#include <string_view>

class _variant_t;

class _bstr_t
{
public:
    _bstr_t() noexcept = default;
    _bstr_t(const _bstr_t& other) noexcept;
    _bstr_t(_bstr_t&& other) noexcept;
    /// Text in the ANSI code page; bytes that are not UTF-8 are read as Windows-1252.
    _bstr_t(const char* text);
    _bstr_t(const OLECHAR* text);
    explicit _bstr_t(std::string_view text);
    explicit _bstr_t(std::u16string_view text);
    /// The variant's text (VariantChangeType to VT_BSTR); raises `_com_error` when it has none.
    _bstr_t(const _variant_t& value);
    /// Copies `text`, or with `copy` false takes it over.
    _bstr_t(BSTR text, bool copy);
    ~_bstr_t();

    _bstr_t& operator=(const _bstr_t& other) noexcept;
    _bstr_t& operator=(_bstr_t&& other) noexcept;
    _bstr_t& operator=(const char* text);
    _bstr_t& operator=(const OLECHAR* text);
    _bstr_t& operator=(const _variant_t& value);

    _bstr_t& operator+=(const _bstr_t& other);
    friend _bstr_t operator+(const _bstr_t& left, const _bstr_t& right);
    friend _bstr_t operator+(const char* left, const _bstr_t& right);
    friend _bstr_t operator+(const OLECHAR* left, const _bstr_t& right);

    /// The UTF-16 text, null when empty. It lives as long as this text is not changed.
    operator const OLECHAR*() const noexcept;
    operator OLECHAR*() const noexcept;
    /// The UTF-8 text, null when empty.
    operator const char*() const;
    operator char*() const;

    /// True when the text is empty.
    bool operator!() const noexcept;

    /// Compares the UTF-16 code units; empty and null are equal.
    friend bool operator==(const _bstr_t& left, const _bstr_t& right) noexcept;
    friend bool operator==(const _bstr_t& left, const char* right);
    friend bool operator==(const _bstr_t& left, const OLECHAR* right) noexcept;
    friend std::strong_ordering operator<=>(const _bstr_t& left, const _bstr_t& right) noexcept;

    /// The length in UTF-16 units.
    unsigned int length() const noexcept;

    /// A new BSTR with the text (the caller frees it), or with `copy` false the one held.
    BSTR copy(bool copy = true) const;

    /// Replaces the text by a copy of `text`.
    void Assign(BSTR text);
    /// Takes over `text` without copying it.
    void Attach(BSTR text);
    /// Gives up the BSTR: the caller frees it, and this text becomes empty.
    BSTR Detach();
    /// The BSTR held, for a call that reads it.
    BSTR& GetBSTR();
    /// Empties the text and answers the address of its BSTR, for a call that fills it.
    BSTR* GetAddress();

    /// The text in standard forms.
    std::u16string_view View() const noexcept;
    std::string Narrow() const;

private:
    struct Data;

    void Release() noexcept;
    Data& Unshared();

    Data* m_data = nullptr;
};
