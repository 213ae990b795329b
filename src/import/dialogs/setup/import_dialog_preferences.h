#pragma once

// The user's choices on the "Set up Import" tab, kept between imports: the file, whether it has header rows, the
// mapping and the worksheet. The duplicate and error handling are the run's own preferences.

#include "include/host/settings/preferences.h"
#include "include/host/util/tstring.h"

#include <cstdint>

namespace ImportDialogPreferences
{

Util::TString<char> GetImportFileName(const PrefsTag& preferences);
void SetImportFileName(PrefsTag& preferences, const Util::TString<char>& fileName);
bool GetHeaderRows(const PrefsTag& preferences);
void SetHeaderRows(PrefsTag& preferences, bool headerRows);
std::int32_t GetMapping(const PrefsTag& preferences);
void SetMapping(PrefsTag& preferences, std::int32_t mapping);
Util::TString<char> GetImportActualSheetName(const PrefsTag& preferences);
void SetImportActualSheetName(PrefsTag& preferences, const Util::TString<char>& sheet);

} // namespace ImportDialogPreferences
