// The sheet laid out like the printed report: row-title columns that indented titles run across, the header centred
// over them, fitted data columns, frozen titles, a filter, the grand total and the underlines the engine asks for.

#include "include/platform/com/com_error.h"
#include "include/platform/com/variant_t.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/window.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{

/// The row-title width when none can be measured, in characters.
constexpr double kDefaultRowTitleWidth = 18;
/// Each indent column's share of the row-title area when the header's width is compared with it, in points.
constexpr double kIndentColumnPoints = 18;
/// The widest that AutoFit may make a data column.
constexpr double kWidestDataColumn = 30;

std::string Columns(int32_t first, int32_t last)
{
    return ReportDraw::ColumnLetters(first) + ":" + ReportDraw::ColumnLetters(last);
}

std::string Rows(int32_t first, int32_t last)
{
    return std::to_string(first) + ":" + std::to_string(last);
}

} // namespace

void CReportDrawExcel::FormatRowTitlesColumn()
{
    if (!m_worksheet)
        return;
    const int32_t f = m_firstDataColumn;
    const bool headerOnSheet = Flag(kExcelHeaderOnScreen) && m_lastHeaderRow >= 1;
    if (f >= 2 && m_widestRowTitle > 0)
        Guarded("Sizing the row titles", [&] {
            if (f == 2)
            {
                // The header's texts stand in column A too; the titles, not the header, decide its width.
                const Xl::Range column = m_worksheet.Range(Columns(1, 1));
                if (headerOnSheet)
                    column.SetColumnWidth(m_widestRowTitle + 1);
                else
                    column.EntireColumn().AutoFit();
                return;
            }
            double widest = 0;
            for (int32_t c = headerOnSheet ? 2 : 1; c <= f - 1; ++c)
            {
                const Xl::Range column = m_worksheet.Range(Columns(c, c));
                column.EntireColumn().AutoFit();
                const double fitted = static_cast<double>(column.ColumnWidth());
                widest = std::max(widest, fitted - kIndentColumnWidth * (f - c - 1));
            }
            if (widest <= 0)
            {
                ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "maxWidth > 0");
                widest = kDefaultRowTitleWidth;
            }
            m_worksheet.Range(Columns(f - 1, f - 1)).SetColumnWidth(widest);
            m_worksheet.Range(Columns(1, f - 2)).SetColumnWidth(kIndentColumnWidth);
        });
    FormatHeaderLayout();
}

void CReportDrawExcel::FormatHeaderLayout()
{
    if (!Flag(kExcelHeaderOnScreen) || !m_worksheet)
        return;
    const int32_t f = m_firstDataColumn;
    // The side group stands over the last data column as the body placed it.
    const bool spacing = std::exchange(m_columnSpacing, true);
    Guarded("Laying out the header", [&] {
        if ((m_headerFlags & kHeaderCentred) && f >= 2)
        {
            // The row-title area in points, as the header's width is measured in its fonts' character widths: the
            // last row-title column and a share for each indent column.
            const int32_t last = f - 1 + UpdateColumnOffset(m_dataColumns);
            const double area = m_worksheet.Range(Columns(last, last)).Width() + kIndentColumnPoints * (f - 2);
            // Centred over the row-title columns only when they are wide enough to hold the header.
            if (area >= m_headerTextWidth)
                for (int32_t line = 1; line <= m_lastHeaderRow; ++line)
                    CenterAcrossSelection(m_worksheet.Range(ReportDraw::RangeText(1, line, f - 1, line)));
        }
        if ((m_headerFlags & kHeaderSideOnSheet) && m_lastHeaderRow >= 1)
        {
            const int32_t last = std::max(LastDataColumn(), 2);
            const Xl::Range side = m_worksheet.Range(ReportDraw::RangeText(last, 1, last, m_lastHeaderRow));
            side.SetHorizontalAlignment(Excel::xlHAlignRight);
            side.SetVerticalAlignment(Excel::xlVAlignBottom);
        }
    });
    m_columnSpacing = spacing;
}

void CReportDrawExcel::SetAutoFitColumns()
{
    if (!m_worksheet || m_dataColumns < 1)
        return;
    Guarded("Fitting the columns", [&] {
        // Run by run of neighbouring columns: in an update, columns of the user's may stand among the report's, and
        // they keep their widths.
        for (LONG c = 1; c <= m_dataColumns;)
        {
            const int32_t first = SheetColumnOf(c);
            int32_t last = first;
            for (++c; c <= m_dataColumns && SheetColumnOf(c) == last + 1; ++c)
                ++last;
            m_worksheet.Range(Columns(first, last)).EntireColumn().AutoFit();
        }
        for (LONG c = 1; c <= m_dataColumns; ++c)
        {
            const int32_t sheetColumn = SheetColumnOf(c);
            const Xl::Range column = m_worksheet.Range(Columns(sheetColumn, sheetColumn));
            if (static_cast<double>(column.ColumnWidth()) > kWidestDataColumn)
                column.SetColumnWidth(kWidestDataColumn);
        }
    });
}

