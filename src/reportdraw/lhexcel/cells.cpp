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
#include <cmath>
#include <cstdlib>

namespace
{

/// A header element by its place: its name kind, font section and on-sheet style. Position 2 holds the company,
/// title and subtitle lines, position 1 the time, date and basis.
struct HeaderElement
{
    LONG position;
    LONG line;
    int kind;
    int section;
    int style;
};

constexpr HeaderElement kHeaderElements[] = {
    {2, 1, ReportDraw::kNameCompany, 4, kHeaderStyleLeft},  {2, 2, ReportDraw::kNameTitle, 5, kHeaderStyleLeft},
    {2, 3, ReportDraw::kNameSubtitle, 6, kHeaderStyleLeft}, {1, 1, ReportDraw::kNameTime, 10, kHeaderStyleRight},
    {1, 2, ReportDraw::kNameDate, 7, kHeaderStyleRight},    {1, 3, ReportDraw::kNameBasis, 11, kHeaderStyleRight},
};
// Kind -1 tells PutHeaderText to give the cell no name; the text is still written, on the left.
constexpr HeaderElement kOtherHeaderElement = {0, 0, -1, 6, kHeaderStyleLeft};

const HeaderElement& HeaderElementAt(LONG position, LONG line)
{
    for (const HeaderElement& element : kHeaderElements)
        if (element.position == position && element.line == line)
            return element;
    return kOtherHeaderElement;
}

constexpr int kColumnTitleFontSection = 0;
constexpr SHORT kCheckMark = 2;
constexpr SHORT kStarMark = 4;
constexpr SHORT kSlashMark = 5;
/// The character that the Symbol font shows as a check mark.
constexpr const char* kCheckMarkText = "\xC3\x96";

} // namespace

// Column comes before row here and in the write methods, the reverse of
// CLhXlCellIdentifier::AddCell.
Xl::Range CReportDrawExcel::Cell(int32_t column, int32_t row) const
{
    return m_worksheet.Range(ReportDraw::CellText(column, row));
}

void CReportDrawExcel::WriteText(int32_t column, int32_t row, const std::string& text, bool numberCell)
{
    if (!m_worksheet || column < 1 || row < 1)
        return;
    ForgetBlockedText(column, row);
    GuardedCell("Writing a text", [&] {
        const Xl::Range cell = Cell(column, row);
        // A text cell is text, so that a memo such as "=1+1" or a number "00123" stays as it stands; in a cell that
        // keeps its number format the apostrophe does that, and a sheet does not show it.
        if (numberCell)
        {
            // An empty text goes in without the apostrophe, so the cell is not left holding a lone
            // prefix.
            cell.SetValue(text.empty() ? text : "'" + text);
            return;
        }
        // The format must be set before the value. Excel converts "00123" to 123 on entry into a
        // General cell, and a later change to text would not bring the zeros back.
        cell.SetNumberFormat("@");
        cell.SetValue(text);
    });
}

// An empty text leaves the cell untouched. Words go through WriteText with numberCell set, so the
// cell keeps its number format.
void CReportDrawExcel::WriteValue(int32_t column, int32_t row, const std::string& text, CellDataType type)
{
    if (!m_worksheet || column < 1 || row < 1)
        return;
    const auto number = ReportDraw::CellNumber(text, type);
    if (!number)
    {
        // A figure the host printed as words ("n/a") is kept as its text.
        if (!text.empty())
            WriteText(column, row, text, true);
        return;
    }
    ForgetBlockedText(column, row);
    WriteFigure(column, row, *number);
}

void CReportDrawExcel::WriteFigure(int32_t column, int32_t row, double figure)
{
    // Value2 takes the plain double without Excel's currency and date types, so a date goes in as
    // its serial number and the cell's format decides how it looks.
    GuardedCell("Writing a figure", [&] { Cell(column, row).SetValue2(figure); });
}

