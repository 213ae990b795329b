// The cells of a report: header elements, column and row titles, figures and their marks. Texts and titles are
// always written as literal text, so that "00123" or "=x" in a name stays what the host printed.

#include "include/platform/com/com_error.h"
#include "include/platform/com/variant_t.h"
#include "include/platform/excel/constants.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/cell_values.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int kTitleFontSection = 0;
constexpr int kHeaderFontSection = 4;
constexpr int kColumnTitleFontSection = 3;
/// A weight this heavy or heavier is bold.
constexpr LONG kBoldWeight = 700;

/// Which header element a header text is, by its place: position 2 holds the company, title and subtitle lines,
/// position 1 the time, date and basis; anything else has no identity.
int HeaderNameKind(int, LONG position, LONG line)
{
    struct Row
    {
        LONG position;
        LONG line;
        int kind;
    };
    constexpr Row kHeaderKinds[] = {
        {2, 1, ReportDraw::kNameCompany}, {2, 2, ReportDraw::kNameTitle}, {2, 3, ReportDraw::kNameSubtitle},
        {1, 1, ReportDraw::kNameTime},    {1, 2, ReportDraw::kNameDate},  {1, 3, ReportDraw::kNameBasis},
    };
    for (const Row& row : kHeaderKinds)
        if (row.position == position && row.line == line)
            return row.kind;
    return -1;
}

} // namespace

Xl::Range CReportDrawExcel::Cell(int32_t column, int32_t row) const
{
    return m_worksheet.Range(ReportDraw::CellText(column, row));
}

void CReportDrawExcel::WriteText(int32_t column, int32_t row, const std::string& text)
{
    if (!m_worksheet || column < 1 || row < 1)
        return;
    Guarded("Writing a text", [&] {
        const Xl::Range cell = Cell(column, row);
        // The apostrophe keeps the text literal; a sheet does not show it.
        cell.SetValue(std::string("'") + text);
    });
}

void CReportDrawExcel::SetFontOf(const Xl::Range& range, int section)
{
    if (!Flag(kExcelKeepFonts) || section < 0 || section >= kReportFontSections)
        return;
    const LOGFONT& font = m_fonts[section].font;
    if (font.lfFaceName[0] == '\0')
        return;
    const Xl::Font target = range.Font();
    target.SetName(font.lfFaceName);
    if (font.lfHeight != 0)
        target.SetSize(std::abs(font.lfHeight));
    target.SetBold(font.lfWeight >= kBoldWeight);
    target.SetItalic(font.lfItalic != 0);
    if (Flag(kExcelKeepColours))
        target.SetColor(static_cast<int32_t>(m_fonts[section].colour));
}

void CReportDrawExcel::SetNumberFormatOf(const Xl::Range& cell, CellDataType type)
{
    cell.SetNumberFormat(ReportDraw::NumberFormatOf(type));
}

void CReportDrawExcel::WriteValue(int32_t column, int32_t row, const std::string& text, CellDataType type)
{
    if (!m_worksheet || column < 1 || row < 1)
        return;
    const auto number = ReportDraw::CellNumber(text, type);
    if (!number)
    {
        // A figure the host printed as words ("n/a") is kept as its text.
        if (!text.empty())
            WriteText(column, row, text);
        return;
    }
    if (type == kCellPercent)
        m_rowHasPercent = true;
    Guarded("Writing a figure", [&] {
        const Xl::Range cell = Cell(column, row);
        SetNumberFormatOf(cell, type);
        cell.SetValue2(*number);
        if (m_recordBoldItalic)
            m_boldItalicRanges.push_back(ReportDraw::CellText(column, row));
    });
}

void CReportDrawExcel::PutHeaderText(const char* text, int style, int, LONG position, LONG line)
{
    if (!text || line < 1)
        return;
    if (!Flag(kExcelHeaderOnScreen))
    {
        AddPageHeaderText(style, text);
        return;
    }
    m_lastHeaderRow = std::max<int32_t>(m_lastHeaderRow, line);
    int32_t column = 1;
    if (style == kHeaderStyleRight)
        column = std::max<int32_t>(2, SheetColumnOf(m_dataColumns));
    const int kind = HeaderNameKind(style, position, line);
    WriteText(column, line, UpdateHeaderText(kind, column, line, text));
    if (kind >= 0)
        GiveCellName(kind, column, line);
    Guarded("Formatting the header", [&] {
        if (m_worksheet)
            SetFontOf(Cell(column, line), line == 1 ? kTitleFontSection : kHeaderFontSection);
    });
}

