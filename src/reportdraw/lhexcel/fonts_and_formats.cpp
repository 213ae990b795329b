// The report's fonts on the cells, and the number formats of its columns: a column takes the format of its first
// typed cell once per sheet; a cell of another kind gets its own kind's format.

#include "include/host/settings/preferences.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <array>
#include <cstdlib>

namespace
{

// Flags that are combined in one value. When both are set, parentheses win over the trailing
// minus.
enum NumberFormatBits : uint16_t
{
    kWholeNumbers = 1,
    kTrailingMinus = 4,
    kParentheses = 8,
    kNegativeInRed = 64,
};

// Indexes into m_numberFormats. A date with a time has no entry, since its format is fixed.
enum NumberFormatKind
{
    kAmountFormat,
    kIntegerFormat,
    kQuantityFormat,
    kPercentFormat,
    kDateFormatKind,
    kDurationFormatKind,
};

constexpr const char* kGrouped = "#,##0";
constexpr const char* kDateFormat = "mm/dd/yyyy";
/// The user's long form of a date, by the host's number for it; another number gives kDateFormat.
constexpr std::array<const char*, 16> kLongDateFormats = {
    "mm/dd/yy",   "mmm d, yy",  "mmmm d, yy",  "mmm d, yyyy",  "mmmm d, yyyy", "dd/mm/yy",
    "dd mmm, yy", "d mmmm, yy", "d mmm, yyyy", "d mmmm, yyyy", "yyyy-mm-dd",   "yy/mm/dd",
    "dd/mm/yyyy", "mm/dd/yyyy", "m/d/yyyy",    "mmmm yyyy",
};
constexpr const char* kDateTimeFormat = "mm/dd/yyyy h:mm:ss";
// The brackets let the hours run past a day: 30 hours show as 30:00, not as 6:00.
constexpr const char* kDurationFormat = "[h]:mm";
/// A duration in decimal hours, for a company that shows time that way.
constexpr const char* kDecimalHoursFormat = "#,##0.00;-#,##0.00";

/// Weights 500 to 900 in hundreds are bold, everything else is not.
bool IsBold(LONG weight)
{
    // Matched exactly, so a weight in between, such as 650, is not bold.
    constexpr LONG kBoldWeights[] = {500, 600, 700, 800, 900};
    for (const LONG bold : kBoldWeights)
        if (weight == bold)
            return true;
    return false;
}

// Joins the positive and the negative half of an Excel format. With decimals ".00", bits 0 give
// #,##0.00;-#,##0.00, bits 4 give #,##0.00_-;#,##0.00- and bits 72 give
// #,##0.00_);[Red](#,##0.00). The "_)" and "_-" leave a gap as wide as the sign, so that positive
// and negative digits line up.
std::string NumberFormatText(uint16_t bits, const std::string& decimals)
{
    const bool parentheses = (bits & kParentheses) != 0;
    const bool trailing = !parentheses && (bits & kTrailingMinus) != 0;
    const std::string separator = parentheses ? "_);" : trailing ? "_-;" : ";";
    const std::string red = (bits & kNegativeInRed) ? "[Red]" : "";
    const std::string opening = parentheses ? "(" : trailing ? "" : "-";
    const std::string closing = parentheses ? ")" : trailing ? "-" : "";
    return kGrouped + decimals + separator + red + opening + kGrouped + decimals + closing;
}

} // namespace

// The section must be a valid index into m_fonts; it is not checked here, but SetFontOf does so
// before calling.
std::string CReportDrawExcel::FontStyleOf(int section) const
{
    const LOGFONT& font = m_fonts[static_cast<std::size_t>(section)].font;
    const bool bold = IsBold(font.lfWeight);
    if (font.lfItalic)
        return bold ? "Bold Italic" : "Italic";
    return bold ? "Bold" : "Regular";
}

