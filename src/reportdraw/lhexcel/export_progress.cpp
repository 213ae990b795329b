// The working window of an export: opened with the first row range, in place of the message that Excel is being
// started, polled after every row, closed with the last range or when the drawer goes. A cancel there stops the
// drawing, and the workbook is then never saved.

#include "include/host/forms/progress.h"
#include "src/frame/module_instance.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kSendingReport = 1;
constexpr SHORT kWritingFormats = 11;
constexpr SHORT kWorkingMode = 9;
/// Two rows of the report make one step of the bar.
constexpr LONG kRowsPerStep = 2;

} // namespace

void CReportDrawExcel::CloseStartingMessage()
{
    if (!m_progress)
        return;
    DestroyProgressMessage(static_cast<ProgressMsgTag*>(m_progress));
    m_progress = nullptr;
}

void CReportDrawExcel::OpenProgress(LONG rows)
{
    CloseStartingMessage();
    if (m_exportRunning)
        return;
    DoWorking(GetModuleInstance(), rows / kRowsPerStep, kProgressCaptions, kSendingReport, kWorkingMode);
    m_exportRunning = true;
}

void CReportDrawExcel::CloseProgress()
{
    if (!m_exportRunning)
        return;
    EndWorking();
    m_exportRunning = false;
}

bool CReportDrawExcel::OpenWriteBackProgress(int32_t lastRow)
{
    if (!m_worksheet || !m_workbook || m_failed || m_cancelled || m_rangesToFinish > 0)
        return false;
    DoWorking(GetModuleInstance(), LastDataColumn() + lastRow, kProgressCaptions, kWritingFormats, kWorkingMode);
    return true;
}

bool CReportDrawExcel::ProgressGoesOn()
{
    if (m_cancelled)
        return false;
    if (m_exportRunning && !Percent(1, false))
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Detail, "The export was cancelled");
        m_cancelled = true;
    }
    return !m_cancelled;
}
