#pragma once

// The host's hold on the module: loaded by name through the platform, its command factory known to the command
// runner, and its functions object at hand, until the session ends and the module is unloaded. A host command runs
// a module's command so:
//
//   HostCommands::ModuleSession module;          // throws std::runtime_error with a message for the user
//   CArguments arguments;
//   HostCommands::PutArgumentPair("type=99", arguments);
//   CommandResult result = ExecuteCommand(CCommandAndArgs("lhw:write_letters", arguments));
//   HostCommands::RunDelayedCommands();           // what the command queued to run after it

#include "include/host/commands/command_factory.h"
#include "include/host/module/functions_interface.h"
#include "include/platform/windows/types.h"

#include <memory>
#include <string_view>

namespace HostCommands
{

/// The module as the platform names it: liblhoxintg.so in the library folders.
inline constexpr const char* kModuleLibrary = "lhoxintg.dll";

class ModuleSession
{
public:
    /// Loads the module, adds its command factory to the runner and creates its functions object. Throws
    /// std::runtime_error with a message for the user when a step fails; the module is then not left loaded.
    explicit ModuleSession(const char* library = kModuleLibrary);
    ~ModuleSession();
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;

    HMODULE Instance() const { return m_module; }
    LHOXIntg_FunctionsInterface& Functions() const { return *m_functions; }
    Factories::ILHCommandFactory& CommandFactory() const { return *m_commandFactory; }

private:
    void Close();

    HMODULE m_module = nullptr;
    Factories::ILHCommandFactory* m_commandFactory = nullptr;
    std::unique_ptr<LHOXIntg_FunctionsInterface> m_functions;
};

} // namespace HostCommands
