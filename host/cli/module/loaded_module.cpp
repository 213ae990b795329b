/*
 * Loads the module, asks its exported function for the command factory and registers that with the
 * host's commands, then undoes both in reverse order on destruction.
 */
#include "host/cli/module/loaded_module.h"

#include "host/commands/registry.h"
#include "include/host/commands/command_factory.h"
#include "include/platform/windows/errors.h"
#include "include/platform/windows/modules.h"

#include <stdexcept>
#include <string>

namespace Host::Cli
{
namespace
{

// The platform finds it as liblhoxintg.so beside its own library.
constexpr const char* kModuleName = "lhoxintg.dll";

using GetCommandFactory = Factories::ILHCommandFactory* (*)();

} // namespace

LoadedModule::LoadedModule() : m_module(LoadLibraryA(kModuleName))
{
    if (!m_module)
        throw std::runtime_error("Cannot load the module liblhoxintg.so (error " + std::to_string(GetLastError()) +
                                 ").");
    const auto get = reinterpret_cast<GetCommandFactory>(GetProcAddress(m_module, kCommandFactoryExport));
    m_factory = get ? get() : nullptr;
    if (!m_factory)
    {
        // A destructor doesn't run for an object whose constructor throws, so the library has to
        // be released here.
        FreeLibrary(m_module);
        throw std::runtime_error("The module liblhoxintg.so has no command factory.");
    }
    HostCommands::AddCommandFactory(*m_factory);
}

LoadedModule::~LoadedModule()
{
    // The factory comes from the module, so it must be unregistered while the library is still
    // loaded.
    HostCommands::RemoveCommandFactory(*m_factory);
    FreeLibrary(m_module);
}

} // namespace Host::Cli
