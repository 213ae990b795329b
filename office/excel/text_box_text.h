#pragma once

// The text-box text server: sets and reads the text of an embedded text box, given its control.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/text_box_text.h"

namespace ExcelServer
{

class TextBoxTextServer : public Com::DispatchObject<TextBoxTextServer, Excel::ITextBoxText>
{
public:
    static const Com::DispatchTable<TextBoxTextServer>& Table();

    HRESULT PutText(IDispatch* control, BSTR text) override;
    HRESULT GetText(IDispatch* control, BSTR* text) override;
};

} // namespace ExcelServer