// Font and colour are chosen apart, each under its own flag, because a waiting last-line font
// replaces only the font. With m_lastLineFont 3 and section 5, the cells get font 3 and colour 5.
void CReportDrawExcel::SetFontOf(const Xl::Range& range, int section)
{
    if (!Util::Ops::Verify(section < kReportFontSections, "section < MAX_SECTIONS"))
        return;
    int fontSection = section;
    int colourSection = section;
    // A negative m_lastLineFont means that none is waiting. A negative section does not use up a
    // waiting one.
    if (m_lastLineFont >= 0 && section >= 0)
    {
        // The font of the last transaction line applies once, to the section that follows it.
        fontSection = m_lastLineFont;
        m_lastLineFont = -1;
    }
    // The upper bound is tested again because fontSection may have come from m_lastLineFont, which
    // the first check did not cover.
    if (!Util::Ops::Verify(fontSection >= 0 && colourSection >= 0, "fontSection >= 0 && colorSection >= 0") ||
        fontSection >= kReportFontSections)
        return;
    const LOGFONT& font = m_fonts[static_cast<std::size_t>(fontSection)].font;
    if (Flag(kExcelKeepFonts) && font.lfFaceName[0] != '\0')
    {
        const Xl::Font target = range.Font();
        target.SetName(font.lfFaceName);
        target.SetFontStyle(FontStyleOf(fontSection));
        // A LOGFONT height is negative when it measures the characters alone, while Excel wants a
        // positive size; zero leaves the cell's size as it is.
        if (font.lfHeight != 0)
            target.SetSize(std::abs(font.lfHeight));
        // Underlining is taken off only in a balance row, and only after some earlier call has set
        // it; otherwise the cells keep what they have. Strikethrough below follows the same rule.
        if (font.lfUnderline)
        {
            target.SetUnderline(Excel::xlUnderlineStyleSingle);
            m_underlineSet = true;
        }
        else if (m_underlineSet && m_balanceRow)
            target.SetUnderline(Excel::xlUnderlineStyleNone);
        if (font.lfStrikeOut)
        {
            target.SetStrikethrough(true);
            m_strikeSet = true;
        }
        else if (m_strikeSet && m_balanceRow)
            target.SetStrikethrough(false);
    }
    if (Flag(kExcelKeepColours))
        range.Font().SetColor(static_cast<int32_t>(m_fonts[static_cast<std::size_t>(colourSection)].colour));
}

// Both forms are kept: bits 5 stay 5 in m_numberFormatBits, from which the texts are built, and
// become 1 in m_numFormat. Texts already built do not change, so the bits have to be set before
// the first cell is formatted.
void CReportDrawExcel::SetNumberFormat(USHORT bits)
{
    m_numberFormatBits = bits;
    m_numFormat = static_cast<USHORT>(bits & ~kTrailingMinus);
}

void CReportDrawExcel::BuildNumberFormats()
{
    // Whole numbers drop the decimals of amounts, quantities and percentages. Otherwise a quantity
    // shows two to five decimals and a percentage one or two.
    const bool whole = (m_numberFormatBits & kWholeNumbers) != 0;
    m_numberFormats[kAmountFormat] = NumberFormatText(m_numberFormatBits, whole ? "" : ".00");
    m_numberFormats[kIntegerFormat] = NumberFormatText(m_numberFormatBits, "");
    m_numberFormats[kQuantityFormat] = NumberFormatText(m_numberFormatBits, whole ? "" : ".00###");
    // The percent sign travels with the decimals so that it stands inside the closing parenthesis
    // or before the trailing minus, as in (12.5%).
    m_numberFormats[kPercentFormat] = NumberFormatText(m_numberFormatBits, whole ? "%" : ".0#%");
    // Number 10 gives yyyy-mm-dd; 16 or a negative number is outside the table and takes the
    // fallback.
    const std::int32_t form = GetLongDateFormat();
    m_numberFormats[kDateFormatKind] = form >= 0 && form < static_cast<std::int32_t>(kLongDateFormats.size())
                                           ? kLongDateFormats[static_cast<std::size_t>(form)]
                                           : kDateFormat;
    const PrefsTag* preferences = PrefGetPrefHandle();
    m_numberFormats[kDurationFormatKind] =
        preferences && preferences->GetTimeFormatA() != 0 ? kDecimalHoursFormat : kDurationFormat;
}

