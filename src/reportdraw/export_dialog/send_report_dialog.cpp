// The "Send Report to Excel" dialog: the four things to do with a report, the workbook and worksheet they need,
// and the checks before Export. The dialog edits the preferences record of one export.

#include "src/reportdraw/export_dialog/export_dialog.h"

#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/settings/file_manager.h"
#include "include/host/settings/ini_files.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_instance.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

constexpr SHORT kSendReportForm = 1894;
constexpr SHORT kExportChoicesForm = 1840;
constexpr SHORT kHowItWorksForm = 1800;
constexpr SHORT kErrorTable = 1700;
constexpr SHORT kNoWorkbookNamed = 20;
constexpr SHORT kNoWorksheetChosen = 28;
constexpr SHORT kNoWorksheets = 29;
constexpr SHORT kNotAWorkbook = 33;
constexpr SHORT kWhichShouldIChoose = 2194;
constexpr LONG kSubFormObject = 81;
/// A list of transactions: the dialog is titled plainly.
constexpr std::int32_t kTransactionListKind = 1;
constexpr const char* kPlainTitle = "Export";
constexpr const char* kIniSectionPrefix = "REP_XL_";
constexpr std::size_t kCompanyIdChars = 8192;
constexpr DWORD kIniPathChars = 260;
constexpr LONG kBelowGap = 10;
constexpr LONG kBesideGap = 5;
constexpr LONG kHeadingStyle = -3;

/// The objects of the export choices.
namespace Choice
{
constexpr SHORT NewWorksheet = 1806;
constexpr SHORT Update = 1842;
constexpr SHORT Replace = 1802;
constexpr SHORT Csv = 1841;
constexpr SHORT IntoLabel = 1824;
constexpr SHORT IntoPath = 1825;
constexpr SHORT IntoBrowse = 1826;
constexpr SHORT TargetLabel = 1848;
constexpr SHORT TargetPath = 1803;
constexpr SHORT TargetBrowse = 1804;
constexpr SHORT Sheets = 1844;
constexpr SHORT InNewWorkbook = 1801;
constexpr SHORT InExistingWorkbook = 1895;
constexpr SHORT Advanced = 1846;
constexpr SHORT WhichToChoose = 1833;
constexpr SHORT HowItWorks = 1834;
constexpr SHORT Picture = 1836;
constexpr SHORT HowItWorksHeading = 1854;
/// The rows that hold the choices of a new worksheet and those of a worksheet to replace or update.
constexpr SHORT NewWorksheetChoices = 1807;
constexpr SHORT WorksheetChoices = 1808;
} // namespace Choice

/// What the dialog works on: the record, and the workbook path as its two text fields hold it.
struct DialogRecord
{
    // A reference to the caller's record: edits land there at once, even if the user then cancels,
    // so the caller must go by the dialog's result.
    ExcelExportPrefs& prefs;
    // Both edit fields are bound to this text, while the checks and the export read `prefs.path`.
    // SetPath writes the two together, and TakeTypedPath carries typed text over to the record.
    Util::TString<char> path;
    /// The list that the sheet field shows; the form system owns it.
    PickListTag* sheets = nullptr;
};

DialogRecord* RecordOf(FormMgrTag* manager)
{
    auto* record = static_cast<DialogRecord*>(FormMgrGetDataHandle(manager));
    Util::Ops::Verify(record != nullptr, "FormMgrGetDataHandle (subForm) != NULL");
    return record;
}

// Text too long for the record is cut, and the cut text is copied back so that both hold the same
// path. `path` may point into `record.path`, as it does from TakeTypedPath, so it must be read in
// full before that string is assigned.
void SetPath(DialogRecord& record, const char* path)
{
    const std::size_t length = std::min(std::strlen(path), sizeof(record.prefs.path) - 1);
    std::memcpy(record.prefs.path, path, length);
    record.prefs.path[length] = '\0';
    record.path = record.prefs.path;
}

/// The typed path, as the record holds it.
void TakeTypedPath(DialogRecord& record)
{
    // Typing changes only `record.path`; call this before anything reads `prefs.path`, or the
    // check runs on the earlier workbook.
    SetPath(record, record.path.c_str());
}

// The check works on a local copy because it may add an extension. The record takes the completed
// path only on success; on failure the caller decides whether to clear it.
bool IsValidPath(DialogRecord& record)
{
    char path[kExcelPathChars];
    std::memcpy(path, record.prefs.path, sizeof(path));
    if (!ReportDraw::ValidateAndAppendExcelFile(path))
        return false;
    SetPath(record, path);
    return true;
}

