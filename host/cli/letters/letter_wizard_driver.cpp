/*
 * Walks the letter wizard without a user. RunModal takes the place of the modal loop: it presses
 * Next from pane to pane, picks the template where the wizard asks for it, and cancels whatever is
 * still open at the end. Windows other than the known wizards end the run with a message, and
 * message boxes and file dialogs get fixed answers. DrivenLetters puts the driver in place as the
 * front end for as long as it lives.
 */
#include "host/cli/letters/letter_wizard_driver.h"

#include "host/cli/output.h"
#include "host/forms/model/manager.h"
#include "host/forms/model/object.h"
#include "host/forms/model/run_end.h"
#include "host/forms/model/session.h"
#include "host/forms/model/window.h"

#include <set>

namespace Host::Cli
{
namespace
{

constexpr SHORT kPaneHolder = 1;
constexpr SHORT kNext = 55;
constexpr SHORT kCancel = 52;
constexpr SHORT kTemplateList = 1946;
constexpr SHORT kChooseTemplate = 1906;
constexpr SHORT kSignature = 1914;
/// Envelopes are not asked for on the command line: the wizard ends before them.
constexpr SHORT kEnvelopes = 1916;
/// More steps than any road of the wizard has.
constexpr int kMostSteps = 12;
/// The dialog that offers to copy missing template folders: a choice for the user to make.
constexpr SHORT kFindTemplates = 1923;
/// The wizard's forms: for one transaction, collection letters, letters to names, letters to the caller's type.
constexpr SHORT kTransactionLetterWizard = 1901;
constexpr SHORT kCollectionWizard = 1990;
constexpr SHORT kNamesWizard = 1991;
constexpr SHORT kCallersTypeWizard = 1993;
const std::set<SHORT> kLetterWizards = {kTransactionLetterWizard, kCollectionWizard, kNamesWizard, kCallersTypeWizard};

// The wizard's current step is the active sub-form of one holder object; 0 stands for no holder or
// no active pane.
SHORT PaneOf(Forms::Window& window)
{
    Forms::Object* holder = window.Form().Find(kPaneHolder);
    Forms::Manager* pane = holder ? holder->ActiveSubForm() : nullptr;
    return pane ? pane->Layout().id : 0;
}

Forms::Object* PaneObject(Forms::Window& window, SHORT id)
{
    Forms::Object* holder = window.Form().Find(kPaneHolder);
    Forms::Manager* pane = holder ? holder->ActiveSubForm() : nullptr;
    return pane ? pane->Find(id) : nullptr;
}

// A missing button is passed over without a message. The idle turn comes before the caller looks
// at the window again.
void Press(Forms::Window& window, SHORT id)
{
    if (Forms::Object* button = window.Form().Find(id))
        window.Click(*button);
    Forms::Session::Get().Idle();
}

} // namespace

void LetterWizardDriver::RunModal(Forms::Window& window)
{
    if (window.FormId() == kFindTemplates)
        Forms::EndRun("ledgerhawk letters: some letter template folders are missing beside the company file; "
                      "\"ledgerhawk letters COMPANY\" offers to copy them.");
    if (!kLetterWizards.contains(window.FormId()))
        Forms::EndRun("ledgerhawk letters: \"" + window.Title() + "\" (form " + std::to_string(window.FormId()) +
                      ") asks for a choice that the command line doesn't give.");
    // The limit on steps ends the loop even if the panes should go round in a circle.
    for (int step = 0; step < kMostSteps && !window.IsClosed(); ++step)
    {
        const SHORT pane = PaneOf(window);
        if (pane == kEnvelopes)
            break;
        if (pane == kChooseTemplate && !ChooseTemplate(window))
            break;
        Press(window, kNext);
        // An unchanged pane means that Next did not take effect, and pressing it again would not
        // help.
        if (window.IsClosed() || PaneOf(window) == pane)
            break;
        // Set only once Next has led away from the signature pane, not on merely reaching it.
        if (pane == kSignature)
            m_lettersMade = true;
    }
    // Also the normal end at the envelopes pane; m_lettersMade is not touched by the cancel.
    if (!window.IsClosed())
        Press(window, kCancel);
}

// Selects the first row with a cell that equals the template's name exactly. False stops the walk,
// also when the pane has no list.
bool LetterWizardDriver::ChooseTemplate(Forms::Window& window)
{
    Forms::Object* list = PaneObject(window, kTemplateList);
    if (!list)
        return false;
    const LONG rows = window.RowCount(*list);
    for (LONG row = 0; row < rows; ++row)
        for (const std::string& cell : window.RowCells(*list, row))
            if (cell == m_template)
                return window.SelectRow(*list, row);
    Say("ledgerhawk letters: the wizard lists no template \"" + m_template + "\".");
    return false;
}

SHORT LetterWizardDriver::Ask(Forms::MessageRequest& message)
{
    // The text is printed even though nobody answers it, so the user can see what was asked.
    Say(message.text.empty() ? message.title : message.text);
    // Without this, front() and back() below would be called on an empty list.
    if (message.buttons.empty())
        return 1;
    // A question is declined; anything else only informs, and is taken as read.
    return message.kind == Forms::MessageKind::Question ? message.buttons.back().answer
                                                        : message.buttons.front().answer;
}

std::optional<std::string> LetterWizardDriver::ChooseFile(const Forms::FileRequest& request)
{
    Say("ledgerhawk letters: the file dialog \"" + request.title + "\" is not answered on the command line.");
    return std::nullopt;
}

std::optional<std::string> LetterWizardDriver::ChooseFolder(const std::string& title)
{
    Say("ledgerhawk letters: the folder browser \"" + title + "\" is not answered on the command line.");
    return std::nullopt;
}

// Passes on the driver's address, so the driver must outlive this object.
DrivenLetters::DrivenLetters(LetterWizardDriver& driver) : m_previous(Forms::CurrentFrontEnd())
{
    Forms::SetFrontEnd(&driver);
}

// Puts back the front end that was current before; nested objects must therefore end in reverse
// order.
DrivenLetters::~DrivenLetters()
{
    Forms::SetFrontEnd(&m_previous);
}

} // namespace Host::Cli
