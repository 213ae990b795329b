#include "host/cli/command.h"
#include "host/cli/commands/envelope_command.h"
#include "host/cli/commands/export_command.h"
#include "host/cli/commands/import_command.h"
#include "host/cli/commands/letters_command.h"
#include "host/cli/commands/list_command.h"
#include "host/cli/commands/module_command.h"
#include "host/cli/commands/new_command.h"
#include "host/cli/commands/post_command.h"
#include "host/cli/commands/update_command.h"

namespace Host::Cli
{

std::vector<std::unique_ptr<Command>> AllCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<NewCommand>());
    commands.push_back(std::make_unique<PostCommand>());
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<UpdateCommand>());
    commands.push_back(std::make_unique<ImportCommand>());
    commands.push_back(std::make_unique<LettersCommand>());
    commands.push_back(std::make_unique<EnvelopeCommand>());
    commands.push_back(std::make_unique<ModuleCommand>());
    return commands;
}

} // namespace Host::Cli
