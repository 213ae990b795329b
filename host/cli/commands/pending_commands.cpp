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
        command.add_option("COMPANY", Text("company"), "The company file")->required();
        m_declare(command, *this);
    }
    ExitStatus Run(const GlobalOptions&) override
    {
        Say(std::string("ledgerhawk ") + m_name + ": this command is not built yet.");
        return kFailed;
    }

    std::string& Text(const std::string& name) { return m_texts[name]; }
    bool& Flag(const std::string& name) { return m_flags[name]; }
    std::vector<std::string>& Texts(const std::string& name) { return m_lists[name]; }

private:
    const char* m_name;
    const char* m_description;
    Declaration m_declare;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, bool> m_flags;
    std::map<std::string, std::vector<std::string>> m_lists;
};

void DeclareUpdate(CLI::App& command, PendingCommand& pending)
{
    command.add_option("BOOK", pending.Text("book"), "The workbook")->required();
    command.add_option("--sheet", pending.Text("sheet"), "The worksheet")->required();
}

} // namespace

std::unique_ptr<Command> MakeUpdateCommand()
{
    return std::make_unique<PendingCommand>("update", "Update an exported worksheet", DeclareUpdate);
}

} // namespace Host::Cli
