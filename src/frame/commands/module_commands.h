#pragma once

// The module's commands. Each is the host's command with a body for Execute; the feature it starts defines it.

#include "include/host/commands/command.h"

/// "lhw:import_excel": the import centre.
class ImportLHCommands final : public LHCommand
{
public:
    using LHCommand::LHCommand;
    LONG Execute(const CArguments& arguments) override;
};

/// "lhw:synchronize_contacts": starts the contact-synchronisation component.
class SyncContactCommand final : public LHCommand
{
public:
    using LHCommand::LHCommand;
    LONG Execute(const CArguments& arguments) override;
};

/// "lhw:write_letters": the letters wizard and its choosers.
class WriteLettersLHCommandHandler final : public LHCommand
{
public:
    using LHCommand::LHCommand;
    LONG Execute(const CArguments& arguments) override;
};