void CReportDrawExcel::PutColumnTitle(const char* text, int, int, LONG column, SHORT line)
{
    const int32_t row = m_firstColumnTitleRow + std::max<SHORT>(line, 0);
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, std::max<SHORT>(line, 0) + 1);
    const int32_t sheetColumn = SheetColumnOf(column);
    m_currentColumn = sheetColumn;
    const uint16_t titleLine = static_cast<uint16_t>(std::max<SHORT>(line, 0));
    WriteText(sheetColumn, row, UpdateColumnTitle(sheetColumn, row, titleLine, text ? text : ""));
    GiveCellName(ReportDraw::kNameColumn, sheetColumn, row, 0, static_cast<uint16_t>(std::max<SHORT>(line, 0)));
    Guarded("Formatting a column title", [&] {
        if (!m_worksheet || sheetColumn < 1)
            return;
        const Xl::Range cell = Cell(sheetColumn, row);
        SetFontOf(cell, kColumnTitleFontSection);
        cell.Font().SetBold(true);
        if (column > 0)
            cell.SetHorizontalAlignment(Excel::xlHAlignRight);
    });
}

void CReportDrawExcel::PutTwoTitlesText(const char* text, int, int, SHORT line)
{
    PutColumnTitle(text, 0, 0, m_currentColumn - m_firstDataColumn + 1, line);
}

void CReportDrawExcel::PutRowTitle(const char* text, int, int, LONG level, LONG row)
{
    if (!text)
        return;
    const int32_t columns = std::max<int32_t>(m_rowTitleColumns, 1);
    const int32_t column = 1 + std::clamp<int32_t>(level, 0, columns - 1);
    m_widestRowTitle = std::max<int32_t>(m_widestRowTitle, static_cast<int32_t>(std::string(text).size()));
    WriteText(column, SheetRowOf(row), UpdateRowTitle(column, SheetRowOf(row), text));
    GiveCellName(ReportDraw::kNameRow, column, SheetRowOf(row));
}

void CReportDrawExcel::PutCellMark(SHORT, LONG column, LONG row)
{
    WriteText(SheetColumnOf(column), SheetRowOf(row), "\xE2\x9C\x93");
}

void CReportDrawExcel::PutDataText(const char* text, LONG column, LONG row)
{
    std::string rest = text ? text : "";
    if (const auto colon = rest.find(':'); colon != std::string::npos)
        rest = rest.substr(colon + 1);
    PutDataCell(rest.c_str(), kHeaderStyleLeft, 1, kCellText, column, row);
}

void CReportDrawExcel::PutDataCell(const char* text, SHORT, int, CellDataType type, LONG column, LONG row)
{
    const std::string value = text ? text : "";
    const int32_t sheetColumn = SheetColumnOf(column);
    const int32_t sheetRow = SheetRowOf(row);
    if (type == kCellText)
        WriteText(sheetColumn, sheetRow, value);
    else
        WriteValue(sheetColumn, sheetRow, value, type);
    NoteDataCell(sheetColumn, sheetRow);
    UpdateDataRow(sheetRow);
}

void CReportDrawExcel::UnderlineColumnTitle(LONG column, LONG line)
{
    Guarded("Underlining a column title", [&] {
        if (m_worksheet)
            Cell(SheetColumnOf(column), m_firstColumnTitleRow + line)
                .Borders()
                .Item(Excel::xlEdgeBottom)
                .SetLineStyle(Excel::xlContinuous);
    });
}

void CReportDrawExcel::UnderlineCell(LONG column, LONG row)
{
    Guarded("Underlining a cell", [&] {
        if (m_worksheet)
            Cell(SheetColumnOf(column), SheetRowOf(row))
                .Borders()
                .Item(Excel::xlEdgeBottom)
                .SetLineStyle(Excel::xlContinuous);
    });
}

void CReportDrawExcel::UnderlineCellDouble(LONG column, LONG row)
{
    Guarded("Underlining a cell twice", [&] {
        if (m_worksheet)
            Cell(SheetColumnOf(column), SheetRowOf(row))
                .Borders()
                .Item(Excel::xlEdgeBottom)
                .SetLineStyle(Excel::xlDouble);
    });
}

void CReportDrawExcel::FormatGrandTotalRow(LONG row)
{
    Guarded("Formatting the grand total", [&] {
        if (!m_worksheet || m_dataColumns < 1)
            return;
        const int32_t sheetRow = SheetRowOf(row);
        m_worksheet.Range(ReportDraw::RangeText(1, sheetRow, SheetColumnOf(m_dataColumns), sheetRow))
            .Font()
            .SetBold(true);
    });
}
