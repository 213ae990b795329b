// The printed page: the report's header in the page header when it is not drawn on the sheet, the footer with the
// page number and the footer text, the margins, and the title rows and columns repeated on every page.

#include "include/platform/excel/page_setup.h"
#include "include/host/util/message_text.h"
#include "include/platform/com/com_error.h"
#include "src/frame/module_instance.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/page_header_text.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <cstdlib>

namespace
{

// Builds the printed header and footer texts and passes them, with margins and repeated titles, to
// the sheet's page set-up. AddPageHeaderText only gathers lines in m_pageHeader; InitPageSetup
// writes them out, so header texts must be added before it runs. SetFooterFormat writes to the
// sheet at once. Both kinds of text take their font from PageFontOf and are cut to the section
// limit by AppendFontCode.
enum PageHeaderSection
{
    // These values, 0 to 2, index the three texts of m_pageHeader.
    kLeftSection,
    kCentreSection,
    kRightSection,
};

enum FooterPosition : SHORT
{
    kFooterLeft = 2,
    kFooterCentre = 3,
};

constexpr SHORT kFixedWordsTable = 1702;
constexpr std::size_t kFixedWordChars = 64;

/// The page-number text of each style; any other style takes the first.
SHORT PageNumberText(SHORT style)
{
    struct Row
    {
        SHORT style;
        SHORT text;
    };
    constexpr Row kPageNumberTexts[] = {{2, 3}, {3, 4}, {4, 5}};
    for (const Row& row : kPageNumberTexts)
        if (row.style == style)
            return row.text;
    return 2;
}

constexpr double kHeaderMarginInches = 0.1;
constexpr double kTopMarginSlackInches = 0.125;
/// Excel's own top margin serves a header up to this tall, in points.
constexpr int32_t kOwnTopMargin = 72;

} // namespace

ReportDraw::PageFont CReportDrawExcel::PageFontOf(int section) const
{
    const LOGFONT& font = m_fonts[static_cast<std::size_t>(section)].font;
    // lfHeight is negative when it states a character height, while the font code needs a size
    // without a sign.
    return {font.lfFaceName, FontStyleOf(section), std::abs(static_cast<int>(font.lfHeight)), font.lfUnderline != 0,
            font.lfStrikeOut != 0};
}

void CReportDrawExcel::AddPageHeaderText(int style, int section, const std::string& text)
{
    const int place = style == kHeaderStyleCentre  ? kCentreSection
                      : style == kHeaderStyleRight ? kRightSection
                                                   : kLeftSection;
    std::string& target = m_pageHeader[static_cast<std::size_t>(place)];
    if (!target.empty())
    {
        // At 254 characters the line break would fill the section and leave no room for text, so
        // the line is dropped whole.
        if (target.size() + 1 >= ReportDraw::kPageHeaderLimit)
            return;
        target += "\n";
    }
    // Ampersands are doubled, so "R&D" goes in as "R&&D" and its "&D" is not taken for a code.
    ReportDraw::AppendFontCode(target, PageFontOf(section), text, true);
}

void CReportDrawExcel::SetFooterFormat(char* text, SHORT pageNumberStyle, unsigned char showPageNumber,
                                       unsigned char showText, SHORT position)
{
    if (!m_worksheet)
        return;
    const bool withText = showText && text && *text;
    Guarded("Setting the page footer", [&] {
        const Xl::PageSetup setup = m_worksheet.PageSetup();
        std::string held;
        if (showPageNumber)
        {
            char words[kFixedWordChars] = {};
            GetIndStringC(words, GetModuleInstance(), kFixedWordsTable, PageNumberText(pageNumberStyle));
            std::string code;
            // The loaded words keep their single ampersands, which act as codes, unlike those of
            // the footer text below.
            ReportDraw::AppendFontCode(code, PageFontOf(kPageFooterFont), words, false);
            // When number and text are both centred they share one section, so the number is held
            // back and written with the text; setting it separately would be overwritten.
            if (position == kFooterLeft)
                setup.SetLeftFooter(code);
            else if (position == kFooterCentre && withText)
                held = code + "\n";
            else if (position == kFooterCentre)
                setup.SetCenterFooter(code);
            else
                setup.SetRightFooter(code);
        }
        if (!withText)
            return;
        // A held page number already counts towards the limit, so it is the footer text that gets
        // cut.
        ReportDraw::AppendFontCode(held, PageFontOf(kPageFooterFont), text, true);
        // The text takes the side opposite the number: right for a number on the left, left for
        // one on the right. The position decides this even when no number is shown.
        if (position == kFooterLeft)
            setup.SetRightFooter(held);
        else if (position == kFooterCentre)
            setup.SetCenterFooter(held);
        else
            setup.SetLeftFooter(held);
    });
}

void CReportDrawExcel::InitPageSetup()
{
    if (!m_worksheet)
        return;
    Guarded("Setting up the page", [&] {
        const Xl::PageSetup setup = m_worksheet.PageSetup();
        // An empty section is skipped, which leaves whatever the sheet's page set-up already has
        // there.
        if (!m_pageHeader[kLeftSection].empty())
            setup.SetLeftHeader(m_pageHeader[kLeftSection]);
        if (!m_pageHeader[kCentreSection].empty())
            setup.SetCenterHeader(m_pageHeader[kCentreSection]);
        if (!m_pageHeader[kRightSection].empty())
            setup.SetRightHeader(m_pageHeader[kRightSection]);
        if (!m_application)
            return;
        setup.SetHeaderMargin(m_application.InchesToPoints(kHeaderMarginInches));
        // The page header's lines need room above the sheet's first printed row.
        const int32_t lines = m_headerLineHeights[0] + m_headerLineHeights[1] + m_headerLineHeights[2];
        // Half the line heights are added as spacing. Heights totalling 48 give 72, and the slack
        // of 0.125 inch, 9 points, makes 81, so the margin is raised; a total of 40 gives 69 and
        // leaves it alone.
        const int32_t headerRoom = lines + lines / 2;
        const auto top = static_cast<int32_t>(headerRoom + m_application.InchesToPoints(kTopMarginSlackInches));
        if (top > kOwnTopMargin)
            setup.SetTopMargin(top);
        // The repeated rows lie between header and data: a header ending in row 4 and data from
        // row 7 give "$5:$6". With no row between them nothing is set.
        if (m_firstDataRow - 1 >= m_lastHeaderRow + 1)
            setup.SetPrintTitleRows("$" + std::to_string(m_lastHeaderRow + 1) + ":$" +
                                    std::to_string(m_firstDataRow - 1));
        // Data starting in column 3 repeats "$A:$B"; data starting in column 1 has no label
        // columns to repeat.
        if (Flag(kExcelRepeatRowLabels) && m_firstDataColumn >= 2)
            setup.SetPrintTitleColumns("$" + ReportDraw::ColumnLetters(1) + ":$" +
                                       ReportDraw::ColumnLetters(m_firstDataColumn - 1));
    });
}
