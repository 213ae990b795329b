/*
 * Plays prepared answers to the windows, messages and file dialogs that the form system opens,
 * with nobody present. Whatever opens is passed to Next(), which takes the next entry of the
 * answers and requires its name to fit; entries are neither skipped nor reused. A window's actions
 * are then applied one by one, while a message or file dialog returns as soon as an action settles
 * it. Any mismatch, refused action or dialog left open goes to Forms::EndRun with the source and,
 * where there is one, the line of the answer. The code after those calls relies on EndRun not
 * returning.
 */
#include "host/forms/unattended/unattended_front_end.h"

#include "host/forms/model/run_end.h"
#include "host/forms/model/session.h"
#include "host/forms/unattended/control_names.h"

#include <memory>

namespace Unattended
{

namespace
{

/// How much of a message's text a trace of it quotes.
constexpr std::size_t kQuotedLength = 60;

std::string Describe(const Forms::Window& window)
{
    return "\"" + window.Title() + "\" (form " + std::to_string(window.FormId()) + ")";
}

// Message 2215 with the text "Saved" reads: the message 2215 "Saved". A number of 0 is left out,
// and the title stands in for an empty text.
std::string Describe(const Forms::MessageRequest& message)
{
    std::string text =
        message.text.size() > kQuotedLength ? message.text.substr(0, kQuotedLength) + "..." : message.text;
    std::string number = message.number != 0 ? " " + std::to_string(message.number) : std::string();
    return "the message" + number + " \"" + (text.empty() ? message.title : text) + "\"";
}

// Accepts a text only if stol uses all of it: "12" gives 12, but "12x" stops after two of three
// characters and gives nothing. What stol throws for no digits or too large a number are both
// logic errors, caught below.
std::optional<LONG> NumberOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t used = 0;
    try
    {
        LONG value = std::stol(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    }
    catch (const std::logic_error&)
    {
        return std::nullopt;
    }
}

} // namespace

// The names are the ways this dialog may be called, and one match is enough. The result refers
// into m_answers, so it stays valid while the caller works through the actions.
const DialogAnswers& FrontEnd::Next(const std::string& what, const std::vector<std::string>& names)
{
    const std::vector<DialogAnswers>& dialogs = m_answers.Dialogs();
    if (m_next >= dialogs.size())
        Forms::EndRun("the answers in " + m_answers.Source() + " have ended, but " + what + " is open");
    const DialogAnswers& answers = dialogs[m_next];
    for (const std::string& name : names)
        if (NameMatches(answers.name, name))
        {
            // Moves on before any action runs, so a dialog opened by one of these actions gets the
            // following entry while the outer one keeps its own.
            ++m_next;
            return answers;
        }
    Forms::EndRun(m_answers.Source() + " line " + std::to_string(answers.line) + " answers \"" + answers.name +
                  "\", but " + what + " opened");
}

void FrontEnd::Fail(const Action& action, const std::string& dialog, const std::string& why) const
{
    Forms::EndRun(m_answers.Source() + " line " + std::to_string(action.line) + ": " + action.verb + " in " + dialog +
                  ": " + why);
}

// Returns a control that is both present and usable; otherwise the run ends with the reason.
// FindControl() prefers a usable match, so an unusable one here means that no match could be used.
Forms::Object& FrontEnd::Control(Forms::Window& window, const Action& action, std::size_t argument)
{
    const std::string& name = action.arguments.at(argument);
    Forms::Object* object = FindControl(window, name);
    if (object == nullptr)
        Fail(action, Describe(window), "there is no control \"" + name + "\"");
    if (!object->Usable())
        Fail(action, Describe(window),
             "\"" + name + "\" is " + (object->Visible() ? std::string("disabled") : std::string("hidden")));
    return *object;
}

void FrontEnd::RunModal(Forms::Window& window)
{
    // Described once at the start, so messages from this loop keep the name the dialog opened with
    // even if its title changes.
    std::string what = Describe(window);
    const DialogAnswers& answers = Next(what, {window.Title(), std::to_string(window.FormId())});
    for (const Action& action : answers.actions)
    {
        // Tested before each action: answers left over after the dialog has closed end the run
        // instead of being dropped.
        if (window.IsClosed())
            Fail(action, what, "the dialog has closed already");
        Apply(window, action);
        // The session gets its idle turn between actions, so the next action meets the form as
        // that work left it.
        Forms::Session::Get().Idle();
    }
    // A modal window must be closed by the time this returns, so the answers have to include the
    // step that closes it.
    if (!window.IsClosed())
        Forms::EndRun(m_answers.Source() + " line " + std::to_string(answers.line) + ": the answers leave " + what +
                      " open");
}

void FrontEnd::Apply(Forms::Window& window, const Action& action)
{
    std::string what = Describe(window);
    auto refused = [&](const std::string& why) { Fail(action, what, why); };
    const std::string& verb = action.verb;
    // Close, escape and enter act on the window and have no arguments, so they are handled before
    // the first argument is looked up as a control.
    if (verb == "close")
    {
        if (!window.RequestClose())
            refused("the dialog refused to close");
        return;
    }
    if (verb == "escape" || verb == "enter")
    {
        if (!(verb == "escape" ? window.PressEscape() : window.PressEnter()))
            refused("nothing answered the key");
        return;
    }
    Forms::Object& control = Control(window, action, 0);
    bool done = false;
    // A click that the form refuses was still made, as a person's would be: the form says why and stays open.
    if (verb == "click")
    {
        window.Click(control);
        done = true;
    }
    else if (verb == "check" || verb == "uncheck")
        done = window.SetChecked(control, verb == "check");
    else if (verb == "set" || verb == "choose")
        done = SetValue(window, control, action.arguments[1]);
    else if (verb == "row" || verb == "mark")
    {
        std::optional<LONG> row = NumberOf(action.arguments[1]);
        if (!row)
            refused("'" + action.arguments[1] + "' is not a row number");
        // Answers count rows from 1 and the window from 0, so "row" with 3 selects row 2.
        done = verb == "row" ? window.SelectRow(control, *row - 1) : window.ToggleMark(control, *row - 1);
    }
    else if (verb == "type")
        done = !action.arguments[1].empty() && window.TypeCharacter(control, action.arguments[1][0]);
    else if (verb == "cell")
    {
        std::optional<LONG> row = NumberOf(action.arguments[1]);
        std::optional<LONG> column = NumberOf(action.arguments[2]);
        if (!row || !column)
            refused("a cell is named by its row and column, from 1");
        // Row and column both shift by one: cell 1 1 is the window's cell 0, 0.
        done = window.SetCell(control, *row - 1, *column - 1, action.arguments[3]);
    }
    else if (verb == "tab")
    {
        std::optional<SHORT> tab = FindTab(control, action.arguments[1]);
        // An unknown tab name leaves tab empty, so SelectTab isn't called and the refusal below
        // reports it.
        done = tab && window.SelectTab(control, *tab);
    }
    else
        refused("this answer is for file dialogs and messages");
    if (!done)
        refused("the dialog refused it");
}

// Answers a message with the value of the chosen button. The first click, escape or enter returns
// at once, so actions after it are not looked at. Enter and escape need the message to have at
// least one button.
SHORT FrontEnd::Ask(Forms::MessageRequest& message)
{
    std::string what = Describe(message);
    std::vector<std::string> names{message.title, message.text};
    // A message without a number can't be named by one; "0" is not offered as a name.
    if (message.number != 0)
        names.push_back(std::to_string(message.number));
    const DialogAnswers& answers = Next(what, names);
    for (const Action& action : answers.actions)
    {
        // Sets the flag and goes on, so it has to stand before the click. For any other kind of
        // message it falls through to the failure below.
        if (action.verb == "dontshowagain" && message.kind == Forms::MessageKind::OneTime)
        {
            message.dontShowAgain = true;
            continue;
        }
        if (action.verb != "click" && action.verb != "escape" && action.verb != "enter")
            Fail(action, what, "a message only takes a click");
        // Enter takes the first button; Escape the last, as a message box does.
        if (action.verb != "click")
            return action.verb == "enter" ? message.buttons.front().answer : message.buttons.back().answer;
        // A button is named by its caption or by "#" and its answer value; the first that fits is
        // taken.
        for (const Forms::MessageButton& button : message.buttons)
            if (NameMatches(action.arguments[0], button.caption) ||
                action.arguments[0] == "#" + std::to_string(button.answer))
                return button.answer;
        Fail(action, what, "there is no button \"" + action.arguments[0] + "\"");
    }
    Forms::EndRun(m_answers.Source() + " line " + std::to_string(answers.line) + ": the answers leave " + what +
                  " open");
}

// The first action decides: "file" returns its path as written, without checking that it exists,
// and "cancel" returns no value. An entry without actions ends the run.
std::optional<std::string> FrontEnd::ChooseFile(const Forms::FileRequest& request)
{
    std::string what = "the file dialog \"" + request.title + "\"";
    const DialogAnswers& answers = Next(what, {request.title});
    for (const Action& action : answers.actions)
    {
        if (action.verb == "cancel")
            return std::nullopt;
        if (action.verb == "file")
            return action.arguments[0];
        Fail(action, what, "a file dialog takes 'file PATH' or 'cancel'");
    }
    Forms::EndRun(m_answers.Source() + " line " + std::to_string(answers.line) + ": the answers leave " + what +
                  " open");
}

// Works as ChooseFile() does, but takes "folder" in place of "file".
std::optional<std::string> FrontEnd::ChooseFolder(const std::string& title)
{
    std::string what = "the folder browser \"" + title + "\"";
    const DialogAnswers& answers = Next(what, {title});
    for (const Action& action : answers.actions)
    {
        if (action.verb == "cancel")
            return std::nullopt;
        if (action.verb == "folder")
            return action.arguments[0];
        Fail(action, what, "a folder browser takes 'folder PATH' or 'cancel'");
    }
    Forms::EndRun(m_answers.Source() + " line " + std::to_string(answers.line) + ": the answers leave " + what +
                  " open");
}

FrontEnd& Install(Answers answers)
{
    // The form system is given a plain pointer, so the static keeps the front end alive after this
    // returns. A later call replaces it, which ends the life of the reference returned before.
    static std::unique_ptr<FrontEnd> installed;
    installed = std::make_unique<FrontEnd>(std::move(answers));
    Forms::SetFrontEnd(installed.get());
    return *installed;
}

} // namespace Unattended
