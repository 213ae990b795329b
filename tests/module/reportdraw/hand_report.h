#pragma once

// A small report made by hand and drawn through a drawer in the report engine's calling order, so that the drawer is
// seen as the engine drives it.

#include "include/host/reports/report_draw.h"

#include <memory>
#include <string>
#include <vector>

namespace ExcelReport
{

/// One row: a title at a level, figures in the data columns, or totals over earlier rows of the same column.
struct HandRow
{
    std::string title;
    LONG level = 0;
    std::vector<std::string> figures;
    /// Rows whose figures this row totals; empty for a plain row.
    std::vector<LONG> totalOf;
    /// The sign group of each row in totalOf (0 adds, 1 subtracts).
    std::vector<std::uint8_t> signs;
    bool vertical = true;
};

/// A text of the line over the column titles: the columns it spans, and the count the engine steps on after it.
struct HandTwoTitle
{
    std::string text;
    SHORT span = 1;
    SHORT columns = 1;
};

struct HandReport
{
    std::vector<std::string> header = {"Acme Bookkeeping", "Profit & Loss", "January through February 2026"};
    std::vector<std::string> columns = {"Jan", "Feb"};
    std::vector<HandRow> rows;
    /// The header stands on the sheet, above the column titles (else only in the printed page header).
    bool headerOnSheet = true;
    /// The line over the column titles, from the first data column on; the column titles stand below it.
    std::vector<HandTwoTitle> twoTitles;
};

/// The figures of a totals row as the host computed them.
std::string HostTotal(const HandReport& report, const HandRow& row, size_t column);

/// Draws the report as the engine does: initialise, limits, ranges, header, titles, rows and the finish.
void DrawReport(CReportDraw& drawer, HandReport report);

} // namespace ExcelReport
