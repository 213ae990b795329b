// The sheet's finishing touches (widths, frozen titles, gridlines, print titles) and the end of an export: save
// and show.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/page_setup.h"
#include "include/platform/excel/window.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/hresult.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

void CReportDrawExcel::FinishSheet(int32_t lastRow)
{
    if (!m_worksheet)
        return;
    // At least column 1, so that the outline range below names a real column even when there are
    // no data columns.
    const int32_t lastColumn = std::max(LastDataColumn(), 1);
    FormatRowTitlesColumn();
    // Zero means that there is no such column; without the first test two zeros would count as a
    // match.
    if (m_firstUntitledColumn > 0 && m_firstUntitledColumn == m_firstDataColumn)
        m_worksheet
            .Range(ReportDraw::ColumnLetters(m_firstUntitledColumn) + ":" +
                   ReportDraw::ColumnLetters(m_firstUntitledColumn))
            .SetColumnWidth(kSpacerWidth);
    FormatColumnFonts();
    if (m_application && !Flag(kExcelShowGridlines))
        m_application.ActiveWindow().SetDisplayGridlines(false);
    // Whole rows are addressed: first row 3 with 2 lines gives "3:4". Without a line the range
    // would run backwards, as "3:2".
    if (m_firstColumnTitleRow >= 1 && m_columnTitleLines >= 1)
        m_worksheet
            .Range(std::to_string(m_firstColumnTitleRow) + ":" +
                   std::to_string(m_firstColumnTitleRow + m_columnTitleLines - 1))
            .SetHorizontalAlignment(Excel::xlHAlignCenter);
    // The title rows are centred as a whole; the two-titles texts stand centred across their groups all the same.
    CentreTwoTitles();
    if (Flag(kExcelAutoFilter))
        SetAutoFilter();
    // Fitted widths depend on the font, so this follows the font changes above.
    if (Flag(kExcelAutoFitColumns))
        SetAutoFitColumns();
    InitPageSetup();
    // The outline is built from the formulas in the rows, and a sheet without data rows would give
    // a reversed range.
    if (Flag(kExcelAutoOutline) && m_lastFormulaWasSum && lastRow >= m_firstDataRow)
        Guarded("Outlining the totals", [&] {
            m_worksheet.Range(ReportDraw::RangeText(1, m_firstDataRow, lastColumn, lastRow)).AutoOutline();
        });
    if (m_application && m_application.WindowState() == Excel::xlMinimized)
        m_application.SetWindowState(Excel::xlNormal);
}

// Saves under the chosen path only a workbook that this export made; any other is saved where it
// already is. Excel is made visible only after the save, and the close if asked for, have
// succeeded.
bool CReportDrawExcel::SaveExcelFile(bool close)
{
    if (!m_workbook || Failed())
        return false;
    try
    {
        if (m_madeWorkbook && m_options && m_options->path[0] != '\0')
            m_workbook.SaveAs(m_options->path);
        else
            m_workbook.Save();
        // False discards changes, which loses nothing as the workbook has just been saved, and
        // keeps Excel from asking.
        if (close)
            m_workbook.Close(false);
        if (m_application)
            m_application.SetVisible(true);
        return true;
    }
    catch (const _com_error& error)
    {
        // The cast makes the code print as a positive number: 0x80004005 appears as 2147500037.
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                                "Saving the workbook failed: " + std::to_string(static_cast<uint32_t>(error.Error())));
        return false;
    }
}

LONG CReportDrawExcel::ShowExcel()
{
    if (!m_application)
        return E_FAIL;
    m_application.SetVisible(true);
    return S_OK;
}