void CReportDrawExcel::SetAutoFilter()
{
    if (!m_worksheet || m_dataColumns < 1 || m_firstDataRow < 2)
        return;
    Guarded("Setting the filter", [&] {
        // An untitled first data column stays out of the filter.
        const int32_t first = SheetColumnOf(m_firstUntitledColumn == m_firstDataColumn ? 2 : 1);
        const int32_t last = LastDataColumn();
        const int32_t lastRow = std::max(m_currentRow, m_firstDataRow);
        if (first > last)
            return;
        // The arrows appear and every row stays visible.
        const Xl::Range filtered = m_worksheet.Range(ReportDraw::RangeText(first, m_firstDataRow - 1, last, lastRow));
        filtered.AutoFilter();
        if (Flag(kExcelSpaceBetweenColumns))
            HideSpacerArrows(filtered, first, last);
    });
}

void CReportDrawExcel::HideSpacerArrows(const Xl::Range& filtered, int32_t firstColumn, int32_t lastColumn)
{
    // A spacer has nothing to filter by. The report's own columns are found by where they stand, so that in an
    // update, whose columns stand where the earlier export left them, only the columns between them lose theirs.
    std::vector<bool> reportColumn(static_cast<std::size_t>(lastColumn - firstColumn + 1), false);
    for (LONG c = 1; c <= m_dataColumns; ++c)
    {
        const int32_t column = SheetColumnOf(c);
        if (column >= firstColumn && column <= lastColumn)
            reportColumn[static_cast<std::size_t>(column - firstColumn)] = true;
    }
    for (std::size_t field = 0; field < reportColumn.size(); ++field)
        if (!reportColumn[field])
            filtered.HideFilterArrow(static_cast<int32_t>(field) + 1);
}

void CReportDrawExcel::FreezeTitlePanes()
{
    if (!Flag(kExcelFreezePanes) || !m_application || m_firstDataRow < 1)
        return;
    try
    {
        const Xl::Window window = m_application.ActiveWindow();
        // In an update the first data column may stand right of its place, behind columns of the user's.
        window.SetSplitColumn(SheetColumnOf(1) - 1);
        window.SetSplitRow(m_firstDataRow - 1);
        window.SetFreezePanes(true);
    }
    catch (const _com_error&)
    {
        // Frozen titles are a convenience; the report is whole without them.
    }
}

void CReportDrawExcel::FormatGrandTotalRow(LONG row)
{
    const int32_t index = SheetIndexOf(row);
    PrepareRowSection(index, kGrandTotalFont);
    m_currentRow = m_firstDataRow + index;
    if (!m_worksheet)
        return;
    const std::string rows = Rows(m_currentRow, m_currentRow);
    Guarded("Heightening the grand total", [&] {
        if (!m_doubleNextRow)
            return;
        const double doubled = 2.0 * std::abs(m_fonts[kGrandTotalFont].font.lfHeight);
        const Xl::Range range = m_worksheet.Range(rows);
        if (doubled > static_cast<double>(range.RowHeight()))
            range.SetRowHeight(doubled);
    });
    m_balanceRow = true;
    Guarded("Formatting the grand total", [&] {
        if (m_worksheet)
            SetFontOf(m_worksheet.Range(rows), kGrandTotalFont);
    });
    m_balanceRow = false;
}

void CReportDrawExcel::UnderlineCurrentCell(int32_t column, int32_t row, int32_t lineStyle, int32_t weight)
{
    if (column < 1 || row < 1)
        return;
    Guarded("Underlining a cell", [&] {
        if (!m_worksheet)
            return;
        const Xl::Border bottom = Cell(column, row).Borders().Item(Excel::xlEdgeBottom);
        bottom.SetLineStyle(lineStyle);
        bottom.SetWeight(weight);
    });
}

void CReportDrawExcel::UnderlineCell(LONG column, LONG row)
{
    UnderlineCurrentCell(SheetColumnOf(column), SheetRowOf(row), Excel::xlContinuous, Excel::xlMedium);
}

void CReportDrawExcel::UnderlineCellDouble(LONG column, LONG row)
{
    UnderlineCurrentCell(SheetColumnOf(column), SheetRowOf(row), Excel::xlDouble, Excel::xlThick);
}

void CReportDrawExcel::UnderlineColumnTitle(LONG column, LONG line)
{
    UnderlineCurrentCell(SheetColumnOf(column), m_firstColumnTitleRow + static_cast<int32_t>(line) - 1,
                         Excel::xlContinuous, Excel::xlThick);
}

void CReportDrawExcel::CenterAcrossSelection(const Xl::Range& range)
{
    range.SetHorizontalAlignment(Excel::xlHAlignCenterAcrossSelection);
    range.SetVerticalAlignment(Excel::xlVAlignBottom);
}
