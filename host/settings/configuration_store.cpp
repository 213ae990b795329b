#include "include/host/settings/configuration_store.h"
#include "host/settings/ini_file.h"
#include "host/settings/session.h"

namespace
{

constexpr const char* kFeaturesFile = "ledgerhawk-features.ini";

} // namespace

namespace FileSystem::DCE
{

std::string GetValue2(const char* section, const char* key)
{
    if (!section || !key)
        return {};
    return Host::IniFile::Load(Host::SettingsFolder() / kFeaturesFile).Get(section, key).value_or(std::string());
}

} // namespace FileSystem::DCE