// The index and the name belong to one workbook's list, so they are cleared together whenever the
// workbook or the list changes.
void ForgetSheet(ExcelExportPrefs& prefs)
{
    prefs.sheetPickIndex = 0;
    prefs.worksheetName[0] = '\0';
}

void Each(FormMgrTag* manager, std::initializer_list<SHORT> ids, void (*act)(FormMgrTag*, SHORT))
{
    for (SHORT id : ids)
        act(manager, id);
}

// The record and the field must point to the same list, since OnChanged looks up the chosen name
// in `record.sheets` by the index that the field wrote. Once attached, the list is not deleted
// here.
void AttachSheets(FormMgrTag* manager, DialogRecord& record, PickListTag* list)
{
    record.sheets = list;
    FormMgrSetObjPickListHandle(manager, Choice::Sheets, list);
}

/// Moves `object` below `previous` (true) or to its right.
void Place(FormMgrTag* manager, SHORT previous, SHORT object, bool below)
{
    // If either object is absent, nothing moves and the rest of the arrangement goes on.
    FormObjTag* before = FormMgrGetObjHandle(manager, previous);
    FormObjTag* moved = FormMgrGetObjHandle(manager, object);
    if (before == nullptr || moved == nullptr)
        return;
    RECT anchor{}, rect{};
    FormObjGetRect(before, &anchor);
    FormObjGetRect(moved, &rect);
    // The size is kept and only the position changes. With an anchor bottom of 100 and a height of
    // 20, an object below gets top 110 and bottom 130, and keeps its left edge. With an anchor
    // right of 200 and a width of 50, an object beside it gets left 205 and right 255, at the
    // anchor's top.
    const LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (below)
    {
        rect.top = anchor.bottom + kBelowGap;
        rect.bottom = rect.top + height;
    }
    else
    {
        rect.left = anchor.right + kBesideGap;
        rect.right = rect.left + width;
        rect.top = anchor.top;
        rect.bottom = rect.top + height;
    }
    FormObjPosition(moved, &rect);
    FormObjRefresh(moved);
}

// One step of a layout: the object, and whether it goes below or to the right of the object placed
// in the step before.
struct Placement
{
    SHORT object;
    bool below;
};

// Stacks the controls for the current mode, so that the workbook and worksheet fields sit directly
// under the choice they belong to. It only moves objects; UpdateExcelExportModeControls decides
// which are visible, and the two must agree on what each mode shows.
void ArrangeExcelExportModeControls(FormMgrTag* manager, const ExcelExportPrefs& prefs)
{
    using namespace Choice;
    static const std::vector<Placement> kNewWorkbook = {{InNewWorkbook, true}, {InExistingWorkbook, true},
                                                        {Update, true},        {HowItWorks, false},
                                                        {Replace, true},       {Csv, true}};
    static const std::vector<Placement> kExistingWorkbook = {
        {InNewWorkbook, true}, {InExistingWorkbook, true}, {IntoLabel, true}, {IntoPath, true}, {IntoBrowse, false},
        {Update, true},        {HowItWorks, false},        {Replace, true},   {Csv, true}};
    // Here the workbook fields follow Replace, while in the update layout they follow Update;
    // otherwise the two hold the same objects.
    static const std::vector<Placement> kReplace = {{Update, true},      {HowItWorks, false}, {Replace, true},
                                                    {TargetLabel, true}, {TargetPath, true},  {TargetBrowse, false},
                                                    {Sheets, true},      {Csv, true}};
    static const std::vector<Placement> kUpdate = {
        {Update, true},        {HowItWorks, false}, {TargetLabel, true}, {TargetPath, true},
        {TargetBrowse, false}, {Sheets, true},      {Replace, true},     {Csv, true}};
    static const std::vector<Placement> kCsv = {{Update, true}, {HowItWorks, false}, {Replace, true}, {Csv, true}};
    const std::vector<Placement>* sequence = nullptr;
    switch (prefs.mode)
    {
    case kExcelExportNewWorksheet:
        sequence = prefs.existingWorkbook == 1 ? &kExistingWorkbook : &kNewWorkbook;
        break;
    case kExcelExportReplaceWorksheet:
        sequence = &kReplace;
        break;
    case kExcelExportUpdateWorksheet:
        sequence = &kUpdate;
        break;
    case kExcelExportCsvFile:
        sequence = &kCsv;
        break;
    default:
        break;
    }
    if (sequence != nullptr)
    {
        // NewWorksheet is the fixed anchor and is never moved itself.
        SHORT previous = NewWorksheet;
        for (const Placement& step : *sequence)
        {
            // Each object is measured from where the previous one has just been put, so the steps
            // must run from top to bottom. For the comma-separated file, Update goes under
            // NewWorksheet, HowItWorks beside Update, Replace under HowItWorks and Csv under
            // Replace.
            Place(manager, previous, step.object, step.below);
            previous = step.object;
        }
    }
    FormMgrInval(manager);
}

