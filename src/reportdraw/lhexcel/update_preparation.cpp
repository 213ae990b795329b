// Settling the target worksheet before anything is drawn: a new sheet stays as it is, a replaced one is emptied, and
// one that is updated is copied twice, has its old cell names read by the binders and is shifted to the new layout.

#include "include/host/forms/progress.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/window.h"
#include "include/platform/excel/workbook.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/module_instance.h"
#include "src/reportdraw/lhexcel/custom_properties.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/excel_window_owner.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "src/reportdraw/lhexcel/sheet_qualifier.h"
#include "src/reportdraw/lhexcel/template_sheets.h"
#include "src/reportdraw/lhexcel/update_binders.h"

#include <algorithm>

namespace
{

// Settles the target sheet in one pass that starts at PrepareWorksheet. For an update it goes on
// to PrepareUpdate, which makes the backup copies through PrepareWorkbook, then lets
// ReadExistingNames feed the old cell names to the binders, and only then clears and shifts cells.
// The order matters, because reading deletes names and overwrites cells that the copies must still
// show. The binders live in m_update, which later drawing reaches through InUpdate. A cancel
// travels as a thrown int and ends the preparation with E_FAIL.
constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kReadingFormats = 10;
constexpr LONG kWorkingDelay = 2000;
constexpr SHORT kWorkingMode = 9;
constexpr SHORT kCannotOpenSheet = 31;
constexpr SHORT kCannotAddSheet = 32;
constexpr SHORT kProtectedTarget = 38;
/// Excel's general failure, as for a protected sheet or workbook.
constexpr HRESULT kExcelGeneralFailure = static_cast<HRESULT>(0x800A03EC);
/// Excel allows 31 characters in a sheet name; the backup names keep room for the longer suffix.
constexpr std::size_t kSheetNameLimit = 31;
constexpr const char* kLogSuffix = "_Log";
constexpr const char* kOriginalSuffix = "_Original";
// "_Original" has 9 characters against 4 for "_Log", so a base name may have 31 - 9 = 22.
constexpr std::size_t kBackupBaseLimit = kSheetNameLimit - std::max(std::char_traits<char>::length(kLogSuffix),
                                                                    std::char_traits<char>::length(kOriginalSuffix));
/// The header of three lines goes above the old column titles when it is shown on the sheet.
constexpr int32_t kHeaderRowsOnSheet = 4;
/// The drawer's cancel, which only the finish catches.
constexpr int kCancelled = 1;

// Pairs a custom property stored with the sheet with the option flag that it sets or clears.
struct PreserveOption
{
    const char* variable;
    uint32_t flag;
};

constexpr PreserveOption kPreserveOptions[] = {
    {"LHPRESERVEFONT", kExcelKeepFonts},
    {"LHPRESERVECOLOR", kExcelKeepColours},
    {"LHPRESERVESPACE", kExcelSpaceBetweenColumns},
    {"LHPRESERVEROWHEIGHT", kExcelKeepRowHeights},
};

} // namespace

bool CReportDrawExcel::InUpdate() const
{
    // m_update exists as soon as the preparation starts, but active is set only when both the
    // column and the row binder accept their Reset, so both have to be tested.
    return m_update && m_update->active;
}

int32_t CReportDrawExcel::UpdateColumnOffset(LONG reportColumn) const
{
    // Report columns count from 1 and the binder's from 0, so report column 3 asks for offset 2.
    // Outside an update no column is moved.
    return InUpdate() ? m_update->columns.GetColumnOffset(static_cast<int32_t>(reportColumn) - 1) : 0;
}

// Returns true when the export may go on and false once it is cancelled. With throwOnCancel the
// cancel leaves as an int, which passes the handlers for COM errors and standard exceptions and is
// taken by a handler of its own.
bool CReportDrawExcel::OnUserCancel(bool throwOnCancel)
{
    // Once m_cancelled is set, Percent is not asked again, so a cancel can't be taken back by a
    // later poll.
    if (!m_cancelled && Percent(1, false))
        return true;
    // A cancel here stops the export as one in the working window does.
    m_cancelled = true;
    if (throwOnCancel)
        throw kCancelled;
    return false;
}

