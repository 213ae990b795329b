#pragma once

// The answers to a run's dialogs, in the order the dialogs open. From a file:
//
//   # Import customers without asking.
//   dialog "Import a file"
//     set "File" "/data/customers.csv"
//     choose "Choose a mapping" "Customers"
//     click "&Import"
//   dialog 2215
//     click "Continue"
//
// A dialog is named by its title, its form or message number, or words of a message's text. Its controls are named
// by caption or label (ignoring "&", a trailing ":" and case) or by id as #110. A command builds the same answers
// from its options.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Unattended
{

struct Action
{
    std::string verb;
    std::vector<std::string> arguments;
    int line = 0;
};

struct DialogAnswers
{
    std::string name;
    std::vector<Action> actions;
    int line = 0;
};

class AnswersError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Answers
{
public:
    /// Throws AnswersError naming the line that is wrong.
    static Answers Parse(const std::string& text, const std::string& source = "answers");
    static Answers Load(const std::filesystem::path& file);

    /// The answers for the next dialog; then its actions.
    Answers& Dialog(std::string name);
    Answers& Then(std::string verb, std::vector<std::string> arguments = {});

    const std::vector<DialogAnswers>& Dialogs() const { return m_dialogs; }
    const std::string& Source() const { return m_source; }

private:
    std::vector<DialogAnswers> m_dialogs;
    std::string m_source = "answers";
};

} // namespace Unattended
