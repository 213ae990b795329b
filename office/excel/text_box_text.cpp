/*
 * Passes text between COM callers and the server's own text box controls. Both methods first ask
 * the control for ITextBoxControl, then convert between UTF-16 and UTF-8, and they turn a
 * _com_error into the HRESULT that their interface returns.
 */
#include "office/excel/text_box_text.h"

#include "include/platform/com/bstr.h"
#include "office/excel/ole_objects.h"
#include "office/excel/server_error.h"

namespace ExcelServer
{

namespace
{

// The pointer returned holds no reference, so it lasts only while the caller keeps the control.
TextBoxControl* ControlOf(IDispatch* control)
{
    const _com_ptr_t<ITextBoxControl> ours(control);
    return static_cast<TextBoxControl*>(ours.GetInterfacePtr());
}

} // namespace

const Com::DispatchTable<TextBoxTextServer>& TextBoxTextServer::Table()
{
    static const Com::DispatchTable<TextBoxTextServer> table{{"TextBoxText"}};
    return table;
}

HRESULT TextBoxTextServer::PutText(IDispatch* control, BSTR text)
{
    TextBoxControl* box = ControlOf(control);
    if (!box)
        return E_INVALIDARG;
    try
    {
        // SysStringLen keeps text after an embedded null, and a null BSTR means empty text.
        box->SetText(text ? Com::Detail::Utf8Of(std::u16string_view(text, SysStringLen(text))) : std::string());
        return S_OK;
    }
    catch (const _com_error& error)
    {
        return error.Error();
    }
}

HRESULT TextBoxTextServer::GetText(IDispatch* control, BSTR* text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    TextBoxControl* box = ControlOf(control);
    if (!box)
        return E_INVALIDARG;
    try
    {
        *text = Com::Detail::NewBstr(std::string_view(box->Text()));
        // The caller owns the string and frees it with SysFreeString.
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    catch (const _com_error& error)
    {
        return error.Error();
    }
}

} // namespace ExcelServer
