#pragma once

// Answers every window, message and file dialog from Answers, as a person would: only shown and enabled controls can
// be used, and a dialog that the answers don't expect, or a dialog that they leave open, ends the run with a message
// that names it. Nothing here ever waits.

#include "host/forms/model/front_end.h"
#include "host/forms/unattended/answers.h"

namespace Forms
{
class Object;
}

namespace Unattended
{

class FrontEnd final : public Forms::FrontEnd
{
public:
    explicit FrontEnd(Answers answers) : m_answers(std::move(answers)) {}

    void RunModal(Forms::Window& window) override;
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    /// The dialogs answered so far, and whether every answer was used.
    std::size_t Answered() const { return m_next; }
    bool UsedAll() const { return m_next == m_answers.Dialogs().size(); }

private:
    const DialogAnswers& Next(const std::string& what, const std::vector<std::string>& names);
    [[noreturn]] void Fail(const Action& action, const std::string& dialog, const std::string& why) const;
    void Apply(Forms::Window& window, const Action& action);
    Forms::Object& Control(Forms::Window& window, const Action& action, std::size_t argument);

    Answers m_answers;
    std::size_t m_next = 0;
};

/// Installs answers as the form system's front end for the rest of the process.
FrontEnd& Install(Answers answers);

} // namespace Unattended
