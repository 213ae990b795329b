#pragma once

// The front end of a command whose choices all came on the command line: nobody is there to answer, so warnings and
// notices are told on standard error and taken as read, and anything that asks for a choice ends the run.

#include "host/forms/model/front_end.h"

namespace Host::Cli
{

class CommandLineFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window& window) override;
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;
};

/// Puts the command line's front end in place for a scope, and the previous one back after it.
class CommandLineAnswers
{
public:
    CommandLineAnswers();
    ~CommandLineAnswers();
    CommandLineAnswers(const CommandLineAnswers&) = delete;
    CommandLineAnswers& operator=(const CommandLineAnswers&) = delete;

private:
    CommandLineFrontEnd m_frontEnd;
    Forms::FrontEnd& m_previous;
};

} // namespace Host::Cli
