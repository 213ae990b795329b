#pragma once

// Fills the Write Letters wizard in for `ledgerhawk letters` with a kind and a template: every pane keeps what it
// offers, the template is the one named, the letters are made, and envelopes are left out. Messages are told on
// standard error and taken as read; a question is declined. A pane that refuses to go on ends the wizard.

#include "host/forms/model/front_end.h"

#include <string>

namespace Host::Cli
{

class LetterWizardDriver final : public Forms::FrontEnd
{
public:
    explicit LetterWizardDriver(std::string templateName) : m_template(std::move(templateName)) {}

    void RunModal(Forms::Window& window) override;
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    /// Whether the wizard went past the pane that makes the letters.
    bool LettersMade() const { return m_lettersMade; }

private:
    bool ChooseTemplate(Forms::Window& window);

    std::string m_template;
    bool m_lettersMade = false;
};

/// Puts the driver in place for a scope, and the previous front end back after it.
class DrivenLetters
{
public:
    explicit DrivenLetters(LetterWizardDriver& driver);
    ~DrivenLetters();
    DrivenLetters(const DrivenLetters&) = delete;
    DrivenLetters& operator=(const DrivenLetters&) = delete;

private:
    Forms::FrontEnd& m_previous;
};

} // namespace Host::Cli
