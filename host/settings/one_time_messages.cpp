#include "include/host/settings/one_time_messages.h"

#include <string>

namespace
{

std::string KeyOf(long number)
{
    return "OneTimeMessageAsked" + std::to_string(number);
}

} // namespace

bool OneTimeMessageAsked(long number, PrefsTag* preferences)
{
    PrefsTag* prefs = preferences != nullptr ? preferences : PrefGetPrefHandle();
    return prefs != nullptr && prefs->GetUserNumber(KeyOf(number).c_str(), 0) != 0;
}

void SetOneTimeMessageAsked(long number)
{
    if (PrefsTag* prefs = PrefGetPrefHandle())
        prefs->SetUserNumber(KeyOf(number).c_str(), 1);
}