// Null means that the type has no format of its own, and callers then leave the cells alone. The
// other pointers mostly lead into m_numberFormats and hold only until those texts are rebuilt.
const char* CReportDrawExcel::FormatTextOf(CellDataType type) const
{
    switch (type)
    {
    case kCellAmount:
        return m_numberFormats[kAmountFormat].c_str();
    case kCellInteger:
        return m_numberFormats[kIntegerFormat].c_str();
    case kCellDate:
        return m_numberFormats[kDateFormatKind].c_str();
    case kCellDateTime:
        return kDateTimeFormat;
    case kCellPercent:
        return m_numberFormats[kPercentFormat].c_str();
    case kCellQuantity:
        return m_numberFormats[kQuantityFormat].c_str();
    case kCellDuration:
        return m_numberFormats[kDurationFormatKind].c_str();
    default:
        return nullptr;
    }
}

// The column counts from 1 and the index from 0, starting at the first data row. The first typed
// cell settles the column's format, later cells of that type need nothing more, and a cell of
// another type is formatted alone: index 4 with first data row 6 is row 10.
void CReportDrawExcel::SetTheNumberFormat(LONG column, int32_t index, CellDataType type)
{
    if (!m_worksheet || column < 1 || column >= static_cast<LONG>(m_columnFormats.size()))
        return;
    // A built amount format is never empty, so this one entry shows whether all of them have been
    // built.
    if (m_numberFormats[kAmountFormat].empty())
        BuildNumberFormats();
    ColumnFormat& entry = m_columnFormats[static_cast<std::size_t>(column)];
    const int32_t sheetColumn = SheetColumnOf(column);
    if (entry.done && entry.type != type)
    {
        // A cell of another kind than its column's gets its own kind's format; a text keeps the column's, and is
        // written literally.
        if (type == kCellPercent)
            m_rowHasPercent = true;
        const char* format = FormatTextOf(type);
        if (format)
            Guarded("Formatting a cell", [&] { Cell(sheetColumn, m_firstDataRow + index).SetNumberFormat(format); });
        return;
    }
    if (entry.done)
        return;
    // Marked before the format is looked up, so a column that starts with a type without a format
    // counts as settled too, and its later numbers are formatted cell by cell.
    entry = {type, true};
    const char* format = FormatTextOf(type);
    if (!format)
        return;
    // The column's rows on this sheet, whatever the rows of the report as a whole.
    const std::string range =
        ReportDraw::RangeText(sheetColumn, m_firstDataRow, sheetColumn, m_firstDataRow + LastIndexOfRange());
    Guarded("Formatting a column", [&] { m_worksheet.Range(range).SetNumberFormat(format); });
}

void CReportDrawExcel::FormatColumnFonts()
{
    if (!m_worksheet)
        return;
    // The return inside leaves only this step, so the bold italic cells are still handled when
    // there are no check marks or no data rows.
    Guarded("Formatting the check marks", [&] {
        if (m_checkMarkColumn < 1 || m_currentRow < m_firstDataRow)
            return;
        const int32_t column = SheetColumnOf(m_checkMarkColumn);
        m_worksheet.Range(ReportDraw::RangeText(column, m_firstDataRow, column, m_currentRow)).Font().SetName("Symbol");
    });
    Guarded("Formatting the bold italic cells", [&] {
        for (const std::string& range : m_boldItalicRanges)
            m_worksheet.Range(range).Font().SetFontStyle("Bold Italic");
    });
    // Emptied so that another call does not format the same ranges again.
    m_boldItalicRanges.clear();
}
