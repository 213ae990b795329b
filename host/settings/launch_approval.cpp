#include "include/host/settings/launch_approval.h"

#include "host/settings/session.h"
#include "include/host/settings/kill_switch.h"
#include "include/platform/windows/hresult.h"

#include <string>

namespace
{

constexpr const char* kLaunchSection = "LaunchApproval";

} // namespace

ApproveLaunchFeature::ApproveLaunchFeature(std::int32_t feature, std::int32_t, bool) : m_feature(feature) {}

Util::Status ApproveLaunchFeature::ApproveAll() const
{
    if (!Host::Session::Current())
        return Util::Status::Failure(E_ACCESSDENIED, "No company file is open.");
    if (!KillSwitchHelper::getInstance().IsFeatureEnabled(kLaunchSection, std::to_string(m_feature).c_str()))
        return Util::Status::Failure(E_ACCESSDENIED, "This feature is turned off.");
    return Util::Status::Success();
}
