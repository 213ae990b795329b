#include "host/cli/commands/import_answers.h"

#include "host/cli/commands/import_outcome.h"
#include "host/cli/output.h"
#include "host/forms/model/run_end.h"
#include "host/forms/model/session.h"
#include "host/forms/model/window.h"
#include "host/forms/unattended/control_names.h"

#include <map>

namespace Host::Cli
{
namespace
{

constexpr SHORT kGoOn = 1;
constexpr LONG kCentreForm = 3000;
constexpr LONG kImportForm = 2000;
constexpr LONG kSaveLogQuestion = 15097;
constexpr LONG kDiscardPreview = 15096;

const std::map<std::string, std::string> kDuplicateRadios = {
    {"keep", "#121"}, {"replace", "#122"}, {"replace-with-blanks", "#123"}};
const std::map<std::string, std::string> kErrorRadios = {{"import", "#124"}, {"skip", "#125"}};

/// Does to a control what a person would, or ends the run saying why it can't be done.
class Filling
{
public:
    explicit Filling(Forms::Window& window) : m_window(window) {}

    Forms::Object* Find(const std::string& name) const
    {
        Forms::Object* control = Unattended::FindControl(m_window, name);
        return control != nullptr && control->Usable() ? control : nullptr;
    }
    void Set(const std::string& name, const std::string& value, const std::string& what)
    {
        Forms::Object& control = Control(name, what);
        Done(Unattended::SetValue(m_window, control, value), what);
    }
    void Check(const std::string& name, const std::string& what)
    {
        Done(m_window.SetChecked(Control(name, what), true), what);
    }
    void Tab(const std::string& name, const std::string& tab)
    {
        Forms::Object& tabs = Control(name, tab);
        const std::optional<SHORT> id = Unattended::FindTab(tabs, tab);
        Done(id && m_window.SelectTab(tabs, *id), tab);
    }
    void Click(const std::string& name, const std::string& what)
    {
        m_window.Click(Control(name, what));
        Forms::Session::Get().Idle();
    }

private:
    Forms::Object& Control(const std::string& name, const std::string& what)
    {
        Forms::Object* control = Find(name);
        if (control == nullptr)
            Forms::EndRun("\"" + m_window.Title() + "\" can't take " + what + " now");
        return *control;
    }
    void Done(bool done, const std::string& what)
    {
        Forms::Session::Get().Idle();
        if (!done)
            Forms::EndRun("\"" + m_window.Title() + "\" refused " + what);
    }

    Forms::Window& m_window;
};

} // namespace

ImportAnswers::ImportAnswers(ImportChoices choices)
    : m_choices(std::move(choices)), m_previous(Forms::CurrentFrontEnd())
{
    Forms::SetFrontEnd(this);
}

ImportAnswers::~ImportAnswers()
{
    Forms::SetFrontEnd(&m_previous);
}

void ImportAnswers::RunModal(Forms::Window& window)
{
    Filling filling(window);
    if (window.FormId() == kCentreForm)
        // The centre is for the formatted spreadsheets; any other file goes through "Import a file".
        filling.Click("#102", "the advanced import");
    else if (window.FormId() == kImportForm)
    {
        filling.Set("#110", m_choices.file.string(), "the file " + m_choices.file.string());
        filling.Check("#113", "the header row");
        // A workbook's sheet list opens once the file is known; a comma-separated file has none.
        if (!m_choices.sheet.empty())
            filling.Set("#112", m_choices.sheet, "the sheet \"" + m_choices.sheet + "\"");
        else if (filling.Find("#112") != nullptr)
            filling.Set("#112", "#1", "the first sheet");
        filling.Set("#114", m_choices.mapping, "the mapping \"" + m_choices.mapping + "\"");
        filling.Tab("#100", "Preferences");
        filling.Set(kDuplicateRadios.at(m_choices.duplicates), "on", "--duplicates " + m_choices.duplicates);
        filling.Set(kErrorRadios.at(m_choices.errors), "on", "--errors " + m_choices.errors);
        filling.Click("#104", "Import");
    }
    else
        Forms::EndRun("the import opened \"" + window.Title() + "\", which the command line doesn't answer");
    if (!window.IsClosed())
        Forms::EndRun("\"" + window.Title() + "\" stayed open after the import's choices");
}

SHORT ImportAnswers::Ask(Forms::MessageRequest& message)
{
    switch (message.kind)
    {
    case Forms::MessageKind::OneTime:
        // The notices before an import: the command line has asked for it.
        return kGoOn;
    case Forms::MessageKind::Action:
        if (message.number == kSaveLogQuestion)
        {
            m_rowsHadErrors = true;
            m_finished = m_finished || SaysImportFinished(message.text);
            const std::string counts = message.text.substr(0, message.text.find("\n\n"));
            Say(counts.substr(0, counts.find_last_not_of(' ') + 1));
            return kGoOn;
        }
        if (message.number == kDiscardPreview)
            return kGoOn;
        break;
    case Forms::MessageKind::Information:
        Say(message.text);
        m_finished = m_finished || SaysImportFinished(message.text);
        return kGoOn;
    case Forms::MessageKind::Warning:
    case Forms::MessageKind::Error:
        // Warnings about rows go on; a run that fails never says that it finished.
        Say(message.text);
        return kGoOn;
    default:
        break;
    }
    Forms::EndRun("the import asked \"" + (message.text.empty() ? message.title : message.text) +
                  "\", which the command line doesn't answer");
}

std::optional<std::string> ImportAnswers::ChooseFile(const Forms::FileRequest& request)
{
    if (m_rowsHadErrors && !m_choices.log.empty())
        return m_choices.log.string();
    Forms::EndRun("the import opened the file dialog \"" + request.title + "\", which the command line doesn't answer");
}

std::optional<std::string> ImportAnswers::ChooseFolder(const std::string& title)
{
    Forms::EndRun("the import opened the folder browser \"" + title + "\", which the command line doesn't answer");
}

} // namespace Host::Cli
