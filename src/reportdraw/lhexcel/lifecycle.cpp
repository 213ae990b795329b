// The drawer's life: construction, the options it owns, the notifications it observes, and the initialise and
// finish steps around each part of the report.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <algorithm>
#include <chrono>

namespace
{

/// When the export began; the finish traces how long it took.
std::chrono::steady_clock::time_point gExportStartTime = std::chrono::steady_clock::now();

} // namespace

CReportDrawExcel::CReportDrawExcel() = default;

CReportDrawExcel::~CReportDrawExcel() = default;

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
    for (std::string& text : m_pageHeader)
        text.clear();
    return 1;
}

void CReportDrawExcel::InitializeMainReport(LONG)
{
    gExportStartTime = std::chrono::steady_clock::now();
    m_lastHeaderRow = 0;
    m_columnTitleLines = 0;
    m_rowHasPercent = false;
}

void CReportDrawExcel::InitializeColumnTitles()
{
    // The titles stand right below the header lines on the sheet, or at the top when the header is printed only;
    // an update writes them where the old ones stood.
    m_firstColumnTitleRow = m_lastHeaderRow + 1;
    if (InUpdate() && m_update->columns.GetFirstTitleRow() >= 1)
        m_firstColumnTitleRow = m_update->columns.GetFirstTitleRow();
    m_columnTitleLines = 0;
}

void CReportDrawExcel::InitializeTwoTitles()
{
    InitializeColumnTitles();
}

void CReportDrawExcel::InitializeRowTitles()
{
    if (m_firstColumnTitleRow == 0)
        InitializeColumnTitles();
    m_firstDataRow = m_firstColumnTitleRow + m_columnTitleLines;
    if (m_lastUsableRow <= m_firstDataRow)
        m_lastUsableRow = m_firstDataRow;
}

void CReportDrawExcel::InitializeSummaryBody() {}

void CReportDrawExcel::InitializeTransBody() {}

void CReportDrawExcel::FinishHeader() {}

void CReportDrawExcel::FinishColumnTitles(SHORT lines)
{
    m_columnTitleLines = std::max<int32_t>(m_columnTitleLines, lines);
}

void CReportDrawExcel::FinishTwoTitles(SHORT lines)
{
    FinishColumnTitles(lines);
}

void CReportDrawExcel::FinishRowTitles(LONG) {}

void CReportDrawExcel::FinishRowTitles() {}

void CReportDrawExcel::FinishSummaryBody(LONG row)
{
    m_lastReportRow = std::max<int32_t>(m_lastReportRow, row);
}

void CReportDrawExcel::FinishTransBody(LONG row)
{
    FinishSummaryBody(row);
}

void CReportDrawExcel::FinishMainReport()
{
    const int32_t lastRow = m_currentRow;
    if (m_rangesToFinish > 0)
        --m_rangesToFinish;
    Guarded("Finishing a sheet", [&] { AutoFitAndFinish(); });
    WriteBackUpdate();
    if (m_worksheet && !m_dataRows.Write(m_worksheet))
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The data rows could not be named");
    FinishUpdate(lastRow);
    if (m_rangesToFinish > 0)
        return;
    Guarded("Keeping the report's definition", [&] {
        if (!m_worksheet)
            return;
        WriteReportDefinition();
        WriteProperties();
    });
    const auto elapsed = std::chrono::steady_clock::now() - gExportStartTime;
    ReportDraw::TraceDrawer(Util::TraceLevel::Timing,
                            "Export took " +
                                std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
                                " ms");
}

Util::TString<char> CReportDrawExcel::GetXaml(int, int, unsigned char*)
{
    return {};
}
