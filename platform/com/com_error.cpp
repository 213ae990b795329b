/*
 * Carries a failed call as an exception: an HRESULT with an optional description and source, built
 * from a bare code or from the EXCEPINFO of an automation call. 16-bit codes are mapped into a
 * range of HRESULTs and back, so a server's own error number survives the trip. The readable
 * message is composed at the first request and kept in the object. Strings are held as copies and
 * handed out as new BSTRs.
 */
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch.h"
#include "include/platform/windows/errors.h"
#include "platform/com/text.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{

// Errors raised with a 16-bit code carry it above this base.
constexpr HRESULT kWCodeBase = MakeHResult(0x80040200);
// The largest code that fits above the base: 0x80040200 + 0xFDFF is 0x8004FFFF, so the sum doesn't
// run into the facility bits.
constexpr WORD kLastWCode = 0xFDFF;
constexpr HRESULT kFacilityMask = MakeHResult(0xFFFF0000);
constexpr HRESULT kWin32Facility = MakeHResult(0x80070000);
constexpr DWORD kCodeMask = 0xFFFF;
constexpr std::size_t kSystemTextSize = 512;

// The text is a view, so it must refer to storage that lasts, as the literals in the table do.
struct ErrorText
{
    HRESULT result;
    std::string_view text;
};

// The texts that a user may read for a failed automation call.
constexpr std::array kErrorTexts = {
    ErrorText{S_OK, "The operation completed successfully."},
    ErrorText{E_NOTIMPL, "Not implemented."},
    ErrorText{E_NOINTERFACE, "The object does not support this interface."},
    ErrorText{E_POINTER, "The pointer is not valid."},
    ErrorText{E_ABORT, "The operation was aborted."},
    ErrorText{E_FAIL, "The operation failed."},
    ErrorText{E_UNEXPECTED, "A failure that was not expected."},
    ErrorText{E_ACCESSDENIED, "Access is denied."},
    ErrorText{E_HANDLE, "The handle is not valid."},
    ErrorText{E_OUTOFMEMORY, "There is not enough memory to complete the operation."},
    ErrorText{E_INVALIDARG, "One or more arguments are not valid."},
    ErrorText{CLASS_E_NOAGGREGATION, "The class does not support aggregation."},
    ErrorText{CLASS_E_CLASSNOTAVAILABLE, "The class factory cannot supply the requested class."},
    ErrorText{REGDB_E_CLASSNOTREG, "The class is not registered."},
    ErrorText{CO_E_CLASSSTRING, "The class string is not valid."},
    ErrorText{CO_E_SERVER_EXEC_FAILURE, "The server could not be started."},
    ErrorText{MK_E_UNAVAILABLE, "The operation is unavailable."},
    ErrorText{MK_E_SYNTAX, "The moniker syntax is not valid."},
    ErrorText{MK_E_INVALIDEXTENSION, "No program is registered for files of this kind."},
    ErrorText{MK_E_CANTOPENFILE, "The file could not be opened."},
    ErrorText{STG_E_FILENOTFOUND, "The file could not be found."},
    ErrorText{RPC_E_CALL_REJECTED, "The program that was called is busy and rejected the call."},
    ErrorText{RPC_E_SERVERCALL_RETRYLATER, "The program that was called is busy; try again later."},
    ErrorText{RPC_E_DISCONNECTED, "The object has disconnected from its clients."},
    ErrorText{RPC_E_SERVERFAULT, "The server threw an exception."},
    ErrorText{RPC_S_SERVER_UNAVAILABLE, "The server is unavailable."},
    ErrorText{RPC_S_CALL_FAILED, "The remote procedure call failed."},
    ErrorText{RPC_S_CALL_FAILED_DNE, "The remote procedure call failed and did not execute."},
    ErrorText{DISP_E_UNKNOWNINTERFACE, "Unknown interface."},
    ErrorText{DISP_E_MEMBERNOTFOUND, "Member not found."},
    ErrorText{DISP_E_PARAMNOTFOUND, "Parameter not found."},
    ErrorText{DISP_E_TYPEMISMATCH, "Type mismatch."},
    ErrorText{DISP_E_UNKNOWNNAME, "Unknown name."},
    ErrorText{DISP_E_NONAMEDARGS, "No named arguments."},
    ErrorText{DISP_E_BADVARTYPE, "Bad variable type."},
    ErrorText{DISP_E_EXCEPTION, "Exception occurred."},
    ErrorText{DISP_E_OVERFLOW, "A value is out of range."},
    ErrorText{DISP_E_BADINDEX, "Invalid index."},
    ErrorText{DISP_E_ARRAYISLOCKED, "The array is locked."},
    ErrorText{DISP_E_BADPARAMCOUNT, "Invalid number of parameters."},
    ErrorText{DISP_E_PARAMNOTOPTIONAL, "Parameter not optional."},
};

