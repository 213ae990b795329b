/*
 * Drives a CReportDraw through a whole HandReport: set-up and limits once, then a sheet with
 * header, titles and rows for each range of rows. DrawReport keeps the outer order and hands each
 * row to DrawRow, which passes either plain figures or, for a totals row, a formula description
 * along with the total from HostTotal. The row and column records that the drawer gets by address
 * live in one static store behind RecordsOf. Figures travel as text, so Number and Amount convert
 * them wherever a total is added up.
 */
#include "hand_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ExcelReport
{

namespace
{

// Commas are taken out first because from_chars stops at the first character it can't read:
// "1,234.50" would give 1. Text without a leading number leaves the value at 0.
double Number(std::string text)
{
    std::string digits;
    for (char c : text)
        if (c != ',')
            digits += c;
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The sign comes off before grouping, so that only digits are counted: -1234567.5 becomes
// "1234567", then "1,234,567", and "-1,234,567.50" in the end.
std::string Amount(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string plain = buffer;
    const bool negative = plain[0] == '-';
    if (negative)
        plain.erase(0, 1);
    std::string whole = plain.substr(0, plain.find('.'));
    // Works from the right, so an inserted comma never moves a place still to come; at > 0 keeps a
    // comma from the front of "123".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ",");
    return (negative ? "-" : "") + whole + plain.substr(plain.find('.'));
}

/// The description of a totals cell, kept alive while the engine draws it.
struct Formula
{
    ReportCellFormulaType description;
    // The description and the next links point into this vector. Moving a Formula keeps them
    // valid, but a copy would still point into the original.
    std::vector<FormulaComponentType> components;
};

Formula DescribeTotal(const HandRow& row, LONG column)
{
    Formula formula;
    // Sized once before any address is taken, since growing later would move the components and
    // break the links.
    formula.components.resize(row.totalOf.size());
    for (size_t i = 0; i < row.totalOf.size(); ++i)
    {
        FormulaComponentType& c = formula.components[i];
        c.column = row.vertical ? column : row.totalOf[i];
        c.row = row.totalOf[i];
        c.op = kFormulaSum;
        // A signs list shorter than totalOf is allowed; the rows without an entry add.
        c.signGroup = i < row.signs.size() ? row.signs[i] : 0;
        c.next = i + 1 < row.totalOf.size() ? &formula.components[i + 1] : nullptr;
    }
    formula.description.componentCount = static_cast<std::int32_t>(row.totalOf.size());
    formula.description.first = formula.components.empty() ? nullptr : formula.components.data();
    formula.description.vertical = row.vertical;
    formula.description.horizontal = !row.vertical;
    return formula;
}

/// The records of the rows and columns being drawn, as the engine hands them to the drawer.
struct Records
{
    std::vector<ReportRowRecord> rows;
    std::vector<ReportDataRecord> columns;
};

// The records are rebuilt only when the number of rows or columns changes, so their addresses hold
// through the drawing of one report. They carry positions alone, which is why reports of equal
// size can share them.
Records& RecordsOf(const HandReport& report)
{
    static Records records;
    if (records.rows.size() == report.rows.size() && records.columns.size() == report.columns.size())
        return records;
    records.rows.assign(report.rows.size(), {});
    for (size_t i = 0; i < report.rows.size(); ++i)
        records.rows[i].rowItem = static_cast<std::uint32_t>(i);
    records.columns.assign(report.columns.size(), {});
    // Columns count from 1, whereas row items count from 0.
    for (size_t i = 0; i < report.columns.size(); ++i)
        records.columns[i].columnNumber = static_cast<std::uint16_t>(i + 1);
    return records;
}

void DrawRow(CReportDraw& drawer, const HandReport& report, LONG index)
{
    const HandRow& row = report.rows[static_cast<size_t>(index)];
    Records& records = RecordsOf(report);
    drawer.SetRowData(&records.rows[static_cast<size_t>(index)]);
    drawer.PrepareSummaryRow(index, 2);
    drawer.PutRowTitle(row.title.c_str(), 0, 0, row.level, index);
    for (size_t column = 0; column < report.columns.size(); ++column)
    {
        const LONG dataColumn = static_cast<LONG>(column) + 1;
        // Set ahead of each cell, so that the drawer has the record of the column being drawn.
        drawer.SetReportData(&records.columns[column]);
        if (row.totalOf.empty())
        {
            // A row with fewer figures than there are columns leaves its remaining cells undrawn.
            if (column < row.figures.size())
                drawer.PutDataCell(row.figures[column].c_str(), kHeaderStyleLeft, 0, kCellAmount, dataColumn, index);
            continue;
        }
        Formula formula = DescribeTotal(row, dataColumn);
        std::string total = HostTotal(report, row, column);
        drawer.PutFormulaCell(&formula.description, total.data(), 0, kHeaderStyleLeft, kCellAmount, dataColumn, index);
    }
    drawer.AfterSummaryRow(index, 1);
}

} // namespace

std::string HostTotal(const HandReport& report, const HandRow& row, size_t column)
{
    double sum = 0;
    for (size_t i = 0; i < row.totalOf.size(); ++i)
    {
        const HandRow& part = report.rows[static_cast<size_t>(row.totalOf[i])];
        const double value =
            part.totalOf.empty() ? Number(part.figures.at(column)) : Number(HostTotal(report, part, column));
        sum += (i < row.signs.size() && row.signs[i] != 0) ? -value : value;
    }
    return Amount(sum);
}

void DrawReport(CReportDraw& drawer, HandReport report)
{
    const LONG rowCount = static_cast<LONG>(report.rows.size());
    const ULONG columns = static_cast<ULONG>(report.columns.size());
    drawer.InitializeReport();
    ULONG sheetRows = 0;
    drawer.GetMaxTotalNumOfDataRows(&sheetRows);
    drawer.SetFirstDataColumn(1);
    drawer.SetTotalNumOfDataColumns(columns);
    drawer.DataColumnsExceedLimitMessage(columns);
    drawer.ValidateTotalNumOfDataRows(static_cast<ULONG>(rowCount));
    drawer.SetHasCashFlowReport(0);
    // Each range holds as many rows as fit below the titles of a sheet; the drawer says how many when asked.
    const SHORT titleLine = report.twoTitles.empty() ? 0 : 1;
    // The rows taken up above the data: header lines if they stand on the sheet, the optional
    // upper title line and the column titles.
    const LONG titleRows = (report.headerOnSheet ? static_cast<LONG>(report.header.size()) : 0) + titleLine + 1;
    const LONG perSheet = static_cast<LONG>(sheetRows) - titleRows;
    // Rounds up: with 20 sheet rows and 4 title rows, 16 fit, and 33 rows need (33 + 15) / 16 = 3
    // ranges. The sheet must hold more rows than the titles take.
    const int ranges = static_cast<int>((rowCount + perSheet - 1) / perSheet);
    // A report without rows still gets one range, and with it a header and titles.
    drawer.SetRowRangeLimit(std::max(ranges, 1));
    for (int range = 1; range <= std::max(ranges, 1); ++range)
    {
        drawer.InitializeMainReport(rowCount);
        // The first range sets up the header before its sheet is made; later ranges make the sheet
        // first.
        if (range == 1)
        {
            drawer.InitializeHeader();
            drawer.CreateAndSetActiveWorksheet(range);
        }
        else
        {
            drawer.CreateAndSetActiveWorksheet(range);
            drawer.InitializeHeader();
        }
        drawer.SetNextRowRange();
        for (LONG line = 1; line <= static_cast<LONG>(report.header.size()); ++line)
            drawer.PutHeaderText(report.header[static_cast<size_t>(line - 1)].c_str(), kHeaderStyleCentre, 0, 2, line);
        drawer.FinishHeader();
        drawer.InitializeColumnTitles();
        // Column 0 stands over the row titles and has an empty title.
        drawer.PutColumnTitle("", 0, 0, 0, titleLine);
        for (size_t column = 0; column < report.columns.size(); ++column)
        {
            drawer.SetReportData(&RecordsOf(report).columns[column]);
            drawer.PutColumnTitle(report.columns[column].c_str(), 0, 0, static_cast<LONG>(column) + 1, titleLine);
        }
        drawer.FinishColumnTitles(static_cast<SHORT>(titleLine + 1));
        if (!report.twoTitles.empty())
        {
            drawer.InitializeTwoTitles();
            for (const HandTwoTitle& title : report.twoTitles)
            {
                drawer.BeforeTwoTitlesText(title.span);
                drawer.PutTwoTitlesText(title.text.c_str(), 0, 0, 0);
                drawer.UnderlineTwoTitles(0);
                drawer.AfterTwoTitlesColumn(title.columns);
            }
            drawer.FinishTwoTitles(1);
        }
        drawer.InitializeRowTitles();
        LONG first = 0;
        drawer.GetRowRange(0, 0, rowCount, &first);
        drawer.GetColumnRange(0, static_cast<LONG>(columns), static_cast<LONG>(columns));
        drawer.InitializeSummaryBody();
        // The drawer sets both ends of the range, so the last row is asked for rather than worked
        // out here.
        for (LONG index = first; index <= drawer.LastRow(); ++index)
            DrawRow(drawer, report, index);
        // Below the last row the report may show a text of its own.
        if (drawer.LastRow() == rowCount - 1)
            drawer.FinishRowTitles(rowCount);
        else
            drawer.FinishRowTitles();
        drawer.FinishSummaryBody(drawer.LastRow());
        drawer.FinishMainReport();
    }
}

} // namespace ExcelReport
