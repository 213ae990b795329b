// "Advanced Excel Options": the format options taken from the report, the Excel features turned on, and the
// printing options. In update mode the worksheet keeps the formats it has, so the format options are off and locked.

#include "src/reportdraw/export_dialog/export_dialog.h"

#include "include/host/util/ops.h"
#include "src/frame/module_instance.h"
#include "src/reportdraw/export_options.h"

#include <array>
#include <initializer_list>

namespace
{

constexpr SHORT kAdvancedForm = 1810;
constexpr SHORT kAdvancedOptionsForm = 1850;
constexpr LONG kSubFormObject = 81;
// The options are bound as 16-bit words, so BindOptions passes this size after each address.
constexpr LONG kWordSize = sizeof(std::int16_t);

namespace Option
{
constexpr SHORT Fonts = 1811;
constexpr SHORT Spacing = 1813;
constexpr SHORT Colours = 1812;
constexpr SHORT RowHeight = 1814;
constexpr SHORT AutoFit = 1815;
constexpr SHORT Freeze = 1816;
constexpr SHORT Gridlines = 1817;
constexpr SHORT Outline = 1818;
constexpr SHORT Filter = 1819;
constexpr SHORT GuideSheet = 1845;
constexpr SHORT Backup = 1855;
constexpr SHORT PrintedOnly = 1820;
constexpr SHORT PrintedAndScreen = 1821;
constexpr SHORT RepeatLabels = 1822;
constexpr SHORT LedgerhawkHeading = 1851;
constexpr SHORT ExcelHeading = 1852;
constexpr SHORT PrintingHeading = 1853;
} // namespace Option

/// The keep-format words that an update leaves alone.
constexpr std::array<std::int16_t ExcelExportPrefs::*, 4> kKeptFormats = {
    &ExcelExportPrefs::keepFonts, &ExcelExportPrefs::keepColours, &ExcelExportPrefs::keepRowHeights,
    &ExcelExportPrefs::spaceBetweenColumns};

/// One dialog at a time: whether the keep-format words were put aside, and their values.
struct PutAside
{
    // Set only when update mode cleared the words; while it is false, `values` holds nothing to
    // restore.
    bool saved = false;
    std::array<std::int16_t, kKeptFormats.size()> values{};
};
// Carries the words from AdvancedExcelOptionsProc, which clears them in the record, to
// RunAdvancedExcelOptionsDialog, which puts them back after OK.
PutAside gPutAside;

// Ties each control to the address of one word in the record, as groups of kind, ByAddress,
// address and size. The groups are positional, so a new option must go in at the place of its
// control. Both header radios share `headerOnScreen`, which makes them alternatives. The addresses
// point into the caller's record, which must outlive the form.
bool BindOptions(SubFormTag* subForm, ExcelExportPrefs& prefs)
{
    constexpr LONG check = FormBinding::CheckBox;
    constexpr LONG radio = FormBinding::Radio;
    constexpr LONG at = FormBinding::ByAddress;
    return SubFormSetOffsets(subForm, GetModuleInstance(), kAdvancedOptionsForm, 0, check, at, &prefs.keepFonts,
                             kWordSize, check, at, &prefs.spaceBetweenColumns, kWordSize, check, at, &prefs.keepColours,
                             kWordSize, check, at, &prefs.keepRowHeights, kWordSize, check, at, &prefs.autoFitColumns,
                             kWordSize, check, at, &prefs.freezePanes, kWordSize, check, at, &prefs.showGridlines,
                             kWordSize, check, at, &prefs.autoOutline, kWordSize, check, at, &prefs.autoFilter,
                             kWordSize, check, at, &prefs.includeGuideSheet, kWordSize, check, at,
                             &prefs.keepBackupSheet, kWordSize, radio, at, &prefs.headerOnScreen, kWordSize, radio, at,
                             &prefs.headerOnScreen, kWordSize, check, at, &prefs.repeatRowLabels, kWordSize) != FALSE;
}

void Disable(FormMgrTag* manager, std::initializer_list<SHORT> ids)
{
    for (SHORT id : ids)
        FormMgrDisableObj(manager, id);
}

LONGLONG AdvancedExcelOptionsProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT, LONGLONG value1, LONGLONG)
{
    if (event != FormEvent::SubFormMade)
        return 0;
    auto* prefs = static_cast<ExcelExportPrefs*>(FormMgrGetDataHandle(manager));
    if (!Util::Ops::Verify(prefs != nullptr, "FormMgrGetDataHandle (subForm) != NULL"))
        return 0;
    BindOptions(reinterpret_cast<SubFormTag*>(value1), *prefs);
    for (SHORT heading : {Option::LedgerhawkHeading, Option::PrintingHeading, Option::ExcelHeading})
        if (FormObjTag* object = FormMgrGetObjHandle(manager, heading))
            object->Request(FormObjRequest::SetFont, reinterpret_cast<LONGLONG>(GetThemeFontBold()), 0);
    using namespace Option;
    // A comma-separated file has no use for these options: every bound control is locked, but no
    // word is changed, so OK hands back the values that came in.
    if (prefs->mode == kExcelExportCsvFile)
        Disable(manager, {Fonts, Spacing, Colours, RowHeight, AutoFit, Freeze, Gridlines, Outline, Filter, GuideSheet,
                          PrintedOnly, PrintedAndScreen, RepeatLabels, Backup});
    else if (prefs->mode == kExcelExportUpdateWorksheet)
    {
        Disable(manager, {Fonts, Spacing, Colours, RowHeight});
        gPutAside.saved = true;
        // Each word is saved before it is cleared. With keepFonts at 1, values[0] becomes 1 and
        // the record 0, so the locked box shows empty; OK later writes the 1 back.
        for (std::size_t i = 0; i < kKeptFormats.size(); ++i)
        {
            gPutAside.values[i] = prefs->*kKeptFormats[i];
            prefs->*kKeptFormats[i] = 0;
        }
    }
    // The words may have changed since the controls were bound, so the refresh comes last.
    FormMgrRefresh(manager, 1);
    return 0;
}

} // namespace