// Brings the record's flags and the form into line with `prefs.mode`. It runs once when the form
// is made and again after each change of a radio button, so every branch must set the full
// visibility of its controls and not count on the mode before.
void UpdateExcelExportModeControls(FormMgrTag* manager, DialogRecord& record)
{
    using namespace Choice;
    ExcelExportPrefs& prefs = record.prefs;
    switch (prefs.mode)
    {
    case kExcelExportNewWorksheet:
        // Both flags follow from the mode: new gives 0 and 0, replace 1 and 0, update 1 and 1. The
        // comma-separated mode leaves them as they were.
        prefs.existingWorksheet = 0;
        prefs.update = 0;
        FormMgrShowObj(manager, NewWorksheetChoices);
        FormMgrHideObj(manager, WorksheetChoices);
        Each(manager, {InExistingWorkbook, InNewWorkbook}, FormMgrShowObj);
        Each(manager, {InExistingWorkbook, InNewWorkbook}, FormMgrEnableObj);
        Each(manager, {TargetLabel, TargetPath, TargetBrowse, Sheets}, FormMgrHideObj);
        ArrangeExcelExportModeControls(manager, prefs);
        // The fields for the target workbook appear only when the new worksheet goes into an
        // existing workbook.
        Each(manager, {IntoLabel, IntoPath, IntoBrowse}, prefs.existingWorkbook == 1 ? FormMgrShowObj : FormMgrHideObj);
        break;
    case kExcelExportReplaceWorksheet:
    case kExcelExportUpdateWorksheet: {
        prefs.existingWorksheet = 1;
        prefs.update = prefs.mode == kExcelExportUpdateWorksheet ? 1 : 0;
        FormMgrHideObj(manager, NewWorksheetChoices);
        FormMgrShowObj(manager, WorksheetChoices);
        Each(manager, {InExistingWorkbook, InNewWorkbook}, FormMgrHideObj);
        Each(manager, {TargetLabel, TargetPath, TargetBrowse, Sheets}, FormMgrShowObj);
        // The sheet field stays locked until a list has been read from a valid workbook further
        // down.
        FormMgrDisableObj(manager, Sheets);
        Each(manager, {IntoLabel, IntoPath, IntoBrowse}, FormMgrHideObj);
        ArrangeExcelExportModeControls(manager, prefs);
        // A path that names no usable workbook is emptied, and the sheet field remains locked.
        if (!IsValidPath(record))
        {
            SetPath(record, "");
            FormMgrRefreshObj(manager, TargetPath);
            break;
        }
        // The sheets are read afresh on each entry, so switching between replace and update also
        // drops the sheet chosen before; its index belonged to the old list.
        if (PickListTag* list = ReportDraw::InitializeSheetPickList(record.prefs.path, true))
        {
            FormMgrEnableObj(manager, Sheets);
            AttachSheets(manager, record, list);
            FormMgrRefreshObj(manager, TargetPath);
            ForgetSheet(prefs);
            FormMgrRefreshObj(manager, Sheets);
        }
        break;
    }
    case kExcelExportCsvFile:
        Each(manager,
             {NewWorksheetChoices, WorksheetChoices, TargetLabel, TargetPath, TargetBrowse, Sheets, IntoLabel, IntoPath,
              IntoBrowse, InNewWorkbook, InExistingWorkbook},
             FormMgrHideObj);
        ArrangeExcelExportModeControls(manager, prefs);
        break;
    default:
        break;
    }
}

bool IsWorksheetMode(const ExcelExportPrefs& prefs)
{
    return prefs.mode == kExcelExportReplaceWorksheet || prefs.mode == kExcelExportUpdateWorksheet;
}

