/*
 * Makes late-bound calls on an IDispatch and turns failed answers into thrown COM errors. A caller
 * looks up a member's identifier by name with IdOfName and passes it to Invoke, which packs the
 * arguments, makes the call and raises what the member reported. TextArgument supplies string
 * arguments laid out like a BSTR, with the byte count directly before the characters, so a short
 * text needs no allocation.
 */
#include "include/platform/com/dispatch_call.h"
#include "platform/com/text.h"

#include <cstddef>
#include <cstring>

namespace Dispatch
{
namespace Detail
{
namespace
{

// Frees what a member left in its exception record, after letting it fill the record in.
class ExceptionRecord
{
public:
    ExceptionRecord() { std::memset(&m_record, 0, sizeof m_record); }
    ExceptionRecord(const ExceptionRecord&) = delete;
    ExceptionRecord& operator=(const ExceptionRecord&) = delete;
    ~ExceptionRecord()
    {
        SysFreeString(m_record.bstrSource);
        SysFreeString(m_record.bstrDescription);
        SysFreeString(m_record.bstrHelpFile);
    }

    EXCEPINFO* Get() { return &m_record; }

    [[noreturn]] void Raise()
    {
        // A member may put off filling in the record's texts; they must be complete before the
        // error is built from them.
        if (m_record.pfnDeferredFillIn)
            m_record.pfnDeferredFillIn(&m_record);
        // The error is built before unwinding runs the destructor, so the strings are still alive
        // while it reads the record.
        throw _com_error(m_record);
    }

private:
    EXCEPINFO m_record;
};

} // namespace

void Invoke(IDispatch* object, DISPID id, WORD flags, VARIANT* arguments, UINT count, VARIANT* result)
{
    if (!object)
        _com_issue_error(E_POINTER);
    // A put must name its new value DISPID_PROPERTYPUT. Named arguments come first in the array,
    // so that value is arguments[0].
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DISPPARAMS parameters{arguments, put ? &named : nullptr, count, put ? 1u : 0u};
    ExceptionRecord exception;
    UINT argumentError = 0;
    if (result)
        VariantInit(result);
    const HRESULT answer =
        object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, exception.Get(), &argumentError);
    // This code is itself a failure, so it must be tested before the general check, which would
    // drop the record's description.
    if (answer == DISP_E_EXCEPTION)
        exception.Raise();
    if (FAILED(answer))
        _com_issue_error(answer);
}

TextArgument::TextArgument(std::string_view text)
{
    // Each byte gives at most one UTF-16 unit, so a short text fits without being converted twice.
    if (text.size() <= kCapacity)
    {
        std::size_t length = 0;
        bool plain = true;
        for (char c : text)
        {
            if (static_cast<unsigned char>(c) >= 0x80)
            {
                plain = false;
                break;
            }
            m_characters[length++] = static_cast<OLECHAR>(c);
        }
        // A byte of 0x80 or above falls through to the full conversion, which overwrites what the
        // loop has written.
        if (plain)
        {
            m_characters[length] = 0;
            m_bytes = static_cast<UINT>(length * sizeof(OLECHAR));
            m_text = m_characters;
            return;
        }
    }
    Fill(Com::Text::Utf16(text));
}

TextArgument::TextArgument(std::u16string_view text)
{
    Fill(text);
}

void TextArgument::Fill(std::u16string_view text)
{
    // The length prefix counts bytes, not characters: "AB" stores 4.
    static_assert(offsetof(TextArgument, m_characters) == sizeof(UINT), "the length prefix lies before the text");
    if (text.size() <= kCapacity)
    {
        std::memcpy(m_characters, text.data(), text.size() * sizeof(OLECHAR));
        m_characters[text.size()] = 0;
        m_bytes = static_cast<UINT>(text.size() * sizeof(OLECHAR));
        m_text = m_characters;
        return;
    }
    m_allocated = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!m_allocated)
        _com_issue_error(E_OUTOFMEMORY);
    m_text = m_allocated;
}

TextArgument::~TextArgument()
{
    SysFreeString(m_allocated);
}

} // namespace Detail

DISPID IdOfName(IDispatch* object, std::u16string_view name)
{
    if (!object)
        _com_issue_error(E_POINTER);
    // The view may lack a terminator and can't be written to; the copy provides both for
    // GetIDsOfNames.
    std::u16string text(name);
    LPOLESTR names[] = {text.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT result = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result))
        _com_issue_error(result);
    return id;
}

} // namespace Dispatch
