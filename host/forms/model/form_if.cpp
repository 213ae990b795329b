#include "include/host/forms/form_if.h"

#include "host/forms/model/window.h"

namespace
{
constexpr int kOutShift = 16;
constexpr LONGLONG kLow16 = 0xFFFF;
} // namespace

LONGLONG CFormIF::Proc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1, LONGLONG)
{
    auto* form = static_cast<CFormIF*>(FormWinGetRefCon(window));
    if (form == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Made:
        form->m_window = window;
        return form->OnCreate() ? 0 : 1;
    case FormEvent::Clicked: {
        SHORT out = 0;
        SHORT answer = form->OnObjClick(objectId, &out);
        return (static_cast<LONGLONG>(out) << kOutShift) | (answer & kLow16);
    }
    case FormEvent::Changed:
        form->OnObjChanged(objectId);
        return 0;
    case FormEvent::HelpTopic:
        return form->OnGetHelpTopic(value1) ? 1 : 0;
    default:
        return 0;
    }
}

SHORT CFormIF::OnObjClick(SHORT objectId, SHORT*)
{
    if (objectId == FormButton::Ok || objectId == FormButton::Cancel)
        return kFormClickCloseAsPressed;
    return kFormClickGoOn;
}
