#pragma once

// The host's form class: a dialog object whose virtual operations hear the events of its window. Run it with
// FormWinCreate(module, id, CFormIF::Proc, form, 0, 0, 0, 0, form, 1, &result, ...).

#include "include/host/forms/forms.h"

class CFormIF
{
public:
    virtual ~CFormIF() = default;

    static LONGLONG Proc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                         LONGLONG value2);

    FormWinTag* GetFormWindow() const { return m_window; }

protected:
    /// False refuses the window.
    virtual bool OnCreate() { return true; }
    /// A FormClickReturnType; 51 and 52 close the window with themselves as the pressed button, 53 shows help.
    virtual SHORT OnObjClick(SHORT objectId, SHORT* out);
    virtual void OnObjChanged(SHORT) {}
    virtual bool OnGetHelpTopic(LONGLONG) { return false; }

private:
    FormWinTag* m_window = nullptr;
};
