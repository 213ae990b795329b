/*
 * Loads a module library, adds its command factory to the runner's registry and creates the
 * functions object found under the module's key. The constructor either completes all of these
 * steps or undoes those it took and throws; Close undoes them in an order that keeps the module's
 * code loaded until its objects are gone.
 */
#include "host/commands/module_session.h"

#include "host/commands/registry.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/tstring_wide.h"
#include "include/platform/windows/modules.h"

#include <stdexcept>
#include <string>

namespace HostCommands
{
namespace
{

using GetCommandFactory = Factories::ILHCommandFactory* (*)();

} // namespace

ModuleSession::ModuleSession(const char* library)
{
    m_module = LoadLibraryA(library);
    if (m_module == nullptr)
        throw std::runtime_error(std::string("The module ") + library + " could not be loaded.");
    try
    {
        auto get = reinterpret_cast<GetCommandFactory>(GetProcAddress(m_module, kCommandFactoryExport));
        m_commandFactory = get != nullptr ? get() : nullptr;
        if (m_commandFactory == nullptr)
            throw std::runtime_error(std::string("The module ") + library + " offers no commands.");
        AddCommandFactory(*m_commandFactory);
        Util::ArgumentPacket0P<void> packet;
        m_functions.reset(
            Util::CreateFromFactory<LHOXIntg_FunctionsInterface>(MakeTStringFromWide(kModuleFunctionsKey), packet));
        if (!m_functions)
            throw std::runtime_error(std::string("The module ") + library + " registered no functions.");
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so what was already done has to be
        // undone here.
        Close();
        throw;
    }
}

ModuleSession::~ModuleSession()
{
    Close();
}

// The module's objects go before the module: their code is in it.
void ModuleSession::Close()
{
    m_functions.reset();
    // Close also runs after a half-finished constructor, so the factory may still be null here.
    if (m_commandFactory != nullptr)
        RemoveCommandFactory(*m_commandFactory);
    m_commandFactory = nullptr;
    if (m_module != nullptr)
        FreeLibrary(m_module);
    m_module = nullptr;
}

} // namespace HostCommands
