/*
 * Keeps a user's choices for an Excel export in a database record under the user's ID, and turns
 * them into the options record that an export works from. RunSendReportToExcelDialog starts from
 * defaults, loads the stored record over them, applies the caller's kind and mode, and then either
 * asks the user and saves the outcome or prepares a new-worksheet export without asking or saving.
 * Loading, saving and upgrading share one field dictionary, so they agree on the record's layout.
 * UpgradeExcelExportPrefs gives the records of older data a mode.
 */
#include "src/reportdraw/export_options.h"

#include "include/host/settings/db_record.h"
#include "include/host/settings/users.h"
#include "include/host/util/ops.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/export_dialog/export_dialog.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr std::int32_t kPrefsFile = 1;
constexpr std::int32_t kPrefsRecordType = 36;
constexpr std::int32_t kErrorChecking = 1;
// Data at version 397 or later is left alone by the upgrade; 396 is the last version whose records
// are rewritten.
constexpr SHORT kFirstDataVersionWithModes = 397;
constexpr LONG kTransactionListKind = 1;

/// The stored fields: the path, the sixteen option words, the sheet name and the mode.
constexpr DataDictionaryEntry kPrefsDictionary[] = {
    {DataListInfo::kText, 261, 0},  {DataListInfo::kShort, 0, 262},
    {DataListInfo::kShort, 0, 264}, {DataListInfo::kShort, 0, 266},
    {DataListInfo::kShort, 0, 268}, {DataListInfo::kShort, 0, 270},
    {DataListInfo::kShort, 0, 272}, {DataListInfo::kShort, 0, 274},
    {DataListInfo::kShort, 0, 276}, {DataListInfo::kShort, 0, 278},
    {DataListInfo::kShort, 0, 280}, {DataListInfo::kShort, 0, 282},
    {DataListInfo::kShort, 0, 284}, {DataListInfo::kShort, 0, 286},
    {DataListInfo::kShort, 0, 288}, {DataListInfo::kShort, 0, 290},
    {DataListInfo::kShort, 0, 292}, {DataListInfo::kText, 42, 294},
    {DataListInfo::kLong, 0, 336},  {0, 0, 0},
};

// Built on the first call and shared by later ones. The dictionary holds byte offsets into
// ExcelExportPrefs, so a field that moves needs its entry changed too: the sheet name takes 42
// bytes from 294, which puts the mode at 336.
const DataListInfo& PrefsInfo()
{
    static const DataListInfo info(kPrefsDictionary, sizeof(ExcelExportPrefs), kErrorChecking);
    return info;
}

/// Which option word gives which flag.
struct FlagSource
{
    std::int16_t ExcelExportPrefs::*word;
    std::uint32_t flag;
};

constexpr FlagSource kFlagSources[] = {
    {&ExcelExportPrefs::keepFonts, kExcelKeepFonts},
    {&ExcelExportPrefs::keepColours, kExcelKeepColours},
    {&ExcelExportPrefs::spaceBetweenColumns, kExcelSpaceBetweenColumns},
    {&ExcelExportPrefs::keepRowHeights, kExcelKeepRowHeights},
    {&ExcelExportPrefs::autoFitColumns, kExcelAutoFitColumns},
    {&ExcelExportPrefs::freezePanes, kExcelFreezePanes},
    {&ExcelExportPrefs::showGridlines, kExcelShowGridlines},
    {&ExcelExportPrefs::autoOutline, kExcelAutoOutline},
    {&ExcelExportPrefs::autoFilter, kExcelAutoFilter},
    {&ExcelExportPrefs::headerOnScreen, kExcelHeaderOnScreen},
    {&ExcelExportPrefs::repeatRowLabels, kExcelRepeatRowLabels},
    {&ExcelExportPrefs::existingWorksheet, kExcelExistingWorksheet},
    {&ExcelExportPrefs::sheetPickIndex, kExcelSheetPickBit},
    {&ExcelExportPrefs::includeGuideSheet, kExcelIncludeGuideSheet},
    {&ExcelExportPrefs::update, kExcelUpdateWorksheet},
    {&ExcelExportPrefs::existingWorkbook, kExcelExistingWorkbook},
    {&ExcelExportPrefs::keepBackupSheet, kExcelKeepBackupSheet},
};

} // namespace

