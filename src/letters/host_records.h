#pragma once

// The host records that the merge fields read for a recipient: the name record of a recipient and the company's
// preferences. They come from the host's name list and preference store.

#include <cstdint>

class CName;
class PrefsTag;

/// The name record of that number (as a name record made for feature 1), or null when it can't be had; the caller
/// closes it.
CName* OpenNameRecord(int32_t recordNumber);
void CloseNameRecord(CName* name);
/// The company preferences, or null.
PrefsTag* CompanyPreferences();