// Serves both Browse buttons; the mode, not the button, decides which field is refreshed and
// whether the sheet list is filled.
void BrowseForExcelWorkbook(FormMgrTag* manager, DialogRecord& record)
{
    using namespace Choice;
    GlueFSSpecTag file{};
    // The dialog starts from the present path. `file` is zeroed and the copy stops one short of
    // its size, so the text stays terminated.
    std::memcpy(file.path, record.prefs.path, std::min(sizeof(file.path) - 1, std::strlen(record.prefs.path)));
    static constexpr char kFilters[] = "Microsoft Excel Files (*.xls,*.xlsx)\0";
    const HWND owner = FormWinGetWindow(FormMgrGetWindow(manager));
    if (!DoFileOpenDlg(GetModuleInstance(), owner, "Open Microsoft Excel File", kFilters, "xls;*.xlsx", &file, 0,
                       "HAP_NO_HAP_ID"))
        return;
    // The chosen path goes into the record before its sheets are read; the failure branch below
    // has to clear it again if it is not valid.
    SetPath(record, file.path);
    const bool worksheetMode = IsWorksheetMode(record.prefs);
    if (PickListTag* list = ReportDraw::InitializeSheetPickList(record.prefs.path, true))
    {
        // With no worksheet to pick, the list only proved that the workbook has sheets. No field
        // takes it over, so it must be deleted here.
        if (!worksheetMode)
        {
            PickListDelete(list);
            FormMgrRefreshObj(manager, IntoPath);
            ForgetSheet(record.prefs);
            return;
        }
        FormMgrEnableObj(manager, Sheets);
        AttachSheets(manager, record, list);
        FormMgrRefreshObj(manager, TargetPath);
        ForgetSheet(record.prefs);
        FormMgrRefreshObj(manager, Sheets);
        return;
    }
    // Reached when the workbook offered no sheets. The path is emptied only if it also fails the
    // file check; a valid workbook without sheets to offer stays in the field.
    const SHORT field = worksheetMode ? TargetPath : IntoPath;
    FormMgrUndoObj(manager, field);
    if (!IsValidPath(record))
    {
        SetPath(record, "");
        if (worksheetMode)
            FormMgrDisableObj(manager, Sheets);
    }
    FormMgrRefreshObj(manager, field);
    if (worksheetMode)
        FormMgrRefreshObj(manager, Sheets);
}

/// Event 11 of the target field: a path that names no workbook, or one without sheets, is refused as typed.
LONGLONG CheckTypedTarget(FormMgrTag* manager, DialogRecord& record, bool report, const char* text)
{
    // In the other modes this field is hidden, so its text is accepted unchecked.
    if (!IsWorksheetMode(record.prefs))
        return 0;
    // An empty field, or a path that ends in a separator, is let through with the sheet list
    // locked, so the user may leave the field unfinished. CheckExport still refuses an unusable
    // path.
    if (text == nullptr || std::filesystem::path(text).filename().empty())
    {
        FormMgrDisableObj(manager, Choice::Sheets);
        FormMgrRefreshObj(manager, Choice::Sheets);
        return 0;
    }
    char path[kExcelPathChars] = {};
    // The length is tested before copying. A path that is too long counts as invalid instead of
    // being cut, since the cut text could name another file.
    const bool fits = std::strlen(text) < sizeof(path);
    if (fits)
        std::memcpy(path, text, std::strlen(text) + 1);
    if (!fits || !ReportDraw::ValidateAndAppendExcelFile(path))
    {
        // With `report` false the same checks run quietly: no warning, no refusal and the path
        // left alone.
        if (!report)
            return 0;
        FormMgrWarnMsg(manager, Choice::TargetPath, GetModuleInstance(), kErrorTable, kNotAWorkbook);
        SetPath(record, "");
        return E_FAIL;
    }
    // The list is built from the local copy; the record's own path is not changed here, and takes
    // the typed text when the Changed event arrives.
    if (PickListTag* list = ReportDraw::InitializeSheetPickList(path, true))
    {
        FormMgrEnableObj(manager, Choice::Sheets);
        AttachSheets(manager, record, list);
        return 0;
    }
    if (!report)
        return 0;
    FormMgrWarnMsg(manager, Choice::TargetPath, GetModuleInstance(), kErrorTable, kNoWorksheets);
    return E_FAIL;
}