void CReportDrawExcel::PutHeaderText(const char* text, int style, int, LONG position, LONG line)
{
    if (!text)
        return;
    if (style == kHeaderStyleCentre)
        m_headerFlags |= kHeaderCentred;
    const HeaderElement& element = HeaderElementAt(position, line);
    const std::size_t length = std::string_view(text).size();
    // Off the sheet, the text goes to the page header and the method ends; no cell is written or
    // named. A line outside m_headerLineHeights still has its text added but records no height.
    if (!Flag(kExcelHeaderOnScreen))
    {
        if (line >= 1 && line <= static_cast<LONG>(m_headerLineHeights.size()))
        {
            int32_t& height = m_headerLineHeights[static_cast<std::size_t>(line - 1)];
            // A font's lfHeight may be negative, which in Windows means character height, so sizes
            // are compared by magnitude.
            height =
                std::max<int32_t>(height, std::abs(m_fonts[static_cast<std::size_t>(element.section)].font.lfHeight));
        }
        AddPageHeaderText(style, element.section, text);
        return;
    }
    if (line < 1)
        return;
    m_headerTextWidth = std::max<int32_t>(
        m_headerTextWidth, static_cast<int32_t>(length) * m_fonts[static_cast<std::size_t>(element.section)].charWidth);
    int32_t column = 1;
    if (element.style == kHeaderStyleRight)
    {
        // Right-hand elements go to the last data column but at least to column 2, as column 1
        // holds the left-hand ones on the same rows.
        column = std::max<int32_t>(2, LastDataColumn());
        m_headerFlags |= kHeaderSideOnSheet;
    }
    m_lastHeaderRow = std::max<int32_t>(m_lastHeaderRow, line);
    // The text to write is what UpdateHeaderText returns, so it has to run before WriteText. A
    // header line number is also its sheet row.
    const std::string shown = UpdateHeaderText(element.kind, column, line, text);
    if (element.kind >= 0)
        GiveCellName(element.kind, column, line);
    WriteText(column, line, shown);
    // Raised just for this font change and lowered straight after it, so that later formatting
    // does not see it.
    m_balanceRow = true;
    Guarded("Formatting the header", [&] {
        if (m_worksheet)
            SetFontOf(Cell(column, line), element.section);
    });
    m_balanceRow = false;
}

void CReportDrawExcel::PutColumnTitle(const char* text, int, int, LONG column, SHORT line)
{
    const int32_t titleLine = std::max<SHORT>(line, 0);
    const int32_t row = m_firstColumnTitleRow + titleLine;
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, titleLine + 1);
    const int32_t sheetColumn = SheetColumnOf(column);
    m_currentColumn = sheetColumn;
    // Null and empty differ: both can set the first untitled column, where 0 means none so far,
    // but an empty title still gets its cell name and passes through UpdateColumnTitle.
    if (!text || !*text)
    {
        if (m_firstUntitledColumn == 0)
            m_firstUntitledColumn = sheetColumn;
        if (!text)
            return;
    }
    GiveCellName(ReportDraw::kNameColumn, sheetColumn, row, 0, static_cast<uint16_t>(titleLine));
    const std::string title = UpdateColumnTitle(sheetColumn, row, static_cast<uint16_t>(titleLine), text);
    if (title.empty())
        return;
    WriteText(sheetColumn, row, title);
    Guarded("Formatting a column title", [&] {
        if (!m_worksheet || sheetColumn < 1)
            return;
        const Xl::Range cell = Cell(sheetColumn, row);
        SetFontOf(cell, kColumnTitleFontSection);
        // Column 0 keeps its alignment; the columns after it are set to the right.
        if (column > 0)
            cell.SetHorizontalAlignment(Excel::xlHAlignRight);
    });
}

