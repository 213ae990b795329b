// The worksheet the drawer writes into: the one it was given, one of the workbook that the options name, or a new
// workbook's; and a further sheet for each row range of a report that outgrows one.

#include "include/host/util/file_redirect.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/workbook.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

constexpr const char* kDataPagePrefix = "LH_Data_Page";
constexpr SHORT kCannotOpenDataFile = 3;
constexpr SHORT kCannotOpenFile = 4;
constexpr SHORT kCannotOpenSheet = 31;
constexpr SHORT kCannotAddSheet = 32;
constexpr SHORT kProtectedTarget = 38;
/// Excel's general failure, as for a protected workbook.
constexpr HRESULT kExcelGeneralFailure = static_cast<HRESULT>(0x800A03EC);

} // namespace

void CReportDrawExcel::SetWorkbook(Xl::Workbook workbook, bool suppliedByCaller)
{
    m_workbook = std::move(workbook);
    m_suppliedWorkbook = suppliedByCaller;
}

void CReportDrawExcel::SetWorksheetName(const std::string& name)
{
    m_worksheetName = name;
    if (!m_workbook || name.empty())
        return;
    try
    {
        m_worksheet = m_workbook.Worksheets().Item(name);
    }
    catch (const _com_error&)
    {
        // A sheet of that name doesn't exist yet; the target sheet gets the name when it is made.
    }
}

void CReportDrawExcel::OpenTargetSheet()
{
    if (m_worksheetReady && m_worksheet)
        return;
    // Excel stays out of sight while the report is drawn; saving or showing the workbook brings it back.
    if (m_application)
        m_application.SetVisible(false);
    if (!m_workbook)
    {
        const bool existing =
            m_options && m_options->path[0] != '\0' && (Flag(kExcelExistingWorkbook) || Flag(kExcelExistingWorksheet));
        const Xl::Workbooks workbooks = m_application.Workbooks();
        // The host may keep the user's file under another name.
        const Util::TString<char> file =
            Util::ReDirectFile::GetRedirectedFileWithSourceInfo(m_options ? m_options->path : "", __FILE__, __LINE__);
        m_workbook = existing ? workbooks.Open(file.c_str()) : AddWorkbookOfOneSheet();
        m_madeWorkbook = !existing;
        if (existing && !Flag(kExcelExistingWorksheet) && !AddSheetToOpenedWorkbook())
            return;
        if (existing && Flag(kExcelExistingWorksheet) && !FetchChosenSheet())
            return;
    }
    if (!m_worksheet)
        m_worksheet = m_workbook.ActiveSheet();
    if (!m_worksheetName.empty() && m_worksheet.Name() != m_worksheetName)
        m_worksheet.SetName(m_worksheetName);
    m_worksheet.Activate();
    if (FAILED(PrepareWorksheet()))
    {
        // The failure has been shown; nothing is drawn or saved.
        m_failed = true;
        CloseOpenedWorkbook();
        return;
    }
    m_worksheetReady = true;
    try
    {
        m_dataIdentifier.Attach(m_report);
    }
    catch (const ReportDraw::CLHDataIdentifierDataCreationException& error)
    {
        // A report without a definition is drawn all the same, only without identities.
        ReportDraw::TraceDrawer(Util::TraceLevel::Note, error.what());
    }
}

unsigned char CReportDrawExcel::CreateAndSetActiveWorksheet(int range)
{
    if (!m_application && !m_workbook)
        return 0;
    bool made = false;
    m_sheetPrepared = false;
    Guarded("Preparing the worksheet", [&] {
        if (range > 1 && m_worksheet)
        {
            // A report replaced on the first data page of an earlier one takes that report's later pages again;
            // other data pages stand in front of each other, the last page first.
            if (!ReuseDataPage(range))
                m_worksheet = m_workbook.Worksheets().AddBefore(m_worksheet);
            m_worksheet.Activate();
        }
        else
        {
            OpenTargetSheet();
            if (m_worksheetReady)
                NoteDataPages();
        }
        if (!m_worksheetReady)
            return;
        NameDataSheet(range);
        made = true;
    });
    if (!made && !m_failed)
    {
        // The target can't be opened or written: one message, and nothing more is drawn or saved.
        m_failed = true;
        if (m_options && m_options->mode == kExcelExportReplaceWorksheet)
            ReportDraw::ShowErrorText(kCannotOpenFile, m_options->path);
        else
            ReportDraw::ShowErrorText(kCannotOpenDataFile);
    }
    if (!made)
        CloseOpenedWorkbook();
    if (made)
        PrepareColumns();
    return made ? 1 : 0;
}

Xl::Workbook CReportDrawExcel::AddWorkbookOfOneSheet()
{
    // The report goes on the one sheet, whatever number of sheets the user's Excel gives a new workbook; the
    // user's number is put back afterwards.
    const int32_t usual = m_application.SheetsInNewWorkbook();
    m_application.SetSheetsInNewWorkbook(1);
    try
    {
        m_application.Workbooks().Add();
    }
    catch (const _com_error&)
    {
        m_application.SetSheetsInNewWorkbook(usual);
        throw;
    }
    m_application.SetSheetsInNewWorkbook(usual);
    return m_application.ActiveWorkbook();
}

