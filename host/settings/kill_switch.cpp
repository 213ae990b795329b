#include "include/host/settings/kill_switch.h"
#include "host/settings/ini_file.h"
#include "host/settings/session.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr const char* kFeaturesFile = "ledgerhawk-features.ini";
constexpr const char* kOffWords[] = {"false", "off", "no", "0"};

bool IsOffWord(const std::string& value)
{
    return std::any_of(std::begin(kOffWords), std::end(kOffWords),
                       [&](const char* word) { return Host::SameWord(value, word); });
}

} // namespace

KillSwitchHelper& KillSwitchHelper::getInstance()
{
    static KillSwitchHelper helper;
    return helper;
}

bool KillSwitchHelper::IsFeatureEnabled(const char* feature, const char* flag) const
{
    if (!feature || !flag)
        return true;
    const std::optional<std::string> value =
        Host::IniFile::Load(Host::SettingsFolder() / kFeaturesFile).Get(feature, flag);
    return !value || !IsOffWord(*value);
}