namespace ReportDraw
{

// The form edits a copy, and the caller's record changes only on OK. Cancel, or a form that could
// not be shown, leaves it as it was and returns false.
bool RunAdvancedExcelOptionsDialog(ExcelExportPrefs& prefs)
{
    gPutAside = PutAside{};
    ExcelExportPrefs copy = prefs;
    // Starting from Cancel means that a form which sets no button counts as not confirmed.
    SHORT pressed = FormButton::Cancel;
    const bool shown = FormWinCreate(GetModuleInstance(), kAdvancedForm, &FormDefaultProc, nullptr, 0, nullptr, 0, 0,
                                     &copy, 1, &pressed, kSubFormObject, &AdvancedExcelOptionsProc, FormBinding::End);
    const bool confirmed = shown && pressed == FormButton::Ok;
    if (confirmed)
    {
        // This must come before the copy is handed over; otherwise the zeros shown in update mode
        // would replace the user's real format choices.
        if (gPutAside.saved)
            for (std::size_t i = 0; i < kKeptFormats.size(); ++i)
                copy.*kKeptFormats[i] = gPutAside.values[i];
        prefs = copy;
    }
    gPutAside = PutAside{};
    return confirmed;
}

} // namespace ReportDraw

// Edits the stored preferences outside an export: initialise, load, run the dialog, then save.
// False means either that the user did not confirm, in which case nothing is saved, or that saving
// failed.
bool EditAdvancedExcelOptions()
{
    ExcelExportPrefs prefs;
    ReportDraw::InitExcelExportPrefs(&prefs);
    ReportDraw::LoadExcelExportPrefs(&prefs);
    if (!ReportDraw::RunAdvancedExcelOptionsDialog(prefs))
        return false;
    return ReportDraw::SaveExcelExportPrefs(&prefs);
}