namespace ReportDraw
{

// Zeroes the whole record first, so the path, the sheet name and the options not listed here start
// empty or off.
ExcelExportPrefs* InitExcelExportPrefs(ExcelExportPrefs* prefs)
{
    std::memset(prefs, 0, sizeof(*prefs));
    for (std::int16_t ExcelExportPrefs::*word :
         {&ExcelExportPrefs::keepFonts, &ExcelExportPrefs::keepColours, &ExcelExportPrefs::spaceBetweenColumns,
          &ExcelExportPrefs::keepRowHeights, &ExcelExportPrefs::autoFitColumns, &ExcelExportPrefs::freezePanes,
          &ExcelExportPrefs::showGridlines, &ExcelExportPrefs::repeatRowLabels, &ExcelExportPrefs::includeGuideSheet,
          &ExcelExportPrefs::keepBackupSheet})
        prefs->*word = 1;
    return prefs;
}

// False also when the user has no record yet, so callers fill the prefs with defaults beforehand.
bool LoadExcelExportPrefs(ExcelExportPrefs* prefs)
{
    CompressedRecordBuffer buffer(prefs, PrefsInfo(), 0);
    return DBRecord(kPrefsFile, kPrefsRecordType, GetCurrentUserID()).Read(buffer) == kDBRecordFound;
}

bool SaveExcelExportPrefs(ExcelExportPrefs* prefs)
{
    CompressedRecordBuffer buffer(prefs, PrefsInfo(), 0);
    return DBRecord(kPrefsFile, kPrefsRecordType, GetCurrentUserID()).Write(buffer) == kDBRecordFound;
}

// Builds the options from nothing: whatever the record held before is wiped, and null prefs give
// an all-zero record.
ExcelExportOptions* MakeExcelExportOptions(ExcelExportOptions* options, const ExcelExportPrefs* prefs)
{
    std::memset(options, 0, sizeof(*options));
    if (!prefs)
        return options;
    // The path counts only when an existing file is the target. For a new worksheet in a new
    // workbook it stays empty, and ExportExcelReport then looks for no open copy to close.
    const bool pathApplies = prefs->mode == kExcelExportReplaceWorksheet ||
                             prefs->mode == kExcelExportUpdateWorksheet ||
                             (prefs->mode == kExcelExportNewWorksheet && prefs->existingWorkbook == 1);
    // Copying one byte less than the field holds leaves the last zero from the memset in place, so
    // the path is terminated even if the stored one fills its field.
    if (pathApplies)
        std::memcpy(options->path, prefs->path, sizeof(options->path) - 1);
    // Only the lowest bit of a word decides its flag. For sheetPickIndex that means an index of 3
    // sets the flag and an index of 2 doesn't.
    for (const FlagSource& source : kFlagSources)
        if ((prefs->*source.word & 1) != 0)
            options->flags |= source.flag;
    if (prefs->existingWorksheet != 0)
        std::memcpy(options->worksheetName, prefs->worksheetName, sizeof(options->worksheetName) - 1);
    options->mode = static_cast<ExcelExportMode>(prefs->mode);
    return options;
}

} // namespace ReportDraw

