// The sheet's finishing touches (widths, frozen titles, gridlines, print titles) and the end of an export: save
// and show.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/page_setup.h"
#include "include/platform/excel/window.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/hresult.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

void CReportDrawExcel::AutoFitAndFinish()
{
    if (!m_worksheet)
        return;
    const int32_t lastColumn = std::max<int32_t>(SheetColumnOf(m_dataColumns), 1);
    const std::string columns = ReportDraw::ColumnLetters(1) + ":" + ReportDraw::ColumnLetters(lastColumn);
    if (Flag(kExcelAutoFitColumns))
        m_worksheet.Range(columns).Columns().AutoFit();
    for (const std::string& range : m_boldItalicRanges)
        m_worksheet.Range(range).Font().SetFontStyle("Bold Italic");
    m_boldItalicRanges.clear();
    WritePageHeader();
    if (Flag(kExcelRepeatRowLabels) && m_firstDataRow > 1)
        m_worksheet.PageSetup().SetPrintTitleRows("$1:$" + std::to_string(m_firstDataRow - 1));
    if (!m_application)
        return;
    const Xl::Window window = m_application.ActiveWindow();
    window.SetDisplayGridlines(Flag(kExcelShowGridlines));
    if (Flag(kExcelFreezePanes) && m_firstDataRow > 1)
    {
        window.SetSplitRow(m_firstDataRow - 1);
        window.SetSplitColumn(m_firstDataColumn - 1);
        window.SetFreezePanes(true);
    }
}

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
        if (close)
            m_workbook.Close(false);
        if (m_application)
            m_application.SetVisible(true);
        return true;
    }
    catch (const _com_error& error)
    {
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