/// Event 47 of the sheet list: the sheets are read when it first opens.
LONGLONG FillSheetsOnOpening(FormMgrTag* manager, DialogRecord& record)
{
    // More than one item means that sheets are already loaded. The list made with the form holds
    // just the prompt, so the first opening goes on to read the workbook.
    if (record.sheets != nullptr && PickListGetItemCount(record.sheets) > 1)
        return 0;
    if (!IsWorksheetMode(record.prefs))
        return 0;
    // The sheets must come from the workbook now in the field, which may not have reached the
    // record yet.
    TakeTypedPath(record);
    if (PickListTag* list = ReportDraw::InitializeSheetPickList(record.prefs.path, true))
    {
        AttachSheets(manager, record, list);
        return 0;
    }
    FormMgrWarnMsg(manager, Choice::TargetPath, GetModuleInstance(), kErrorTable, kNoWorksheets);
    return E_FAIL;
}

LONGLONG HowItWorksFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT, LONGLONG, LONGLONG)
{
    if (event == FormEvent::Made)
        if (FormObjTag* heading = FormWinGetObjHandle(window, Choice::HowItWorksHeading))
            heading->Request(FormObjRequest::SetFont, reinterpret_cast<LONGLONG>(GetThemeFontBold()), 0);
    return 0;
}

LONGLONG OnClicked(FormMgrTag* manager, DialogRecord& record, SHORT id)
{
    switch (id)
    {
    case Choice::TargetBrowse:
    case Choice::IntoBrowse:
        BrowseForExcelWorkbook(manager, record);
        break;
    case Choice::WhichToChoose:
        OneTimeMessage(GetModuleInstance(), kWhichShouldIChoose, nullptr, nullptr, nullptr);
        break;
    case Choice::HowItWorks: {
        SHORT pressed = FormButton::Ok;
        FormWinCreate(GetModuleInstance(), kHowItWorksForm, &HowItWorksFormProc, nullptr, 0, nullptr, 0, 0, &record, 1,
                      &pressed);
        break;
    }
    case Choice::Advanced:
        // The advanced dialog copies the whole record and writes all of it back on OK, so the
        // typed path goes in first. Its result is not needed: Cancel leaves the record unchanged.
        TakeTypedPath(record);
        ReportDraw::RunAdvancedExcelOptionsDialog(record.prefs);
        break;
    default:
        break;
    }
    return 0;
}

// The controls write to the record through their bound addresses, so no value is passed in; this
// brings the path, the sheet and the layout into line with what was written.
void OnChanged(FormMgrTag* manager, DialogRecord& record, SHORT id)
{
    using namespace Choice;
    switch (id)
    {
    case InNewWorkbook:
    case Replace:
    case NewWorksheet:
    case Csv:
    case Update:
    case InExistingWorkbook:
        // The typed path is taken first because the worksheet modes check `prefs.path` at once and
        // clear it if it is not valid.
        TakeTypedPath(record);
        UpdateExcelExportModeControls(manager, record);
        break;
    // Another workbook makes the chosen sheet meaningless, so it is forgotten and the sheet field
    // redrawn. IntoPath does the same without the redraw, as the sheet field is hidden in its
    // mode.
    case TargetPath:
        TakeTypedPath(record);
        ForgetSheet(record.prefs);
        FormMgrRefreshObj(manager, Sheets);
        break;
    case IntoPath:
        TakeTypedPath(record);
        ForgetSheet(record.prefs);
        break;
    case Sheets: {
        // The buffer starts zeroed, so without a list the stored name becomes empty and
        // CheckExport refuses it.
        char name[kExcelSheetNameChars] = {};
        if (record.sheets != nullptr)
            PickListGetNthItemText(record.sheets, record.prefs.sheetPickIndex, name, sizeof(name));
        std::memcpy(record.prefs.worksheetName, name, sizeof(name));
        break;
    }
    default:
        break;
    }
}