void CReportDrawExcel::ClearWorksheet(const Xl::Worksheet& sheet)
{
    if (!sheet)
        return;
    // Row heights and column widths are reset first, while the used range still spans the old
    // cells; it is fetched anew for each call and can shrink once they are cleared.
    sheet.UsedRange().SetUseStandardHeight(true);
    sheet.UsedRange().SetUseStandardWidth(true);
    sheet.UsedRange().Clear();
    sheet.UsedRange().ClearFormats();
    sheet.UsedRange().ClearOutline();
    sheet.UsedRange().ClearNotes();
    sheet.UsedRange().ClearContents();
    // Deleting an item renumbers the rest, so the first one is deleted until none is left. The
    // names below go the same way.
    for (Xl::Shapes shapes = sheet.Shapes(); shapes.Count() != 0;)
        shapes.Item(1).Delete();
    for (Xl::Names names = sheet.Names(); names.Count() != 0;)
        names.Item(1).Delete();
}

// Copies m_worksheet as it stands at the moment of the call, so it has to run before anything is
// cleared or read. A false result leaves copy untouched; a name that Excel refuses raises a COM
// error instead.
bool CReportDrawExcel::CreateSheetCopy(const std::string& name, Xl::Worksheet& copy)
{
    const Excel::_WorkbookPtr workbook = m_workbook.As<Excel::_Workbook>();
    Excel::_WorksheetPtr existing;
    if (ExcelHelper::GetSheetByName(workbook, CString(std::string_view(name)), existing) &&
        !ExcelHelper::DeleteWorksheet(m_application.As<Excel::_Application>(), existing))
        return false;
    Excel::_WorksheetPtr made;
    if (!ExcelHelper::CopySheetToWorkbook(workbook, m_worksheet.As<Excel::_Worksheet>(), made) || !made)
        return false;
    copy = ExcelAutomation::As<Xl::Worksheet>(made);
    copy.SetName(name);
    return true;
}

// Returns S_OK at once for a new sheet. When both flags are set, the update wins and the sheet is
// not emptied here. Failures inside PrepareUpdate have already been reported there and only pass
// through as the result, while COM errors raised around it are reported below.
HRESULT CReportDrawExcel::PrepareWorksheet()
{
    if (!Flag(kExcelExistingWorksheet) && !Flag(kExcelUpdateWorksheet))
        return S_OK;
    HRESULT result = S_OK;
    try
    {
        // The window settings below belong to the sheet that is active in the window, so the
        // target has to be activated first.
        m_worksheet.Activate();
        // No split or frozen pane of an earlier export remains.
        const Xl::Window window = m_application.ActiveWindow();
        if (ExcelAutomation::VersionNumber(m_application.Version()) >= ExcelAutomation::kSelfSelectingVersion)
            window.SetSplit(false);
        window.SetSplitColumn(0);
        window.SetSplitRow(0);
        window.SetFreezePanes(false);
        if (!Flag(kExcelUpdateWorksheet))
            ClearWorksheet(m_worksheet);
        else
            result = PrepareUpdate();
        m_worksheet.Select();
        m_worksheet.Range("A1").Select();
    }
    catch (const _com_error& error)
    {
        const std::string path = m_options ? m_options->path : "";
        if (ReportDraw::IsExcelGone(error.Error()))
        {
            // With Excel gone, both handles are dropped, so that later steps which test them don't
            // call into a server that no longer answers.
            m_worksheet = Xl::Worksheet();
            m_workbook = Xl::Workbook();
            ReportDraw::ShowErrorText(ReportDraw::kExcelGone);
        }
        else if (error.Error() == kExcelGeneralFailure)
            ReportDraw::ShowErrorText(kProtectedTarget);
        else if (Flag(kExcelExistingWorksheet))
            ReportDraw::ShowErrorText(kCannotOpenSheet, m_worksheetName + " in " + path);
        else
            ReportDraw::ShowErrorText(kCannotAddSheet, path);
        return E_FAIL;
    }
    return result;
}

