// The two-titles line of the column header: texts that each stand over a group of columns, such as the period that
// they cover, underlined and centred across the group. The engine steps from group to group; the drawer places each
// text where the group's columns stand on the sheet, spaced apart or where an update found them.

#include "include/host/settings/configuration_store.h"
#include "include/host/settings/ini_files.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/cell_identity.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>

namespace
{

/// The name's flag that tells a two-titles text from the column title below it.
constexpr uint8_t kTwoTitlesFlag = 1;
constexpr int kTwoTitlesFontSection = 0;
constexpr const char* kSwitchSection = "EXCELREPORT";
constexpr const char* kSwitchKey = "COLUMNTITLE";
constexpr int kSwitchUnset = -1;
constexpr int kSwitchOn = 1;
constexpr const char* kSwitchOnText = "1";

/// Whether the stepping takes the column count that the engine gives after each text, or the span that it gave
/// before the text. The host's data ini file turns it on; without that, the host's configuration store decides.
/// Either is read once for the whole process.
bool StepsByColumnCount()
{
    static const bool on =
        _UtilGetPrivateProfileInt(kSwitchSection, kSwitchKey, kSwitchUnset, GetLHDataIniFileName()) == kSwitchOn ||
        FileSystem::DCE::GetValue2(kSwitchSection, kSwitchKey) == kSwitchOnText;
    return on;
}

} // namespace

void CReportDrawExcel::InitializeTwoTitles()
{
    // The line shares its first row with the column titles, whose line count it keeps: the engine's line numbers
    // put the one above the other, in a new export and in an update alike.
    m_firstColumnTitleRow = FirstColumnTitleRow();
    m_twoTitlesColumn = 1;
    m_columnSpacing = true;
}

void CReportDrawExcel::BeforeTwoTitlesText(SHORT step)
{
    m_twoTitlesStep = step;
}

void CReportDrawExcel::BeforeTwoTitlesTextSpecialized(unsigned char keepStep, int)
{
    if (!keepStep)
        --m_twoTitlesStep;
}

void CReportDrawExcel::AfterTwoTitlesColumn(SHORT columns)
{
    m_twoTitlesColumn += StepsByColumnCount() ? columns : m_twoTitlesStep;
}

void CReportDrawExcel::FinishTwoTitles(SHORT lines)
{
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, std::max<SHORT>(lines, 1));
}

void CReportDrawExcel::PutTwoTitlesText(const char* text, int, int, SHORT line)
{
    const int32_t titleLine = std::max<SHORT>(line, 0);
    const int32_t row = m_firstColumnTitleRow + titleLine;
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, titleLine + 1);
    // The cell that gets the text is the one that gets its name.
    const int32_t column = SheetColumnOf(m_twoTitlesColumn);
    m_currentColumn = column;
    m_currentRow = row;
    GiveCellName(ReportDraw::kNameColumn, column, row, kTwoTitlesFlag, static_cast<uint16_t>(titleLine));
    const std::string shown =
        UpdateColumnTitle(column, row, static_cast<uint16_t>(titleLine), text ? text : "", kTwoTitlesFlag);
    // Written also when empty, so that a group without a text of its own leaves no old text above it.
    WriteText(column, row, shown);
    Guarded("Formatting a two-titles text", [&] {
        if (m_worksheet && column >= 1)
            SetFontOf(Cell(column, row), kTwoTitlesFontSection);
    });
}

void CReportDrawExcel::UnderlineTwoTitles(SHORT line)
{
    const int32_t row = m_firstColumnTitleRow - 1 + std::max<int32_t>(1, line);
    const int32_t first = SheetColumnOf(m_twoTitlesColumn);
    // The span ends at the group's last column, so that a spacer after the group stays out of it.
    const int32_t last = SheetColumnOf(m_twoTitlesColumn + std::max(m_twoTitlesStep, 1) - 1);
    if (first < 1 || m_firstColumnTitleRow < 1)
        return;
    Guarded("Underlining the two titles", [&] {
        if (!m_worksheet)
            return;
        const std::string span = ReportDraw::RangeText(first, m_firstColumnTitleRow, last, row);
        const Xl::Range range = m_worksheet.Range(span);
        const Xl::Border bottom = range.Borders().Item(Excel::xlEdgeBottom);
        bottom.SetLineStyle(Excel::xlContinuous);
        bottom.SetWeight(Excel::xlThick);
        CenterAcrossSelection(range);
        m_twoTitlesSpans.push_back(span);
    });
}

void CReportDrawExcel::CentreTwoTitles()
{
    for (const std::string& span : m_twoTitlesSpans)
        CenterAcrossSelection(m_worksheet.Range(span));
}
