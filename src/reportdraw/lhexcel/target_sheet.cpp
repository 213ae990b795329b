// The worksheet the drawer writes into: the one it was given, one of the workbook that the options name, or a new
// workbook's; and a further sheet for each row range of a report that outgrows one.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/workbook.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

constexpr const char* kDataPagePrefix = "LH_Data_Page";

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
    if (!m_workbook)
    {
        const bool existing =
            m_options && m_options->path[0] != '\0' && (Flag(kExcelExistingWorkbook) || Flag(kExcelExistingWorksheet));
        const Xl::Workbooks workbooks = m_application.Workbooks();
        m_workbook = existing ? workbooks.Open(m_options->path) : workbooks.Add();
        m_madeWorkbook = !existing;
        if (existing && !Flag(kExcelExistingWorksheet))
            m_worksheet = m_workbook.Worksheets().AddBefore(m_workbook.ActiveSheet());
        else if (existing)
            SetWorksheetName(m_options->worksheetName);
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
            // The data pages stand in front of each other, the last page first.
            m_worksheet = m_workbook.Worksheets().AddBefore(m_worksheet);
            m_worksheet.Activate();
        }
        else
            OpenTargetSheet();
        if (!m_worksheetReady)
            return;
        NameDataSheet(range);
        made = true;
    });
    if (!made && !m_failed)
    {
        // The target can't be opened or written: one message, and nothing more is drawn or saved.
        m_failed = true;
        ShowMessage(kExcelCannotOpenWorkbook, m_options ? m_options->path : "", m_worksheetName);
    }
    if (made)
        PrepareColumns();
    return made ? 1 : 0;
}

void CReportDrawExcel::NameDataSheet(int range)
{
    if (!m_worksheet)
        return;
    const bool newSheet = !m_options || m_options->mode == kExcelExportNewWorksheet;
    if (m_severalRanges && newSheet)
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
