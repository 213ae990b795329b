#pragma once

// _com_error: the exception that a failed COM call raises, with the code and, where the object gave them, its
// description and source.

#include "include/platform/com/bstr.h"
#include "include/platform/windows/hresult.h"

#include <string>

struct EXCEPINFO;

class _com_error
{
public:
    explicit _com_error(HRESULT result) noexcept;
    /// An error with the object's own words, as a server raises it.
    _com_error(HRESULT result, std::u16string description, std::u16string source = {});
    /// The error that a member reported through EXCEPINFO. Its code is the one of `wCode` when that is given, else
    /// `scode`, else DISP_E_EXCEPTION; the texts are copied.
    explicit _com_error(const EXCEPINFO& exception);

    _com_error(const _com_error&) = default;
    _com_error& operator=(const _com_error&) = default;
    virtual ~_com_error() = default;

    HRESULT Error() const noexcept { return m_result; }
    /// The 16-bit code of an error raised with one (an HRESULT of the form 0x8004020x + code), else 0.
    WORD WCode() const noexcept;

    /// The object's description and source: a new BSTR each, or null when it gave none. The caller frees it;
    /// `_bstr_t(error.Description(), false)` takes it over.
    BSTR Description() const;
    BSTR Source() const;
    BSTR HelpFile() const;
    DWORD HelpContext() const noexcept { return 0; }

    /// The system's text for the code, in the ANSI code page ("Unknown error 0x80004005" when there is none). The
    /// text lives as long as the error.
    const char* ErrorMessage() const;

    static HRESULT WCodeToHRESULT(WORD code) noexcept;
    static WORD HRESULTToWCode(HRESULT result) noexcept;

private:
    HRESULT m_result;
    std::u16string m_description;
    std::u16string m_source;
    bool m_hasDescription = false;
    mutable std::string m_message;
};

/// Raises `_com_error(result)`.
[[noreturn]] void _com_issue_error(HRESULT result);

/// Raises the error that `object` reported for interface `iid`; objects here report theirs through the exception
/// they raise, so this is `_com_issue_error`.
struct IUnknown;
[[noreturn]] void _com_issue_errorex(HRESULT result, IUnknown* object, REFIID iid);
