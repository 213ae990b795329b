// The row ranges of a report and the rows within them: which report rows go on the current sheet, and where.

#include "include/host/forms/progress.h"
#include "include/platform/com/variant_t.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>
#include <string>
#include <vector>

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

int32_t CReportDrawExcel::SheetIndexOf(LONG reportRow) const
{
    const int32_t perSheet = RowsPerSheet();
    return perSheet > 0 ? static_cast<int32_t>(reportRow % perSheet) : static_cast<int32_t>(reportRow);
}

void CReportDrawExcel::PrepareRowSection(int32_t index, int font)
{
    // Rows take their section's font when the report's fonts are kept and its colour when its colours are, so a
    // report sent with its colours only shows them on its rows as well as on its titles.
    if (!Flag(kExcelKeepFonts) && !Flag(kExcelKeepColours))
        return;
    if (m_sectionStart < 0)
    {
        if (font >= 0)
        {
            m_sectionStart = index;
            m_sectionFont = font;
        }
        return;
    }
    if (font == m_sectionFont || !m_worksheet)
        return;
    // The rows of one font are given it at once, when a row of another font comes or the body ends.
    if (index > m_sectionStart)
    {
        const int32_t firstColumn = m_sectionFromColumnOne ? 1 : m_firstDataColumn;
        // When the rows can't be had, their font is skipped rather than given to other cells.
        Guarded("Giving rows their font", [&] {
            for (const std::string& range :
                 SectionRanges(firstColumn, m_firstDataRow + m_sectionStart, m_firstDataRow + index - 1))
                SetFontOf(m_worksheet.Range(range), m_sectionFont);
        });
    }
    m_sectionFromColumnOne = false;
    m_sectionStart = font >= 0 ? index : -1;
    m_sectionFont = font;
}

std::vector<std::string> CReportDrawExcel::SectionRanges(int32_t firstColumn, int32_t firstRow, int32_t lastRow) const
{
    const int32_t lastColumn = std::max(LastDataColumn(), firstColumn);
    if (!SpacesColumns())
        return {ReportDraw::RangeText(firstColumn, firstRow, lastColumn, lastRow)};
    // The spacers between spaced columns stay blank cells: the rows' font goes to the columns that show the rows,
    // in unions short enough for one range text.
    std::vector<std::string> unions(1);
    const auto add = [&](int32_t first, int32_t last) {
        const std::string area = ReportDraw::RangeText(first, firstRow, last, lastRow);
        if (!unions.back().empty() && unions.back().size() + 1 + area.size() > kRangeTextChars)
            unions.emplace_back();
        unions.back() += (unions.back().empty() ? "" : ",") + area;
    };
    add(firstColumn, std::max(firstColumn, m_firstDataColumn));
    for (LONG c = 2; c <= m_dataColumns; ++c)
        add(SheetColumnOf(c), SheetColumnOf(c));
    return unions;
}

void CReportDrawExcel::DoubleRowHeight(int32_t index, SHORT height)
{
    if (m_doubleNextRow)
    {
        m_doubleNextRow = false;
        Guarded("Doubling a row's height", [&] {
            if (!m_worksheet)
                return;
            const Xl::Range row = m_worksheet.Range(std::to_string(m_firstDataRow + index) + ":" +
                                                    std::to_string(m_firstDataRow + index));
            const _variant_t points = row.RowHeight();
            if (points.vt == VT_R8 || points.vt == VT_R4)
                row.SetRowHeight(2 * static_cast<double>(points));
        });
    }
    if (height > m_dataRowHeight)
        m_doubleNextRow = true;
}

unsigned char CReportDrawExcel::PrepareSummaryRow(LONG row, SHORT height)
{
    const int32_t index = SheetIndexOf(row);
    m_currentRow = m_firstDataRow + index;
    if (Flag(kExcelKeepRowHeights))
        DoubleRowHeight(index, height);
    PrepareRowSection(index, kSummaryRowFont);
    return 1;
}

void CReportDrawExcel::PrepareTransLineRow(LONG row, LONG, SHORT font)
{
    const int32_t index = SheetIndexOf(row);
    m_currentRow = m_firstDataRow + index;
    if (!m_hasRowTitleArea)
        m_sectionFromColumnOne = true;
    PrepareRowSection(index, kTransactionLineFont);
    if (font != kNoFont)
        m_lastLineFont = font;
}

void CReportDrawExcel::PrepareBegBalTransRow(LONG row)
{
    const int32_t index = SheetIndexOf(row);
    m_currentRow = m_firstDataRow + index;
    m_balanceRow = true;
    PrepareRowSection(index, kBalanceRowFont);
    m_balanceRow = false;
    if (!m_hasRowTitleArea)
        m_sectionFromColumnOne = true;
}

void CReportDrawExcel::PrepareEndBalTransRow(LONG row, SHORT font)
{
    const int32_t index = SheetIndexOf(row);
    m_currentRow = m_firstDataRow + index;
    m_balanceRow = true;
    PrepareRowSection(index, font == kNoFont ? -1 : font);
    m_balanceRow = false;
    if (!m_hasRowTitleArea)
        m_sectionFromColumnOne = true;
}

unsigned char CReportDrawExcel::PrepareTransRow(LONG row, LONG, SHORT height)
{
    const int32_t index = SheetIndexOf(row);
    m_currentRow = m_firstDataRow + index;
    if (Flag(kExcelKeepRowHeights))
        DoubleRowHeight(index, height);
    if (m_textBlock.IsOpen() && !m_textBlock.Covers(m_currentRow))
        FlushTextBlocks();
    return 1;
}

unsigned char CReportDrawExcel::AfterSummaryRow(LONG row, unsigned char progress)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
    m_rowHasPercent = false;
    if (m_failed || m_cancelled)
        return 0;
    // The bar moves on every second row, as many steps as the working window was opened with.
    if (progress != 0 && row % 2 == 1)
        return ProgressGoesOn() ? 1 : 0;
    return 1;
}

unsigned char CReportDrawExcel::AfterTxRow(LONG row, LONG line)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
    m_rowHasPercent = false;
    if (m_closeRequested)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Detail, "Company File Close Requested between Excel Export.",
                                Util::TraceEvent::Interruption);
        m_closeRequested = false;
        return 0;
    }
    if (m_failed || m_cancelled)
        return 0;
    if (line % 2 == 1)
        return ProgressGoesOn() ? 1 : 0;
    return 1;
}

void CReportDrawExcel::FinishSummaryBody(LONG row)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
    PrepareRowSection(SheetIndexOf(row) + 1, -1);
    FlushRowTitleBlock();
}

void CReportDrawExcel::FinishTransBody(LONG row)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
    PrepareRowSection(SheetIndexOf(row) + 1, -1);
    FlushTextBlocks();
    FlushRowTitleBlock();
}
