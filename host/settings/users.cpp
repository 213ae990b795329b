/*
 * Answers who the current user is and what they may do, by asking the current session on each
 * call. Without a session the id is 0, the name is empty and permission is refused. The three
 * permission checks differ only in the area that they pass on.
 */
#include "include/host/settings/users.h"
#include "host/settings/session.h"
#include "include/host/settings/ini_files.h"

namespace
{

constexpr const char* kHostSection = "HOST";
constexpr const char* kMultiUserKey = "MULTIUSER";

bool CurrentUserMay(Host::PermissionArea area, std::int32_t subject, std::int32_t action)
{
    const Host::Session* session = Host::Session::Current();
    return session && session->OpenCompany().IsPermitted(session->User().id, area, subject, action);
}

} // namespace

std::int32_t GetCurrentUserID()
{
    const Host::Session* session = Host::Session::Current();
    return session ? static_cast<std::int32_t>(session->User().id) : 0;
}

const char* GetCurrentUserName()
{
    const Host::Session* session = Host::Session::Current();
    // The pointer leads into the session's own user record, so it must not be kept beyond the
    // session.
    return session ? session->User().fullName.c_str() : "";
}

// The last argument has no effect on the answer.
bool FeaturePermissionAvailable(std::int32_t feature, std::int32_t action, bool)
{
    return CurrentUserMay(Host::PermissionArea::Feature, feature, action);
}

bool ReportsPermissionAvailable(std::int32_t reportType, std::int32_t action, std::int32_t, std::int32_t)
{
    return CurrentUserMay(Host::PermissionArea::Report, reportType, action);
}

bool ListPermissionAvailable(std::int32_t listType, std::int32_t action)
{
    return CurrentUserMay(Host::PermissionArea::List, listType, action);
}

bool MultiUserMode()
{
    // Only exactly 1 turns this on: a missing key, 0 or 2 gives false.
    return _UtilGetPrivateProfileInt(kHostSection, kMultiUserKey, 0, GetLHDataIniFileName()) == 1;
}
