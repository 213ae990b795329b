#include "host/cli/module/command_line_front_end.h"

#include "host/cli/output.h"
#include "host/forms/model/run_end.h"
#include "host/forms/model/window.h"

namespace Host::Cli
{
namespace
{

/// What a message that only informs answers: its first choice, "OK".
constexpr SHORT kTakenAsRead = 1;

[[noreturn]] void Refuse(const std::string& what)
{
    Forms::EndRun(what + " asks for a choice that the command line doesn't give");
}

} // namespace

void CommandLineFrontEnd::RunModal(Forms::Window& window)
{
    Refuse("\"" + window.Title() + "\" (form " + std::to_string(window.FormId()) + ")");
}

SHORT CommandLineFrontEnd::Ask(Forms::MessageRequest& message)
{
    switch (message.kind)
    {
    case Forms::MessageKind::Warning:
    case Forms::MessageKind::Information:
    case Forms::MessageKind::Error:
        Say(message.text);
        return kTakenAsRead;
    case Forms::MessageKind::OneTime:
        // A one-time notice with nothing to choose is taken as read, as by a user who asked not to see it again: it
        // tells of no fault, and standard error keeps to what went wrong.
        if (message.buttons.size() > 1)
            Refuse("the message \"" + message.text + "\"");
        return kTakenAsRead;
    default:
        Refuse("the message \"" + message.text + "\"");
    }
}

std::optional<std::string> CommandLineFrontEnd::ChooseFile(const Forms::FileRequest& request)
{
    Refuse("the file dialog \"" + request.title + "\"");
}

std::optional<std::string> CommandLineFrontEnd::ChooseFolder(const std::string& title)
{
    Refuse("the folder browser \"" + title + "\"");
}

CommandLineAnswers::CommandLineAnswers() : m_previous(Forms::CurrentFrontEnd())
{
    Forms::SetFrontEnd(&m_frontEnd);
}

CommandLineAnswers::~CommandLineAnswers()
{
    Forms::SetFrontEnd(&m_previous);
}

} // namespace Host::Cli