// The steps depend on each other: copy, read the names, take over the stored options, clear,
// insert header rows, match and shift columns, then build the offsets. Exceptions of the kinds
// caught below become E_FAIL here and don't reach PrepareWorksheet.
HRESULT CReportDrawExcel::PrepareUpdate()
{
    HRESULT result = S_OK;
    m_update = std::make_unique<ReportDraw::UpdateBinders>(m_worksheet, [this] { OnUserCancel(true); });
    ReportDraw::UpdateBinders& update = *m_update;
    CloseStartingMessage();
    DoWorking(GetModuleInstance(), kWorkingDelay, kProgressCaptions, kReadingFormats, kWorkingMode);
    try
    {
        update.header.Reset(&update);
        // The row binder is reset only if the column binder succeeds. If either refuses, the old
        // sheet is neither read nor changed here, and InUpdate stays false for the drawing.
        update.active = update.columns.Reset(&update) && update.rows.Reset(&update);
        if (update.active)
        {
            // The copies must be made before the names are read, since ReadExistingNames deletes
            // names and sets the cells of named formulas to 0.
            PrepareWorkbook();
            ReadExistingNames();
            ReportDraw::CLHExcelCustomProperties stored(m_worksheet);
            for (const PreserveOption& option : kPreserveOptions)
            {
                bool value = false;
                // A stored property overrides the option chosen for this export in both
                // directions; one that is missing leaves the flag as it was.
                if (stored.GetCustomPropertyBool(option.variable, value))
                    m_options->flags = value ? m_options->flags | option.flag : m_options->flags & ~option.flag;
            }
            OnUserCancel(true);
            m_worksheet.UsedRange().SetUseStandardHeight(true);
            update.header.ClearHeaderCells();
            int32_t first = -1;
            int32_t last = -1;
            // The row range found here limits the clearing of the data columns below.
            update.rows.GetRange(first, last);
            update.columns.ClearTitleCells();
            update.rows.ClearTitleCells();
            update.columns.ClearColumns(first, last);
            int32_t inserted = 0;
            if (Flag(kExcelHeaderOnScreen))
            {
                const int32_t titleRow = update.columns.GetFirstTitleRow();
                // Moves the titles down to row 4 when they start higher: from row 1, 4 - 1 = 3
                // rows are inserted; from row 3, one. Titles that already start in row 4 or below
                // need none, and inserted stays 0.
                if (titleRow <= kHeaderRowsOnSheet - 1)
                    inserted = kHeaderRowsOnSheet - titleRow;
                update.header.InsertRows(1, inserted);
            }
            ReportDraw::CLHExcelCustomProperties properties(m_worksheet);
            update.columns.MatchColumnCount(m_dataColumns, inserted);
            int32_t oldRowTitleColumns = -1;
            // The property holds the number of row title columns of the last export. If it was 1
            // and the data now starts in column 3, the shift goes from 1 to 2 columns. Without the
            // property nothing is shifted.
            if (properties.GetCustomPropertyLong("LHROWHEADERS", oldRowTitleColumns))
                update.columns.ShiftColumns(1, oldRowTitleColumns, m_firstDataColumn - 1);
            // The offsets are built once the columns have been matched and shifted, as they
            // describe the final layout.
            update.columns.BuildOffsets(m_firstDataColumn);
            // Written only after the old count has been read and used above; the next update takes
            // it as its starting point.
            properties.SetCustomPropertyLong("LHROWHEADERS", m_firstDataColumn - 1);
        }
    }
    catch (int)
    {
        // The user cancelled; nothing more is said.
        result = E_FAIL;
    }
    catch (const _com_error& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                                "Preparing the update failed: " + std::to_string(static_cast<uint32_t>(error.Error())));
        ReportDraw::ShowErrorText(ReportDraw::kUpdateFailed);
        result = E_FAIL;
    }
    catch (const std::exception& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure, std::string("Preparing the update failed: ") + error.what());
        ReportDraw::ShowErrorText(ReportDraw::kUpdateFailed);
        result = E_FAIL;
    }
    // Placed after the handlers, so that the working window also closes after a cancel or an error
    // caught above.
    EndWorking();
    return result;
}

// Makes the copies that preserve the old state and hides Excel for the work that follows. The
// result tells only whether the copy for the user exists; a missing copy does not stop the update.
bool CReportDrawExcel::PrepareWorkbook()
{
    ReportDraw::UpdateBinders& update = *m_update;
    std::string name = m_worksheet.Name();
    ReportDraw::ExcelWindowOwner windowOwner(m_application);
    if (name.size() > kBackupBaseLimit)
        name = ReportDraw::CutSheetName(name, kBackupBaseLimit);
    // The hidden alert sheet of the tips template goes in front of the sheet; a workbook without it is updated
    // all the same.
    if (!CopyAlertSheet())
        ReportDraw::TraceDrawer(Util::TraceLevel::Note, "The alert sheet was not added to the workbook");
    // A copy that can't be made leaves an empty handle, which SettleBackupSheets tests before it
    // touches either sheet.
    if (CreateSheetCopy(name + kLogSuffix, update.logSheet))
        update.logSheet.SetVisible(Excel::xlSheetHidden);
    else
        update.logSheet = Xl::Worksheet();
    if (CreateSheetCopy(name + kOriginalSuffix, update.originalSheet))
        // The copy says at its top that it is only a copy, and that the next update replaces it.
        ReportDraw::WriteOriginalSheetWarning(update.originalSheet);
    else
        update.originalSheet = Xl::Worksheet();
    std::string company;
    // A sheet without a stored company id is emptied, names included, so ReadExistingNames then
    // finds nothing to read. The copies above were made before this and still hold its content.
    if (!ReportDraw::CLHExcelCustomProperties(m_worksheet).GetCustomPropertyString("LHREPORTCOMPANYID", company) ||
        company.empty())
        ClearWorksheet(m_worksheet);
    if (ExcelAutomation::VersionNumber(m_application.Version()) >= ExcelAutomation::kSelfSelectingVersion)
    {
        windowOwner.GiveBack();
        m_workbook.Activate();
        m_worksheet.Select();
    }
    m_application.SetVisible(false);
    OnUserCancel(true);
    return static_cast<bool>(update.originalSheet);
}

