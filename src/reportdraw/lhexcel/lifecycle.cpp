// The drawer's life: construction, the options it owns, the notifications it observes, and the initialise and
// finish steps around each part of the report.

#include "include/host/forms/progress.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{

constexpr SHORT kTargetRefused = 38;
/// Room for the export's time in seconds, as "%f" prints it.
constexpr std::size_t kSecondsChars = 64;

/// Closes a working window that was opened, however the step inside it ends.
class WorkingWindow
{
public:
    explicit WorkingWindow(bool opened) : m_opened(opened) {}
    ~WorkingWindow()
    {
        if (m_opened)
            EndWorking();
    }
    WorkingWindow(const WorkingWindow&) = delete;
    WorkingWindow& operator=(const WorkingWindow&) = delete;

private:
    bool m_opened;
};

/// When the export began; the finish traces how long it took.
std::chrono::steady_clock::time_point gExportStartTime = std::chrono::steady_clock::now();

} // namespace

CReportDrawExcel::CReportDrawExcel() = default;

CReportDrawExcel::~CReportDrawExcel()
{
    // A drawing that failed or stopped half-way leaves no working window behind.
    CloseStartingMessage();
    CloseProgress();
}

void CReportDrawExcel::SetPrefs(void* options)
{
    m_options.reset(static_cast<ExcelExportOptions*>(options));
}

void CReportDrawExcel::OnNotify(CNotifyUI& notification)
{
    if (notification.kind != CNotifyUI::kCloseRequested)
        return;
    notification.Cancel();
    m_closeRequested = true;
}

void CReportDrawExcel::OnNotify(CNotifyDataAboutToCloseSystem& notification)
{
    notification.Cancel();
    m_closeRequested = true;
}

void CReportDrawExcel::Guarded(const char* what, const std::function<void()>& step)
{
    if (m_failed)
        return;
    try
    {
        step();
    }
    catch (const _com_error& error)
    {
        OnExcelFailure(what, error.Error());
    }
}

void CReportDrawExcel::GuardedCell(const char* what, const std::function<void()>& step)
{
    if (m_failed)
        return;
    try
    {
        step();
    }
    catch (const _com_error& error)
    {
        OnExcelFailure(what, error.Error());
        if (m_failed)
            return;
        // Excel keeps a protected or shared sheet from being written: the workbook is left as it was.
        ReportDraw::ShowErrorText(kTargetRefused);
        m_failed = true;
    }
}

void CReportDrawExcel::OnExcelFailure(const char* what, HRESULT code)
{
    ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                            std::string(what) + " failed: " + std::to_string(static_cast<uint32_t>(code)));
    if (!ReportDraw::IsExcelGone(code))
        return;
    // Without Excel nothing more can be drawn, and the workbook must not be saved half-made.
    if (!m_failed)
        ReportDraw::ShowErrorText(ReportDraw::kExcelGone);
    m_failed = true;
    m_worksheet = Xl::Worksheet();
    m_workbook = Xl::Workbook();
}

void CReportDrawExcel::InitializeReport()
{
    m_rangesToFinish = 0;
    m_failed = false;
}

unsigned char CReportDrawExcel::InitializeHeader()
{
    m_lastHeaderRow = 0;
    // Each sheet prints its own page header and notes its own header elements.
    for (std::string& text : m_pageHeader)
        text.clear();
    m_headerLineHeights = {};
    m_headerFlags = 0;
    m_headerTextWidth = 0;
    m_boldItalicRanges.clear();
    m_columnSpacing = true;
    PrepareColumns();
    return 1;
}

void CReportDrawExcel::PrepareColumns()
{
    if (!m_worksheet || m_sheetPrepared)
        return;
    Guarded("Preparing the columns", [&] {
        m_sheetPrepared = true;
        if (m_hasRowTitleArea && m_firstDataColumn > 1)
            SetFontOf(m_worksheet.Range(ReportDraw::ColumnLetters(1) + ":" +
                                        ReportDraw::ColumnLetters(m_firstDataColumn - 1)),
                      kRowTitleFont);
    });
}