// The caller owns the returned record. Null means that the user cancelled the dialog or that
// memory ran out, and in both cases nothing is saved.
ExcelExportOptions* RunSendReportToExcelDialog(bool interactive, LONG kind, LONG mode, SHORT reportId)
{
    ExcelExportPrefs prefs;
    ReportDraw::InitExcelExportPrefs(&prefs);
    ReportDraw::LoadExcelExportPrefs(&prefs);
    // A list of transactions is exported without these three; the user's stored choices stay as they are.
    const std::int16_t spacing = prefs.spaceBetweenColumns, heights = prefs.keepRowHeights, outline = prefs.autoOutline;
    prefs.kind = kind;
    // The stored mode survives only when the caller passes kExcelExportKeepStoredMode; any other
    // value replaces it before the dialog opens.
    if (mode != kExcelExportKeepStoredMode)
        prefs.mode = static_cast<std::uint32_t>(mode);
    if (kind == kTransactionListKind)
        prefs.spaceBetweenColumns = prefs.keepRowHeights = prefs.autoOutline = 0;
    // The record is handed to the host, which only passes it on: a record that can't be made is no export.
    std::unique_ptr<ExcelExportOptions> options(new (std::nothrow) ExcelExportOptions());
    if (!options)
        return nullptr;
    if (interactive)
    {
        if (!ReportDraw::RunSendReportToExcelDialogOn(prefs, reportId))
            return nullptr;
        // The options are made while the three settings are still off for a transaction list;
        // putting the stored values back first would bring them into this export.
        ReportDraw::MakeExcelExportOptions(options.get(), &prefs);
        if (kind == kTransactionListKind)
        {
            // Put back before saving, or one export of a transaction list would switch these three
            // off for the user's other reports.
            prefs.spaceBetweenColumns = spacing;
            prefs.keepRowHeights = heights;
            prefs.autoOutline = outline;
        }
        ReportDraw::SaveExcelExportPrefs(&prefs);
        ReportDraw::RememberLastWorkbook(prefs, reportId);
        return options.release();
    }
    // Without a dialog nobody can confirm a target sheet, so the mode is always a new worksheet,
    // whatever the caller passed. These changes stay in the local prefs and are not saved.
    prefs.mode = kExcelExportNewWorksheet;
    ReportDraw::MakeExcelExportOptions(options.get(), &prefs);
    // Cleared after the flags are built, as MakeExcelExportOptions sets them again from the stored
    // words.
    options->flags &= ~(kExcelExistingWorksheet | kExcelIncludeGuideSheet);
    return options.release();
}

LONG GetExcelExportMode(ExcelExportOptions* options)
{
    return options ? static_cast<LONG>(options->mode) : 0;
}

// Without options the guide sheet counts as included.
unsigned char IsExportGuideSheetIncluded(ExcelExportOptions* options)
{
    return !options || (options->flags & kExcelIncludeGuideSheet) != 0;
}

// Goes through the records of all users, not just the current one. True when at least one record
// was written back, false when the data needs no upgrade.
bool UpgradeExcelExportPrefs(SHORT dataVersion)
{
    if (dataVersion >= kFirstDataVersionWithModes)
        return false;
    ExcelExportPrefs prefs;
    ReportDraw::InitExcelExportPrefs(&prefs);
    CompressedRecordBuffer buffer(&prefs, PrefsInfo(), 0);
    DBKey key(kPrefsFile, kPrefsRecordType);
    bool written = false;
    for (std::int32_t found = key.First(buffer); found == kDBRecordFound; found = key.Next(buffer))
    {
        // The older yes-or-no word becomes a mode: nonzero turns into replacing a worksheet, zero
        // into adding a new one.
        prefs.mode = prefs.legacyExistingWorksheet != 0 ? kExcelExportReplaceWorksheet : kExcelExportNewWorksheet;
        prefs.includeGuideSheet = 1;
        // The |= evaluates its right side each time, so later records are written even after one
        // has succeeded; a short-circuiting || with written first would skip them.
        written |= DBRecord(kPrefsFile, kPrefsRecordType, key.GetRecNum()).Write(buffer) == kDBRecordFound;
        // Back to defaults before the next record is read, so that nothing of this user's choices
        // carries over into it.
        ReportDraw::InitExcelExportPrefs(&prefs);
    }
    return written;
}
