#pragma once

// Whether the current user was shown one of the host's one-time messages already. A module that shows such a notice
// in a program of its own asks first and tells the host once the user has seen it.

#include "include/host/settings/preferences.h"

/// Whether the user of `preferences` (of the open company when null) has seen the message.
bool OneTimeMessageAsked(long number, PrefsTag* preferences);
/// Remembers for the current user that the message was seen.
void SetOneTimeMessageAsked(long number);
