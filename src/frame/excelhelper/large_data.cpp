// Large data: bytes kept base64-encoded as the text of a hidden text box on the worksheet, named after the datum.

#include "include/platform/excel/text_box_text.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/base64.h"
#include "src/frame/excelhelper/excel_helper.h"

using namespace ExcelAutomation;

namespace
{

constexpr const char* kTextBoxClass = "Forms.TextBox.1";

/// The text-box text server, made for each call; empty when it can't be made, started or asked.
Excel::ITextBoxTextPtr TextBoxServer()
{
    IUnknownPtr server;
    if (FAILED(
            CoCreateInstance(Excel::CLSID_TextBoxText, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, AsOut(&server))) ||
        FAILED(OleRun(server)))
        return nullptr;
    return Excel::ITextBoxTextPtr(server);
}

Xl::OleObject ExistingTextBox(const Xl::Worksheet& sheet, const CString& name)
{
    return Xl::OleObject(IDispatchPtr(Excel::OLEObjectPtr(Dispatch::Call<IDispatchPtr>(
        sheet.GetInterfacePtr(), Excel::DispId::kOleObjects, std::string(name.GetString())))));
}

Xl::OleObject FindOrAddTextBox(const Xl::Worksheet& sheet, const CString& name)
{
    try
    {
        Xl::OleObject existing = ExistingTextBox(sheet, name);
        if (existing)
            return existing;
    }
    catch (const _com_error&)
    {
        // No text box of that name yet: it is made below.
    }
    const Xl::OleObject added = sheet.OleObjects().Add(kTextBoxClass, 0, 0, 0, 0);
    added.SetName(name.GetString());
    return added;
}

} // namespace

bool ExcelHelper::WriteLargeData(Excel::_WorksheetPtr& sheet, const CString& name, const void* data, LONG size)
{
    try
    {
        const Xl::OleObject box = FindOrAddTextBox(As<Xl::Worksheet>(sheet), name);
        box.SetVisible(false);
        const _bstr_t text(
            Base64Encode(static_cast<const unsigned char*>(data), static_cast<unsigned>(size > 0 ? size : 0)).c_str());
        const Excel::ITextBoxTextPtr server = TextBoxServer();
        if (!server)
            return false;
        return server->PutText(box.Control(), text.copy(false)) == S_OK;
    }
    catch (const _com_error& error)
    {
        Failure()("Could not get the write large data. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}

bool ExcelHelper::ReadLargeData(Excel::_WorksheetPtr& sheet, const CString& name, void* buffer, LONG capacity,
                                LONG* decoded)
{
    try
    {
        const Xl::OleObject box = ExistingTextBox(As<Xl::Worksheet>(sheet), name);
        const Excel::ITextBoxTextPtr server = TextBoxServer();
        if (!server)
            return false;
        _bstr_t text;
        if (server->GetText(box.Control(), text.GetAddress()) != S_OK)
            return false;
        const std::string narrow = text.Narrow();
        if (narrow.empty())
            return false;
        const LONG stored = Base64Decode(narrow, buffer, capacity);
        if (decoded)
            *decoded = stored;
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("Could not read large data. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}
