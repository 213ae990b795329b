// The row ranges of a report and the rows within them: which report rows go on the current sheet, and where.

#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>

void CReportDrawExcel::SetRowRangeLimit(int ranges)
{
    m_rangesToFinish = ranges;
    if (ranges > 1)
        m_severalRanges = true;
}

void CReportDrawExcel::SetNextRowRange()
{
    if (m_firstRangeNotStarted)
    {
        m_firstRangeNotStarted = false;
        m_firstReportRowOfRange = 0;
        return;
    }
    m_firstReportRowOfRange = m_lastRow + 1;
}

void CReportDrawExcel::GetRowRange(LONG, LONG, LONG rowCount, LONG* firstRow)
{
    if (firstRow)
        *firstRow = m_firstReportRowOfRange;
    m_lastRow = std::min<LONG>(m_firstReportRowOfRange + (m_lastUsableRow - m_firstDataRow), rowCount - 1);
}

void CReportDrawExcel::GetColumnRange(LONG, LONG first, LONG last)
{
    m_firstColumn = 0;
    m_lastColumn = last < 1 ? first : last;
}

int32_t CReportDrawExcel::SheetRowOf(LONG reportRow) const
{
    const int32_t perSheet = RowsPerSheet();
    return m_firstDataRow + (perSheet > 0 ? reportRow % perSheet : reportRow);
}

unsigned char CReportDrawExcel::PrepareSummaryRow(LONG row, SHORT)
{
    m_currentRow = SheetRowOf(row);
    m_rowHasPercent = false;
    return 1;
}

void CReportDrawExcel::PrepareTransLineRow(LONG row, LONG, SHORT font)
{
    PrepareSummaryRow(row, font);
}

void CReportDrawExcel::PrepareBegBalTransRow(LONG row)
{
    PrepareSummaryRow(row, 1);
}

void CReportDrawExcel::PrepareEndBalTransRow(LONG row, SHORT font)
{
    PrepareSummaryRow(row, font);
}

unsigned char CReportDrawExcel::PrepareTransRow(LONG row, LONG, SHORT font)
{
    return PrepareSummaryRow(row, font);
}

unsigned char CReportDrawExcel::AfterSummaryRow(LONG row, unsigned char)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
    m_rowHasPercent = false;
    return !m_failed && ProgressGoesOn() ? 1 : 0;
}

unsigned char CReportDrawExcel::AfterTxRow(LONG row, LONG)
{
    AfterSummaryRow(row, 0);
    if (m_closeRequested)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Detail, "Company File Close Requested between Excel Export.");
        m_closeRequested = false;
        return 0;
    }
    return !m_failed && !m_cancelled ? 1 : 0;
}
