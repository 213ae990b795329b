#pragma once

// The current user, what the user may do, and how the company file is shared.

#include <cstdint>

/// The id of the user who runs the host: the user that LEDGERHAWK_USER names, or else the company's administrator.
std::int32_t GetCurrentUserID();
/// The current user's name; empty without an open company.
const char* GetCurrentUserName();

/// Whether the current user may use a program feature with an action.
bool FeaturePermissionAvailable(std::int32_t feature, std::int32_t action, bool ask);
/// Whether the current user may use reports of a type with an action.
bool ReportsPermissionAvailable(std::int32_t reportType, std::int32_t action, std::int32_t flags,
                                std::int32_t reserved);
/// Whether the current user may act on a list with an action.
bool ListPermissionAvailable(std::int32_t listType, std::int32_t action);

/// Multi-user mode: the host's data ini file says "[HOST] MULTIUSER=1", and other programs may share the file.
bool MultiUserMode();
