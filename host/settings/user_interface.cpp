/*
 * Reads the switch for the new user interface from the data ini file: a missing key counts as 1,
 * and a number other than 0 gives TRUE.
 */
#include "include/host/settings/user_interface.h"

#include "include/host/settings/ini_files.h"

namespace
{
constexpr const char* kSection = "USERINTERFACE";
constexpr const char* kNewUiKey = "NEWUI";
constexpr int kNewUiByDefault = 1;
} // namespace

BOOL UtilInNewUI()
{
    return _UtilGetPrivateProfileInt(kSection, kNewUiKey, kNewUiByDefault, GetLHDataIniFileName()) != 0 ? TRUE : FALSE;
}