// The groups are positional, as the notes between them show, and must follow the order of the
// form's objects. The four mode radios share `prefs.mode`, the two workbook radios share
// `existingWorkbook`, and both edit fields share `record.path`, so a path typed for one mode is
// still there in another.
bool BindChoices(SubFormTag* subForm, DialogRecord& record)
{
    ExcelExportPrefs& prefs = record.prefs;
    const LONG heading = static_cast<LONG>(GetThemeColor(0, kHeadingStyle));
    constexpr LONG at = FormBinding::ByAddress;
    constexpr LONG modeSize = sizeof(prefs.mode);
    constexpr LONG wordSize = sizeof(prefs.existingWorkbook);
    return SubFormSetOffsets(
               subForm, GetModuleInstance(), kExportChoicesForm, 0,
               // 1847, the heading band
               FormBinding::FrameColour, heading, FormBinding::FillColour, heading, FormBinding::End,
               // 1806, 1801, 1895: a new worksheet, in a new or an existing workbook
               FormBinding::Radio, at, &prefs.mode, modeSize, FormBinding::Radio, at, &prefs.existingWorkbook, wordSize,
               FormBinding::Radio, at, &prefs.existingWorkbook, wordSize,
               // 1825, the workbook to add the worksheet to
               FormBinding::Edit, at, &record.path,
               // 1842 and 1802: update or replace a worksheet
               FormBinding::Radio, at, &prefs.mode, modeSize, FormBinding::Radio, at, &prefs.mode, modeSize,
               // 1803 and 1844: its workbook and the worksheet
               FormBinding::Edit, at, &record.path, FormBinding::PickListAt, at, &prefs.sheetPickIndex, wordSize,
               // 1841, the comma-separated file
               FormBinding::Radio, at, &prefs.mode, modeSize) != FALSE;
}

// Receives the events of the choices and hands each to its function. The result matters for
// Changing and Dropping, where a failure code refuses the typed path or the opening of the list.
LONGLONG ExcelExportSubformProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT id, LONGLONG value1,
                                LONGLONG value2)
{
    DialogRecord* record = RecordOf(manager);
    if (record == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::SubFormMade: {
        if (!BindChoices(reinterpret_cast<SubFormTag*>(value1), *record))
            return 1;
        // Only the prompt is loaded here, without opening a workbook. The sheets follow in
        // UpdateExcelExportModeControls if the record starts in a worksheet mode, or else when the
        // list is first opened.
        AttachSheets(manager, *record, ReportDraw::InitializeSheetPickList(record->prefs.path, false));
        const int excel = ExcelHelper::IsExcelVersionOKEx();
        // Only a failure to start Excel gets a message here; any other failed check just limits
        // the choices below.
        if (excel == ExcelVersionCheck::kCannotStart)
            MSIntgError(OfficeMessage::kNotEnoughMemory);
        if (excel != ExcelVersionCheck::kPasses)
        {
            // Without a usable Excel only the comma-separated file can be made.
            record->prefs.mode = kExcelExportCsvFile;
            Each(manager,
                 {Choice::NewWorksheet, Choice::Replace, Choice::Update, Choice::InNewWorkbook,
                  Choice::InExistingWorkbook},
                 FormMgrDisableObj);
        }
        FormMgrHideObj(manager, Choice::Picture);
        // This must come after the Excel check, which may have changed the mode that the layout is
        // built from.
        UpdateExcelExportModeControls(manager, *record);
        FormMgrRefresh(manager, 1);
        return 0;
    }
    case FormEvent::Changing:
        // Only the target field is checked on this event, because its sheets have to be listed;
        // IntoPath waits for CheckExport.
        if (id == Choice::TargetPath)
            return CheckTypedTarget(manager, *record, value1 != 0, reinterpret_cast<const char*>(value2));
        return 0;
    case FormEvent::Clicked:
        return OnClicked(manager, *record, id);
    case FormEvent::Changed:
        OnChanged(manager, *record, id);
        return 0;
    case FormEvent::Dropping:
        return id == Choice::Sheets ? FillSheetsOnOpening(manager, *record) : 0;
    default:
        return 0;
    }
}

