#include "include/host/core/launch_approval.h"

#include "include/host/settings/ini_files.h"

#include <string>

namespace
{
/// A feature that the host's data ini file switches off: "[LAUNCH] FEATURE_1049=0".
constexpr const char* kSection = "LAUNCH";
constexpr LONG kRefused = -1;
} // namespace

Util::Status ApproveLaunchFeature::ApproveAll() const
{
    (void)m_action;
    (void)m_ask;
    std::string key = "FEATURE_" + std::to_string(m_feature);
    if (_UtilGetPrivateProfileInt(kSection, key.c_str(), 1, GetLHDataIniFileName()) == 0)
        return Util::Status::Failure(kRefused, "The host has switched this feature off.");
    return Util::Status::Success();
}