// The system's text of a system error carried in an HRESULT (0x8007xxxx), without its line end; empty for others.
std::string SystemText(HRESULT result)
{
    // 0x80070020 passes this test and its low half, 32, is the system error to look up.
    if ((result & kFacilityMask) != kWin32Facility)
        return {};
    char text[kSystemTextSize];
    // No arguments are passed, so placeholders in the system's text must be left as they are. A
    // failed call returns length 0, which gives an empty message and sends ErrorMessage on to its
    // fallback.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        static_cast<DWORD>(result) & kCodeMask, 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}

// The length comes from the BSTR itself, so embedded zeros are kept; a null BSTR becomes an empty
// string.
std::u16string CopyOf(BSTR text)
{
    return text ? std::u16string(text, SysStringLen(text)) : std::u16string();
}

// The caller owns the result and frees it with SysFreeString.
BSTR NewBstr(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// A record that names no failure still reports one: the member raised an exception.
HRESULT CodeOf(const EXCEPINFO& exception)
{
    // A 16-bit code takes precedence over scode: 1004 gives 0x800405EC. An scode that signals
    // success can't stand for a raised exception, so it is replaced.
    if (exception.wCode != 0)
        return _com_error::WCodeToHRESULT(exception.wCode);
    return FAILED(exception.scode) ? exception.scode : DISP_E_EXCEPTION;
}

} // namespace

_com_error::_com_error(HRESULT result) noexcept : m_result(result) {}

// The description counts as given even when it is empty, so Description() then answers an empty
// BSTR and not null.
_com_error::_com_error(HRESULT result, std::u16string description, std::u16string source)
    : m_result(result), m_description(std::move(description)), m_source(std::move(source)), m_hasDescription(true)
{
}

// Copies the strings and leaves the record's BSTRs untouched, so freeing them remains the job of
// the record's holder. The flag keeps a null description distinct from an empty one.
_com_error::_com_error(const EXCEPINFO& exception)
    : m_result(CodeOf(exception)), m_description(CopyOf(exception.bstrDescription)),
      m_source(CopyOf(exception.bstrSource)), m_hasDescription(exception.bstrDescription != nullptr)
{
}

WORD _com_error::WCode() const noexcept
{
    return HRESULTToWCode(m_result);
}

// Allocates a new BSTR per call, which the caller must free. Null means that no description was
// given.
BSTR _com_error::Description() const
{
    return m_hasDescription ? NewBstr(m_description) : nullptr;
}

// Unlike the description, an empty source is not told apart from a missing one: both answer null.
BSTR _com_error::Source() const
{
    return m_source.empty() ? nullptr : NewBstr(m_source);
}

// No help file is kept from an EXCEPINFO, so there is none to report.
BSTR _com_error::HelpFile() const
{
    return nullptr;
}

// The pointer refers to text held by this object, so it must not be used after the object is gone.
// The table is asked first, then the system, and a numbered message is made when both have
// nothing.
const char* _com_error::ErrorMessage() const
{
    if (m_message.empty())
    {
        for (const ErrorText& entry : kErrorTexts)
            if (entry.result == m_result)
                m_message = entry.text;
        if (m_message.empty())
            m_message = SystemText(m_result);
        if (m_message.empty())
        {
            // 0x800405EC reads "Automation error 1004". The bare base 0x80040200 has code 0 and is
            // shown as an unknown error in hexadecimal.
            const WORD code = WCode();
            char text[48];
            if (code != 0)
                std::snprintf(text, sizeof text, "Automation error %u", code);
            else
                std::snprintf(text, sizeof text, "Unknown error 0x%08X", static_cast<unsigned>(m_result));
            m_message = text;
        }
    }
    return m_message.c_str();
}

// Codes above the limit all fall back to the base, from which HRESULTToWCode gives 0, so they
// can't be recovered.
HRESULT _com_error::WCodeToHRESULT(WORD code) noexcept
{
    return code > kLastWCode ? kWCodeBase : kWCodeBase + code;
}

WORD _com_error::HRESULTToWCode(HRESULT result) noexcept
{
    // Widened before subtracting, because a large positive result minus the negative base would
    // overflow 32 bits.
    const auto offset = static_cast<long long>(result) - kWCodeBase;
    return offset >= 0 && offset <= kLastWCode ? static_cast<WORD>(offset) : 0;
}

void _com_issue_error(HRESULT result)
{
    throw _com_error(result);
}

// The object and interface are not asked for error details, so the exception carries the code
// without a description.
void _com_issue_errorex(HRESULT result, IUnknown*, REFIID)
{
    throw _com_error(result);
}