void CReportDrawExcel::InitializeMainReport(LONG rows)
{
    OpenProgress(rows);
    gExportStartTime = std::chrono::steady_clock::now();
    m_columnFormats.assign(static_cast<std::size_t>(std::max(m_dataColumns, 0)) + 1, ColumnFormat());
    m_lastHeaderRow = 0;
    m_columnTitleLines = 0;
    m_firstUntitledColumn = 0;
    m_rowHasPercent = false;
    m_sectionStart = -1;
    m_sectionFont = -1;
    m_checkMarkColumn = 0;
    m_twoTitlesSpans.clear();
    BuildNumberFormats();
}

int32_t CReportDrawExcel::FirstColumnTitleRow() const
{
    // The titles stand right below the header lines on the sheet, or at the top when the header is printed only;
    // an update writes them where the old ones stood.
    if (InUpdate() && m_update->columns.GetFirstTitleRow() >= 1)
        return m_update->columns.GetFirstTitleRow();
    return m_lastHeaderRow + 1;
}

void CReportDrawExcel::InitializeColumnTitles()
{
    m_firstColumnTitleRow = FirstColumnTitleRow();
    m_columnTitleLines = 0;
    m_columnSpacing = true;
}

void CReportDrawExcel::InitializeRowTitles()
{
    if (m_firstColumnTitleRow == 0)
        InitializeColumnTitles();
    m_columnSpacing = false;
    m_firstDataRow = m_firstColumnTitleRow + m_columnTitleLines;
    if (m_lastUsableRow <= m_firstDataRow)
        m_lastUsableRow = m_firstDataRow;
}

void CReportDrawExcel::InitializeSummaryBody()
{
    FreezeTitlePanes();
    m_columnSpacing = true;
    m_dataRowHeight =
        kRowHeightMargin + std::max<int32_t>(m_fonts[kRowTitleFont].charWidth, m_fonts[kSummaryRowFont].charWidth);
}

void CReportDrawExcel::InitializeTransBody()
{
    FreezeTitlePanes();
    m_columnSpacing = true;
    m_dataRowHeight =
        kRowHeightMargin + std::max<int32_t>(m_fonts[kRowTitleFont].charWidth, m_fonts[kTransactionLineFont].charWidth);
    if (m_blocksInUse)
    {
        m_textBlock.Close();
        m_textBlocksMade = true;
    }
}

void CReportDrawExcel::FinishHeader()
{
    m_columnSpacing = false;
}

void CReportDrawExcel::FinishColumnTitles(SHORT lines)
{
    if (m_worksheet && SpacesColumns())
    {
        m_columnSpacing = false;
        SetSpacerWidths();
    }
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, lines);
}

void CReportDrawExcel::SetSpacerWidths()
{
    // The spacers stand between the data columns as they are spaced: after column f, f + 2, and so on.
    for (int32_t i = 1; i < m_dataColumns && m_worksheet; ++i)
    {
        const int32_t spacer = m_firstDataColumn + 2 * i - 1;
        bool set = false;
        Guarded("Narrowing a spacer column", [&] {
            m_worksheet.Range(ReportDraw::ColumnLetters(spacer) + ":" + ReportDraw::ColumnLetters(spacer))
                .SetColumnWidth(kSpacerWidth);
            set = true;
        });
        if (!set)
            return;
    }
}

void CReportDrawExcel::FinishMainReport()
{
    FlushTextBlocks();
    FlushRowTitleBlock();
    if (m_rangesToFinish > 0)
        --m_rangesToFinish;
    if (m_rangesToFinish == 0 || m_cancelled)
        CloseProgress();
    const int32_t lastRow = std::max(m_currentRow, m_firstDataRow + LastIndexOfRange());
    Guarded("Finishing a sheet", [&] { FinishSheet(lastRow); });
    {
        const WorkingWindow writing(OpenWriteBackProgress(lastRow));
        WriteBackUpdate();
        if (m_worksheet && !m_dataRows.Write(m_worksheet))
            ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The data rows could not be named");
        FinishUpdate(lastRow);
    }
    if (m_rangesToFinish > 0)
        return;
    Guarded("Keeping the report's definition", [&] {
        if (!m_worksheet)
            return;
        WriteReportDefinition();
        WriteProperties();
    });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - gExportStartTime;
    char seconds[kSecondsChars] = {};
    std::snprintf(seconds, sizeof seconds, "%f", elapsed.count());
    ReportDraw::TraceDrawer(Util::TraceLevel::Timing,
                            std::string("LHExcel - Time taken to export excel in Seconds =") + seconds);
}

Util::TString<char> CReportDrawExcel::GetXaml(int, int, unsigned char*)
{
    return {};
}
