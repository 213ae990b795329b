#include "include/host/util/factory_registrar.h"

#include "include/host/util/tstring.h"
#include "include/platform/windows/modules.h"

#include <map>
#include <string>

namespace Util
{
namespace
{

std::map<std::string, const FactoryRegistrar::BaseFactory*, std::less<>>& Factories()
{
    static std::map<std::string, const FactoryRegistrar::BaseFactory*, std::less<>> factories;
    return factories;
}

} // namespace

bool FactoryRegistrar::RegisterFactory(const TString<char>& key, const BaseFactory& factory)
{
    return Factories().emplace(key.c_str(), &factory).second;
}

bool FactoryRegistrar::UnRegisterFactory(const TString<char>& key)
{
    auto& factories = Factories();
    auto found = factories.find(std::string_view(key.c_str()));
    if (found == factories.end())
        return false;
    factories.erase(found);
    return true;
}

const FactoryRegistrar::BaseFactory* FactoryRegistrar::GetFactory(const TString<char>& key)
{
    auto& factories = Factories();
    auto found = factories.find(std::string_view(key.c_str()));
    return found != factories.end() ? found->second : nullptr;
}

const FactoryRegistrar::BaseFactory* FactoryRegistrar::GetFactory(const TString<char>& key, const char* library)
{
    if (const BaseFactory* factory = GetFactory(key))
        return factory;
    // The library stays loaded until the process ends: the factories that it registers, and the objects that they
    // make, must outlive every caller, and the module that asks may itself be unloaded at any time.
    if (library == nullptr || LoadLibraryA(library) == nullptr)
        return nullptr;
    return GetFactory(key);
}

} // namespace Util
