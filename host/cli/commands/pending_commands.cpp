/*
 * Provides two commands that parse their arguments in full and then only say that they are not
 * built. One class serves both: each factory hands it a name, a description and a function that
 * declares the arguments beyond COMPANY. The parser is bound to strings held inside the command
 * object, so that object must outlive parsing.
 */
#include "host/cli/commands/pending_commands.h"

#include "host/cli/output.h"

#include <functional>
#include <map>

namespace Host::Cli
{
namespace
{

/// A command whose work is not part of the program yet. It takes its arguments as the finished one will.
class PendingCommand : public Command
{
public:
    using Declaration = std::function<void(CLI::App&, PendingCommand&)>;

    PendingCommand(const char* name, const char* description, Declaration declare)
        : m_name(name), m_description(description), m_declare(std::move(declare))
    {
    }

    const char* Name() const override { return m_name; }
    const char* Description() const override { return m_description; }
    void Declare(CLI::App& command) override
    {
        // Declared before the command's own arguments, because positional arguments are filled in
        // the order of their declaration.
        command.add_option("COMPANY", Text("company"), "The company file")->required();
        m_declare(command, *this);
    }
    ExitStatus Run(const GlobalOptions&) override
    {
        Say(std::string("ledgerhawk ") + m_name + ": this command is not built yet.");
        // The failing status keeps a script from taking the run for a success.
        return kFailed;
    }

    std::string& Text(const std::string& name) { return m_texts[name]; }
    bool& Flag(const std::string& name) { return m_flags[name]; }
    std::vector<std::string>& Texts(const std::string& name) { return m_lists[name]; }

private:
    // Only the pointers are kept, so the texts must outlive the command; both factories pass
    // string literals.
    const char* m_name;
    const char* m_description;
    Declaration m_declare;
    // A std::map doesn't move its values as it grows, so references already bound to options stay
    // valid when more names are added.
    std::map<std::string, std::string> m_texts;
    std::map<std::string, bool> m_flags;
    std::map<std::string, std::vector<std::string>> m_lists;
};

const std::vector<std::string> kLetterKinds = {"collection", "customer", "vendor",  "employee",
                                               "other",      "all",      "invoice", "estimate"};

void DeclareLetters(CLI::App& command, PendingCommand& pending)
{
    CLI::Option* kind =
        command.add_option("KIND", pending.Text("kind"), "The letters")->check(CLI::IsMember(kLetterKinds));
    CLI::Option* letterTemplate =
        command.add_option("--template", pending.Text("template"), "The template")->needs(kind);
    // With the needs above, KIND and --template come as a pair or not at all; --number needs KIND
    // and through it the template.
    kind->needs(letterTemplate);
    command.add_option("--number", pending.Text("number"), "The invoice or estimate")->needs(kind);
}

void DeclareEnvelope(CLI::App& command, PendingCommand& pending)
{
    command.add_option("--number", pending.Text("number"), "The transaction")->required();
}

} // namespace

std::unique_ptr<Command> MakeLettersCommand()
{
    return std::make_unique<PendingCommand>("letters", "Write letters", DeclareLetters);
}

std::unique_ptr<Command> MakeEnvelopeCommand()
{
    return std::make_unique<PendingCommand>("envelope", "Print an envelope for a transaction's name", DeclareEnvelope);
}

} // namespace Host::Cli