// Walks the sheet's names once and hands each one that ParseName recognises to ReadCellName. Names
// that are not recognised stay on the sheet; those that were read are deleted.
bool CReportDrawExcel::ReadExistingNames()
{
    ReportDraw::UpdateBinders& update = *m_update;
    const Xl::Names names = m_worksheet.Names();
    const std::string sheetName = m_worksheet.Name();
    // A repeated id or a name of the report's own cells does not stop the pass: every old name is read, or the
    // update would draw over formulas that were never read.
    const bool result = true;
    m_formulaBinder.Reset();
    for (int32_t i = 1, count = names.Count(); i <= count; ++i)
    {
        const Xl::Name item = names.Item(i);
        // A cancel in the middle of the pass leaves through the exception to PrepareUpdate, with
        // some names already deleted.
        OnUserCancel(true);
        const _variant_t local = item.RefersToLocal();
        std::string reference = local.vt == VT_BSTR ? _bstr_t(local).Narrow() : std::string();
        Excel::NamePtr pointer = item.As<Excel::Name>();
        if (!ExcelHelper::IsNameRefersToRange(pointer))
        {
            reference = ReportDraw::WithoutDeletedReferences(reference, sheetName);
            // Fewer than two characters means that at most the equals sign is left, so the name
            // points at nothing and is deleted.
            if (reference.size() < 2)
            {
                item.Delete();
                // Deleting shifts the later names down by one. With five names and i = 2, the old
                // third becomes the second; i goes back to 1, the loop raises it to 2 again, and
                // count drops to 4. The same holds at the end of the loop.
                --i;
                --count;
                continue;
            }
        }
        int kind = ReportDraw::kNameData + 1;
        int64_t id = -1;
        if (!ReportDraw::ParseName(item.QualifiedName(), kind, id))
            continue;
        if (kind == ReportDraw::kNameFormula || kind == ReportDraw::kNameData)
            reference = ReportDraw::WithoutSheetQualifier(reference, sheetName);
        // A name whose cells can't be reached is kept, and the loop moves on without correcting
        // the index.
        if (!ReadCellName(kind, id, reference))
            continue;
        item.Delete();
        --i;
        --count;
    }
    if (result)
    {
        // Both reads need the whole pass behind them: by now the report's own named formulas have
        // been replaced by 0, so they can't be mistaken for the user's, and the format binder
        // works on the columns and rows that the pass has filled.
        m_formulaBinder.Read();
        update.formats.Read();
    }
    return result;
}

// Sends one old name to the binder for its kind. True means that the name has been dealt with and
// the caller may delete it.
bool CReportDrawExcel::ReadCellName(int kind, int64_t id, const std::string& reference)
{
    ReportDraw::UpdateBinders& update = *m_update;
    // Data names go to the row binder as text and are never turned into a Range, so this kind is
    // handled before the lookup below.
    if (kind == ReportDraw::kNameData)
    {
        update.rows.ParseDataRows(reference);
        return true;
    }
    Xl::Range range;
    try
    {
        range = m_worksheet.Range(ReportDraw::WithoutLeadingEquals(reference));
    }
    catch (const _com_error&)
    {
        // A name that the user pointed elsewhere, or whose cells no longer exist, is left alone.
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "A cell name refers to no cell of the sheet: " + reference);
        return false;
    }
    // Kinds up to kNameTime are header cells. A formula cell is not handed to a binder: its value
    // becomes 0, which removes the report's own formula before m_formulaBinder.Read looks at the
    // sheet.
    if (kind <= ReportDraw::kNameTime)
        update.header.ReadHeaderCell(kind, range, id);
    else if (kind == ReportDraw::kNameColumn)
        update.columns.ReadColumn(range, id);
    else if (kind == ReportDraw::kNameRow)
        update.rows.ReadRow(range, id);
    else if (kind == ReportDraw::kNameFormula)
        range.SetValue2(std::string("0"));
    return true;
}