void CReportDrawExcel::PutRowTitle(const char* text, int, int, LONG level, LONG row)
{
    if (!text || !*text)
        return;
    const int32_t columns = std::max<int32_t>(m_rowTitleColumns, 1);
    // The level picks the indent column and is held within the title columns: with three of them,
    // level 1 goes to column 2 and level 9 to column 3.
    const int32_t column = 1 + std::clamp<int32_t>(level, 0, columns - 1);
    const int32_t sheetRow = SheetRowOf(row);
    // The title's width in characters, less the indent columns it runs across.
    double width = static_cast<double>(std::string_view(text).size());
    const int32_t indentColumns = m_firstDataColumn - static_cast<int32_t>(level) - 2;
    // The deduction is made just when something remains. With the first data column at 5 and level
    // 1, two indent columns are taken off; a title shorter than those keeps its full length.
    if (indentColumns > 0 && width - kIndentColumnWidth * indentColumns > 0)
        width -= kIndentColumnWidth * indentColumns;
    m_widestRowTitle = std::max(m_widestRowTitle, static_cast<int32_t>(std::lround(width)));
    const std::string title = UpdateRowTitle(column, sheetRow, text);
    GiveCellName(ReportDraw::kNameRow, column, sheetRow);
    // A false result means the block did not take the title, so it is written to its cell
    // directly.
    if (PutRowTitleToBlock(column, sheetRow, title))
        return;
    WriteText(column, sheetRow, title);
}

void CReportDrawExcel::PutCellMark(SHORT markKind, LONG column, LONG row)
{
    const int32_t sheetColumn = SheetColumnOf(column);
    const int32_t sheetRow = SheetRowOf(row);
    if (markKind == kCheckMark)
    {
        WriteText(sheetColumn, sheetRow, kCheckMarkText);
        // Holds the host's column number, not the sheet column used for writing.
        m_checkMarkColumn = static_cast<int32_t>(column);
    }
    else if (markKind == kStarMark)
        WriteText(sheetColumn, sheetRow, "*");
    else if (markKind == kSlashMark)
        WriteText(sheetColumn, sheetRow, "/");
    // Runs for unknown mark kinds too: they write no text, but their cell is still aligned.
    Guarded("Aligning a mark", [&] {
        if (m_worksheet && sheetColumn >= 1)
            CenterAcrossSelection(Cell(sheetColumn, sheetRow));
    });
}

void CReportDrawExcel::PutDataText(const char* text, LONG column, LONG row)
{
    std::string rest = text ? text : "";
    // Cuts up to the first colon: "12:Rent" becomes "Rent" and "a:b:c" becomes "b:c". A text
    // without a colon stays whole.
    if (const auto colon = rest.find(':'); colon != std::string::npos)
        rest = rest.substr(colon + 1);
    PutDataCell(rest.c_str(), kHeaderStyleLeft, 1, kCellText, column, row);
}

void CReportDrawExcel::PutDataCell(const char* text, SHORT, int, CellDataType type, LONG column, LONG row)
{
    // The text is copied only where it is kept: a body's texts go into their block.
    const std::string_view value = text ? text : "";
    const int32_t index = SheetIndexOf(row);
    // The number format is set ahead of the figure. It takes the host column and the row index,
    // not the sheet position.
    SetTheNumberFormat(column, index, type);
    const int32_t sheetColumn = SheetColumnOf(column);
    const int32_t sheetRow = m_firstDataRow + index;
    if (m_worksheet && m_recordBoldItalic)
        m_boldItalicRanges.push_back(ReportDraw::CellText(sheetColumn, sheetRow));
    NoteDataCell(sheetColumn, sheetRow);
    if (type == kCellText)
    {
        // The block methods take the host's column with the sheet's row, while WriteText and
        // WriteValue take the sheet's column; the two must not be swapped.
        if (!PutTextToBlock(column, sheetRow, value))
            WriteText(sheetColumn, sheetRow, std::string(value));
    }
    else if (type >= kCellAmount && type <= kCellDuration)
    {
        if (!PutFigureToBlock(column, sheetRow, value, type))
            WriteValue(sheetColumn, sheetRow, std::string(value), type);
    }
    UpdateDataRow(sheetRow);
}