bool CReportDrawExcel::AddSheetToOpenedWorkbook()
{
    try
    {
        m_worksheet = m_workbook.Worksheets().AddBefore(m_workbook.ActiveSheet());
        return true;
    }
    catch (const _com_error& error)
    {
        if (ReportDraw::IsExcelGone(error.Error()))
            throw;
        if (error.Error() == kExcelGeneralFailure)
            ReportDraw::ShowErrorText(kProtectedTarget);
        else
            ReportDraw::ShowErrorText(kCannotAddSheet, m_options->path);
    }
    m_failed = true;
    CloseOpenedWorkbook();
    return false;
}

bool CReportDrawExcel::FetchChosenSheet()
{
    // The options name the chosen sheet; without a name there, the one the export was started with.
    const std::string chosen = m_options->worksheetName[0] != '\0' ? m_options->worksheetName : m_worksheetName;
    if (chosen.empty())
    {
        m_worksheet = m_workbook.Worksheets().AddBefore(m_workbook.ActiveSheet());
        return true;
    }
    m_worksheetName = chosen;
    try
    {
        m_worksheet = m_workbook.Worksheets().Item(chosen);
    }
    catch (const _com_error& error)
    {
        if (ReportDraw::IsExcelGone(error.Error()))
            throw;
        m_worksheet = Xl::Worksheet();
    }
    if (m_worksheet)
        return true;
    // No other sheet of the user's is emptied or renamed in the missing one's place.
    ReportDraw::ShowErrorText(kCannotOpenSheet, chosen + " in " + m_options->path);
    m_failed = true;
    CloseOpenedWorkbook();
    return false;
}

void CReportDrawExcel::CloseOpenedWorkbook()
{
    if (!m_workbook || m_suppliedWorkbook)
        return;
    try
    {
        // The workbook stays as it is on disk; nothing of this export is kept in it.
        m_workbook.Close(false);
    }
    catch (const _com_error& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                                "_CBI_: LHEXCEL::Exception occured while closing the Excel Workbook.COM Error - " +
                                    std::string(error.ErrorMessage()));
    }
    m_worksheet = Xl::Worksheet();
    m_workbook = Xl::Workbook();
    m_worksheetReady = false;
}

void CReportDrawExcel::NoteDataPages()
{
    if (Flag(kExcelExistingWorksheet))
    {
        m_chosenSheetIsFirstDataPage = m_worksheet.Name() == std::string(kDataPagePrefix) + "1";
        return;
    }
    const Xl::Sheets sheets = m_workbook.Worksheets();
    const int32_t count = sheets.Count();
    for (int32_t index = 1; count > 1 && index <= count && !m_workbookHasDataPages; ++index)
        m_workbookHasDataPages = sheets.Item(index).Name().find(kDataPagePrefix) != std::string::npos;
}

bool CReportDrawExcel::ReuseDataPage(int range)
{
    if (!m_chosenSheetIsFirstDataPage || !Flag(kExcelExistingWorksheet))
        return false;
    Xl::Worksheet page;
    try
    {
        page = m_workbook.Worksheets().Item(kDataPagePrefix + std::to_string(range));
    }
    catch (const _com_error& error)
    {
        if (ReportDraw::IsExcelGone(error.Error()))
            throw;
        return false;
    }
    if (!page)
        return false;
    page.SetVisible(Excel::xlSheetVisible);
    // The old report's page is emptied, its cell names with it, so that nothing of it is taken for the new one.
    ClearWorksheet(page);
    m_worksheet = page;
    return true;
}

void CReportDrawExcel::NameDataSheet(int range)
{
    if (!m_worksheet)
        return;
    const ExcelExportMode mode = m_options ? m_options->mode : kExcelExportNewWorksheet;
    const bool chosen = Flag(kExcelExistingWorksheet);
    // A report that fits on one sheet keeps the sheet's name; one that spans sheets names them as data pages,
    // unless it replaces a sheet of the user's among pages of another report.
    const bool named = mode == kExcelExportNewWorksheet ||
                       (mode == kExcelExportReplaceWorksheet && !chosen && !m_workbookHasDataPages) ||
                       (mode == kExcelExportReplaceWorksheet && chosen && m_chosenSheetIsFirstDataPage);
    if (m_severalRanges && named)
    {
        try
        {
            m_worksheet.SetName(kDataPagePrefix + std::to_string(range));
        }
        catch (const _com_error& error)
        {
            // The sheet keeps the name it has; formulas refer to it by that name.
            ReportDraw::TraceDrawer(Util::TraceLevel::Warning,
                                    "A data page could not be renamed: " + std::to_string(error.Error()));
        }
    }
    m_dataSheetNames.push_back(m_worksheet.Name());
}
