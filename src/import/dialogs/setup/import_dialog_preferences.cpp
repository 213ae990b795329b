/*
 * Ties each choice to one key of the user's preferences and passes values straight through, so
 * nothing is cached here and a setter's value is what the next getter reads.
 */
#include "src/import/dialogs/setup/import_dialog_preferences.h"

#include "src/import/dialogs/import_preference_keys.h"

namespace ImportDialogPreferences
{
namespace
{

// The keys name stored values: after a rename, what was saved under the old name is no longer
// found.
constexpr const char* kFileKey = "IMPORT_FILE";
constexpr const char* kHeaderRowsKey = "IMPORT_HEADER_ROWS";
constexpr const char* kSheetKey = "IMPORT_SHEET";
// Most files that people import begin with a row of headings.
constexpr std::int32_t kHeaderRowsByDefault = 1;

} // namespace

Util::TString<char> GetImportFileName(const PrefsTag& preferences)
{
    return preferences.GetUserText(kFileKey);
}

void SetImportFileName(PrefsTag& preferences, const Util::TString<char>& fileName)
{
    preferences.SetUserText(kFileKey, fileName.c_str());
}

bool GetHeaderRows(const PrefsTag& preferences)
{
    // With nothing stored the default 1 gives true, and so does any stored number but 0.
    return preferences.GetUserNumber(kHeaderRowsKey, kHeaderRowsByDefault) != 0;
}

void SetHeaderRows(PrefsTag& preferences, bool headerRows)
{
    preferences.SetUserNumber(kHeaderRowsKey, headerRows ? 1 : 0);
}

std::int32_t GetMapping(const PrefsTag& preferences)
{
    // The default 0 means no mapping: the setup dialog's CheckMappingDataFile passes ids below 1
    // without looking them up.
    return preferences.GetUserNumber(kImportMappingKey, 0);
}

void SetMapping(PrefsTag& preferences, std::int32_t mapping)
{
    preferences.SetUserNumber(kImportMappingKey, mapping);
}

Util::TString<char> GetImportActualSheetName(const PrefsTag& preferences)
{
    return preferences.GetUserText(kSheetKey);
}

void SetImportActualSheetName(PrefsTag& preferences, const Util::TString<char>& sheet)
{
    preferences.SetUserText(kSheetKey, sheet.c_str());
}

} // namespace ImportDialogPreferences
