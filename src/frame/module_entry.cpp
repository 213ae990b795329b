// What happens when the host loads and unloads the module: the instance handle is recorded for every later
// resource lookup, and the factory of the module-functions object is registered with the host's registrar under
// its key until the module goes.

#include "include/host/module/functions_interface.h"
#include "include/host/util/deferred_factory.h"
#include "include/host/util/tstring_wide.h"
#include "include/platform/windows/modules.h"
#include "src/frame/module_functions.h"
#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"

#include <new>

namespace
{

HINSTANCE g_moduleInstance = nullptr;
LONG g_attachCount = 0;

const Util::TString<char> g_moduleFunctionsKey = MakeTStringFromWide(kModuleFunctionsKey);

/// Registers the provider of module-functions objects for as long as it lives.
class LHOXIntg_FunctionsFactoryPrivate1 final : public Util::BasicDeferredFactory<lhoxintg_Module::LHOXIntg_Functions>
{
public:
    class Provider final : public ProviderFactory
    {
    public:
        /// A new object for a packet without arguments; null for any other packet.
        void* Create(Util::ArgumentPacket* packet) const override
        {
            if (dynamic_cast<Util::ArgumentPacket0P<void>*>(packet) == nullptr)
                return nullptr;
            LHOXIntg_FunctionsInterface* functions = new (std::nothrow) lhoxintg_Module::LHOXIntg_Functions;
            return functions;
        }
    };

    LHOXIntg_FunctionsFactoryPrivate1() { Util::FactoryRegistrar::RegisterFactory(g_moduleFunctionsKey, m_provider); }
    ~LHOXIntg_FunctionsFactoryPrivate1() override { Util::FactoryRegistrar::UnRegisterFactory(g_moduleFunctionsKey); }

private:
    Provider m_provider;
};

/// Made once, at the first attach; destroyed with the module's other statics when it is unloaded.
void RegisterModuleFunctionsFactory()
{
    static LHOXIntg_FunctionsFactoryPrivate1 registration;
}

} // namespace

HINSTANCE GetModuleInstance()
{
    return g_moduleInstance;
}

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (++g_attachCount == 1)
        {
            g_moduleInstance = module;
            RegisterModuleFunctionsFactory();
            CreateLHWordSystemClosed();
        }
        DisableThreadLibraryCalls(module);
    }
    else if (reason == DLL_PROCESS_DETACH && --g_attachCount == 0)
    {
        DestroyLHWordSystemClosed();
    }
    return TRUE;
}
