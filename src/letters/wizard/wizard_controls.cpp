// What the controls of the Write Letters wizard's panes do as the user changes and presses them.

#include "include/host/forms/lists.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/folders/word_document_browser.h"
#include "src/letters/wizard/wizard_messages.h"
#include "src/letters/wizard/write_letter_wizard.h"

#include <array>

namespace
{

// Serves both to recognise a kind radio and to redraw the group; the order has no effect on
// either. A new kind radio has to be added here, or changing it does nothing.
constexpr std::array<SHORT, 7> kKindRadios = {
    WizardObject::KindCustomer,   WizardObject::KindVendor,  WizardObject::KindEmployee, WizardObject::KindOther,
    WizardObject::KindCollection, WizardObject::KindInvoice, WizardObject::KindEstimate,
};

bool IsKindRadio(SHORT object)
{
    for (const SHORT radio : kKindRadios)
        if (radio == object)
            return true;
    return false;
}

// Redraws the whole group, since the radios share letterKind: the one that lost the choice must be
// drawn again as well as the one that gained it.
void RefreshLetterKindRadios(FormMgrTag* manager)
{
    for (const SHORT radio : kKindRadios)
        FormMgrRefreshObj(manager, radio);
}

struct TemplateOperation
{
    SHORT button;
    LetterOpType operation;
};

// Pairs a button with its operation. TemplateButton looks the button up here, and one that isn't
// listed stays kLetterOpUnknown and does nothing.
constexpr TemplateOperation kTemplateOperations[] = {
    {WizardObject::Delete, kLetterOpDelete},
    {WizardObject::Duplicate, kLetterOpDuplicate},
    {WizardObject::Rename, kLetterOpRename},
    {WizardObject::Move, kLetterOpMove},
};

constexpr LONG kFirstCellsField = 1;
// The answer OnObjMessage gives for a chosen template row once it has moved the wizard on itself.
constexpr LONGLONG kNextPressed = -2;
constexpr SHORT kSelectFocus = 2;

} // namespace

// Runs after a bound control has changed, so the fields already hold the new choice; what is left
// is to bring lists, selections and dependent controls into line with it.
void CWizWriteLetter::OnControlChanged(FormMgrTag* manager, SHORT object)
{
    CWLWizardData& data = *m_data;
    const SHORT pane = GetCurPaneID();
    if (object == WizardObject::FirstChoice1 || object == WizardObject::FirstChoice2 ||
        object == WizardObject::FirstChoice3)
    {
        for (const SHORT choice : {WizardObject::FirstChoice1, WizardObject::FirstChoice2, WizardObject::FirstChoice3})
            FormMgrRefreshObj(manager, choice);
    }
    else if (object >= WizardObject::Active && object <= WizardObject::PerJob)
    {
        // The ids from Active to PerJob, 1939 to 1943, are tested as a range. Away from the names
        // pane these radios have no list to refill, and the new value just stays in its field.
        if (pane != WizardPane::NameRecipients)
            return;
        LoadNamesForKind();
        // The rows may now be other names, so the old row number means nothing; the selection goes
        // back to the top before the selected name is shown.
        data.nameRow = 0;
        ShowSelectedName(m_nameList);
        FormMgrRefreshObj(manager, WizardObject::NameList);
    }
    else if (IsKindRadio(object))
    {
        RefreshLetterKindRadios(manager);
        // LoadTemplates runs on these two panes alone, because && stops at the pane test, and the
        // list is redrawn when it returns true.
        if ((pane == WizardPane::ViewOrEdit || pane == WizardPane::Organize) && LoadTemplates())
            FormMgrRefreshObj(manager, WizardObject::Templates);
    }
    else if (object == WizardObject::SortByName || object == WizardObject::SortByAmount)
    {
        // Sorting moves the records to other rows, so the selection is reset after it and the name
        // shown is that of the new first row.
        m_collectionList.Sort(data.sort);
        data.nameRow = 0;
        ShowSelectedName(m_collectionList);
        FormMgrRefreshObj(manager, WizardObject::OverdueList);
    }
    else if (object == WizardObject::CreateOrEdit)
    {
        data.createOrEdit = 1;
        FormMgrRefreshObj(manager, WizardObject::UseListed);
        // The row is kept before it is cleared, so that going back to the listed templates can
        // restore it. With row 3 selected, savedTemplateRow becomes 3 and templateRow -1.
        data.savedTemplateRow = data.templateRow;
        data.templateRow = -1;
        FormMgrDisableObj(manager, WizardObject::Templates);
        FormMgrRefreshObj(manager, WizardObject::Templates);
    }
    else if (object == WizardObject::OverdueList || object == WizardObject::NameList)
        ShowSelectedName(object == WizardObject::OverdueList ? m_collectionList : m_nameList);
    else if (object == WizardObject::UseListed && pane == WizardPane::ChooseTemplate)
    {
        // The reverse of the CreateOrEdit branch. The pane test is needed because id 101 is also
        // used for a static text on other panes.
        data.createOrEdit = 0;
        FormMgrRefreshObj(manager, WizardObject::CreateOrEdit);
        data.templateRow = data.savedTemplateRow;
        FormMgrEnableObj(manager, WizardObject::Templates);
        FormMgrRefreshObj(manager, WizardObject::Templates);
    }
}

void CWizWriteLetter::OnButtonClick(FormMgrTag* manager, SHORT, SHORT object)
{
    m_manager = manager;
    switch (object)
    {
    case WizardObject::Delete:
    case WizardObject::Duplicate:
    case WizardObject::Rename:
    case WizardObject::Move:
        TemplateButton(manager, object);
        break;
    case WizardObject::MarkAll:
    case WizardObject::UnmarkAll:
        MarkButton(manager, object);
        break;
    case WizardObject::Browse:
        // The browser is given the bound field itself, so the edit has to be redrawn afterwards to
        // show its text.
        BrowseForWordDocuments(manager, m_data->documentToConvert);
        FormMgrRefreshObj(manager, WizardObject::Document);
        break;
    default:
        break;
    }
}