/// The checks of Export; 0 accepts.
LONGLONG CheckExport(FormWinTag* window, DialogRecord& record)
{
    ExcelExportPrefs& prefs = record.prefs;
    // Export may be pressed while the latest text is only in the field, so it is taken before any
    // test.
    TakeTypedPath(record);
    // Warns at the object concerned and returns the non-zero value that refuses the export.
    const auto refuse = [&](SHORT object, SHORT message) -> LONGLONG {
        FormWinWarnMsg(window, object, GetModuleInstance(), kErrorTable, message);
        return 1;
    };
    if (prefs.mode == kExcelExportNewWorksheet && prefs.existingWorkbook == 1)
    {
        // An empty path is tested ahead of validity so that the user is told that no workbook is
        // named, not that the file is no workbook.
        if (prefs.path[0] == '\0')
            return refuse(Choice::IntoPath, kNoWorkbookNamed);
        if (!IsValidPath(record))
            return refuse(Choice::IntoPath, kNotAWorkbook);
        // A worksheet will be added, so a sheet chosen earlier in another mode must not go along
        // with the export.
        ForgetSheet(prefs);
        return 0;
    }
    // A new workbook and a comma-separated file need neither a workbook path nor a sheet from this
    // dialog.
    if (!IsWorksheetMode(prefs))
        return 0;
    if (prefs.path[0] == '\0')
        return refuse(Choice::TargetPath, kNoWorkbookNamed);
    // Besides checking, this completes the path: a name typed without an extension leaves the
    // dialog with one.
    if (!IsValidPath(record))
        return refuse(Choice::TargetPath, kNotAWorkbook);
    // Both are needed: picking item 0 stores the prompt "Select a sheet" as the name, which is not
    // empty, and only the index shows that no sheet was chosen.
    if (prefs.worksheetName[0] == '\0' || prefs.sheetPickIndex == 0)
        return refuse(Choice::Sheets, kNoWorksheetChosen);
    return 0;
}

// Handles the outer window: the title and position when it is shown, and the checks when OK is
// clicked. Other events pass through with 0.
LONGLONG ExcelExportFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT id, LONGLONG, LONGLONG)
{
    auto* record = static_cast<DialogRecord*>(FormWinGetRefCon(window));
    if (record == nullptr)
        return 0;
    if (event == FormEvent::Showing)
    {
        FormWinCenterWindow(window);
        if (record->prefs.kind == kTransactionListKind)
            FormWinSetTitle(window, kPlainTitle);
        return 0;
    }
    if (event == FormEvent::Clicked && id == FormButton::Ok)
        return CheckExport(window, *record);
    return 0;
}

/// The ini section of the open company: "REP_XL_" and the company's identity.
std::string LastWorkbookSection()
{
    std::string section = kIniSectionPrefix;
    // With no company file open, the section is the bare prefix.
    if (const DBMgr::DBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
    {
        // The buffer starts zeroed, so if GetInfo writes nothing, nothing is added to the prefix.
        std::vector<char> identity(kCompanyIdChars);
        file->GetInfo(DBMgr::DBFileMgr::kCompanyIdentity, identity.data(), identity.size());
        section += identity.data();
    }
    return section;
}

} // namespace

namespace ReportDraw
{

bool RunSendReportToExcelDialogOn(ExcelExportPrefs& prefs, SHORT reportId)
{
    const std::string key = std::to_string(reportId);
    const std::string section = LastWorkbookSection();
    std::array<char, kExcelPathChars> last{};
    _UtilGetPrivateProfileString(section.c_str(), key.c_str(), "", last.data(), kIniPathChars, GetLHUserIniFileName());
    // The remembered workbook replaces the record's path only if it can still be opened; a deleted
    // or moved one is ignored and the record keeps its own. The cast gives the array the reference
    // type that the check takes, with the same size.
    if (last[0] != '\0' && ValidateAndAppendExcelFile(*reinterpret_cast<char(*)[kExcelPathChars]>(last.data())))
        std::memcpy(prefs.path, last.data(), sizeof(prefs.path));
    // Built after the remembered path is in place, because `record.path` starts as a copy of
    // `prefs.path`. It must live until the form closes, as the controls are bound to its members.
    DialogRecord record{prefs, prefs.path};
    SHORT pressed = FormButton::Cancel;
    if (!FormWinCreate(GetModuleInstance(), kSendReportForm, &ExcelExportFormProc, nullptr, 0, nullptr, 0, 0, &record,
                       1, &pressed, kSubFormObject, &ExcelExportSubformProc, FormBinding::End))
        return false;
    return pressed == FormButton::Ok;
}

// Writes under the same section and key that RunSendReportToExcelDialogOn reads: report 12 of a
// company is stored as key "12". The dialog does not call this itself, so the caller chooses when
// a workbook counts as used.
void RememberLastWorkbook(const ExcelExportPrefs& prefs, SHORT reportId)
{
    // An export without a workbook path keeps the entry remembered earlier.
    if (prefs.path[0] == '\0')
        return;
    _UtilWritePrivateProfileString(LastWorkbookSection().c_str(), std::to_string(reportId).c_str(), prefs.path,
                                   GetLHUserIniFileName());
}

} // namespace ReportDraw
