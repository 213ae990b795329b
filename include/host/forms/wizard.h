#pragma once

// The host's wizard: a window that shows one pane (a form resource naming its previous and next pane) after the
// other, with Back, Next, Cancel, Help and an extra button. Wizard resources (type 350) give the title and the first
// pane. The wizard object decides where Next and Back lead.

#include "include/host/forms/forms.h"
#include "include/host/util/tstring.h"

class CWizardIF
{
public:
    CWizardIF() = default;
    virtual ~CWizardIF() = default;
    CWizardIF(const CWizardIF&) = delete;
    CWizardIF& operator=(const CWizardIF&) = delete;

    virtual void OnButtonClick(FormMgrTag*, SHORT, SHORT) {}
    virtual void OnPaneInit(FormMgrTag*, SHORT) {}
    /// False keeps the user on the pane; `next` may be changed.
    virtual BYTE OnNext(SHORT, SHORT*) { return 1; }
    virtual void GetPrevPane(SHORT, SHORT*) {}
    /// The extra button was pressed on the pane.
    virtual bool OnUseNewTemplate(SHORT) { return true; }
    virtual void OnControlChanged(FormMgrTag*, SHORT) {}
    virtual SHORT GetFirstPane(SHORT first) { return first; }
    virtual void ClearPrevPane(SHORT, SHORT*) {}
    virtual bool ForwardListEvent(FormMgrTag*, SHORT, void*) { return false; }
    virtual bool FilterListEvent(FormMgrTag*, SHORT, void*) { return false; }
    virtual void OnFirstTimeSetup() {}
    virtual LONG OnObjMessage(FormMgrTag*, SHORT, SHORT, LONGLONG) { return 0; }
    /// The extra button's text on a pane; false for none.
    virtual bool GetExtraButtonText(SHORT, Util::TString<char>*, LONG*) { return false; }

    SHORT GetCurPaneID() const { return m_pane; }
    SHORT GetNextPaneID() const { return m_next; }
    void SetNextDelay(LONG milliseconds) { m_nextDelay = milliseconds; }
    void SetWizardAbort() { m_abort = true; }
    bool IsAborted() const { return m_abort; }
    /// Moves on as if Next was pressed; a `next` of 0 takes the pane's own next pane.
    void DoNext(SHORT next);
    FormWinTag* GetFormWindow() const { return m_window; }

private:
    friend class WizardRun;
    FormWinTag* m_window = nullptr;
    SHORT m_pane = 0;
    SHORT m_next = 0;
    LONG m_nextDelay = 0;
    bool m_abort = false;
    void* m_run = nullptr;
};

/// Runs wizard `formId` of `module` modally. The bindings name an object id, then its group as for FormWinCreate;
/// closed by object id 0. Returns the pressed button: 51 Finish, 52 Cancel.
SHORT Wizard(HINSTANCE module, SHORT formId, HWND owner, CWizardIF* wizard, ...);