// Carries out delete, duplicate, rename or move on the selected template. With no selection, row
// -1, the user is warned; another row outside the list is ignored without a word.
void CWizWriteLetter::TemplateButton(FormMgrTag* manager, SHORT object)
{
    CWLWizardData& data = *m_data;
    if (data.templateRow == -1)
    {
        WarnLetters(LettersMessage::SelectATemplate);
        return;
    }
    if (!IsTemplateRow(data.templateRow))
        return;
    LetterOpType operation = kLetterOpUnknown;
    for (const TemplateOperation& row : kTemplateOperations)
        if (row.button == object)
            operation = row.operation;
    bool done = false;
    switch (operation)
    {
    case kLetterOpMove:
        done = m_templates.MoveLetterAtRow(data.templateRow);
        break;
    case kLetterOpDuplicate:
        done = m_templates.DuplicateLetterAtRow(data.templateRow);
        break;
    case kLetterOpRename:
        done = m_templates.RenameLetterAtRow(data.templateRow);
        break;
    case kLetterOpDelete:
        done = m_templates.DeleteLetterAtRow(data.templateRow);
        // The row may have been the last one. With three rows, deleting row 2 leaves rows 0 and 1,
        // so the selection goes to 0; deleting row 1 keeps 1, now the following template. An empty
        // list gives -1.
        if (done && !IsTemplateRow(data.templateRow))
            data.templateRow = m_templates.Rows().empty() ? -1 : 0;
        break;
    default:
        break;
    }
    // An operation that wasn't carried out leaves the kind and the list on screen as they were.
    if (!done)
        return;
    // The kind is read back from m_templates, so that the radios agree with the type it holds
    // after the operation.
    data.letterKind = LetterTypeToWizardKind(m_templates.Type());
    RefreshLetterKindRadios(manager);
    FormMgrRefreshObj(manager, WizardObject::Templates);
}

// Marks or unmarks the whole list of the current pane, then leaves just the opposite button
// enabled. On panes without a check list it does nothing.
void CWizWriteLetter::MarkButton(FormMgrTag* manager, SHORT object)
{
    const SHORT pane = GetCurPaneID();
    CWLNameTabList* list = pane == WizardPane::OverdueRecipients ? &m_collectionList
                           : pane == WizardPane::NameRecipients  ? &m_nameList
                                                                 : nullptr;
    if (!list)
        return;
    const bool mark = object == WizardObject::MarkAll;
    // 2 is a mark made by the program, as against 1 for the user's click; 0 clears the mark.
    list->MarkAll(mark ? 2 : 0);
    FormMgrRefreshObj(manager, list->ResourceId());
    if (mark)
    {
        FormMgrEnableObj(manager, WizardObject::UnmarkAll);
        FormMgrDisableObj(manager, WizardObject::MarkAll);
    }
    else
    {
        // MarkAll must be enabled before it can be selected, and it is selected before UnmarkAll,
        // the button just pressed, is disabled.
        FormMgrEnableObj(manager, WizardObject::MarkAll);
        FormMgrSelectObj(manager, WizardObject::MarkAll, kSelectFocus, kSelectFocus);
        FormMgrDisableObj(manager, WizardObject::UnmarkAll);
    }
}

// Routes a message to the check list it concerns, or answers for the template list here. What data
// holds depends on the message: a row number for some, a pointer to a request for others.
LONG CWizWriteLetter::OnObjMessage(FormMgrTag* manager, SHORT message, SHORT object, LONGLONG data)
{
    m_manager = manager;
    LONG result = 0;
    CWLNameTabList* list = object == WizardObject::OverdueList ? &m_collectionList
                           : object == WizardObject::NameList  ? &m_nameList
                                                               : nullptr;
    // A check list gets messages once it has a form object, which is after AttachToForm; until
    // then the result stays 0.
    if (list && list->GetFormObj())
        result = list->FormMsgHandler(message, static_cast<LONG>(data), 0);
    else if (object == WizardObject::Templates)
    {
        if (message == FormEvent::ListRowCells)
        {
            // Here data is the address of the request. The row is checked before it is used as an
            // index, so a row outside the list adds nothing to the bucket.
            auto* request = reinterpret_cast<ListRowRequest*>(data);
            if (request && IsTemplateRow(request->row))
                Bucket_AppendObject(request->bucket,
                                    m_templates.Rows()[static_cast<std::size_t>(request->row)].displayName.c_str(),
                                    kFirstCellsField);
        }
        else if (message == FormEvent::ListRowCount)
            return static_cast<LONG>(m_templates.Rows().size());
    }
    if (message == FormEvent::Changed && list)
        ShowSelectedName(*list);
    if (message == FormEvent::SubFormMade)
    {
        // The lists can't be attached earlier, as their controls belong to a subform that has to
        // exist first.
        m_collectionList.AttachToForm(manager);
        m_nameList.AttachToForm(manager);
    }
    if (message == FormEvent::RowChosen && object == WizardObject::Templates && data >= 0 &&
        GetCurPaneID() == WizardPane::ChooseTemplate)
    {
        // Choosing a template row counts as pressing Next, but on pane 1906 alone; on the other
        // panes with this list the message has no such effect.
        DoNext(GetNextPaneID());
        return static_cast<LONG>(kNextPressed);
    }
    return result;
}
