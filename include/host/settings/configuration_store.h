#pragma once

// The host's configuration store: values that the host can change without a new release, kept beside the kill
// switches in its features file (ledgerhawk-features.ini in the settings folder) as "[SECTION]" and "key=value".

#include <string>

namespace FileSystem::DCE
{

/// The text of a key of a section; empty when the store has none.
std::string GetValue2(const char* section, const char* key);

} // namespace FileSystem::DCE
