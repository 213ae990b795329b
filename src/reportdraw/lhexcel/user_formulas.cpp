// The user's formulas at the end of an export: the report's own formulas are named so that a later update can tell
// them apart, an update puts the user's back, keeps the copy of the old sheet only when it is needed, and leaves
// the rows below the report in the general format without touching what it restored there.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/workbook.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

/// The sheet that explains an update's notes, when the workbook carries it.
constexpr const char* kAlertSheetName = "Alert";
constexpr const char* kGeneralFormat = "General";

} // namespace

Xl::Application CReportDrawExcel::FormulaApplication() const
{
    return m_application;
}

Xl::Worksheet CReportDrawExcel::TargetWorksheet() const
{
    return m_worksheet;
}

Xl::Worksheet CReportDrawExcel::FormulaLogSheet() const
{
    return m_update ? m_update->logSheet : Xl::Worksheet();
}

Xl::Worksheet CReportDrawExcel::FormulaAlertSheet() const
{
    Excel::_WorksheetPtr alert;
    if (!m_workbook || !ExcelHelper::GetSheetByName(m_workbook.As<Excel::_Workbook>(), kAlertSheetName, alert))
        return {};
    return ExcelAutomation::As<Xl::Worksheet>(alert);
}

void CReportDrawExcel::PollCancel()
{
    OnUserCancel(true);
}

const ReportDraw::FormulaLayout& CReportDrawExcel::Layout() const
{
    if (InUpdate())
        m_formulaLayout.Attach(&m_update->columns, &m_update->rows);
    else
        m_formulaLayout.Attach(nullptr, nullptr);
    return m_formulaLayout;
}

void CReportDrawExcel::WriteUserFormulas()
{
    if (!m_worksheet)
        return;
    if (!m_formulaBinder.WriteFormulaNames())
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The report's formulas could not be named");
    m_formulaBinder.Write();
}

void CReportDrawExcel::SettleBackupSheets()
{
    // Both copies were made, even when the one with the notes has gone again because there was nothing to note.
    if (!InUpdate() || !m_update->logSheet || !m_update->originalSheet)
        return;
    if (Flag(kExcelKeepBackupSheet) || m_formulaBinder.HasWork())
    {
        m_update->originalSheet.SetVisible(Excel::xlSheetVisible);
        return;
    }
    ExcelHelper::DeleteWorksheet(m_application.As<Excel::_Application>(),
                                 m_update->originalSheet.As<Excel::_Worksheet>());
    m_update->originalSheet = Xl::Worksheet();
}

void CReportDrawExcel::ResetBelowReport(int32_t lastRow)
{
    // The rows inserted for the user's own rows pushed the end of the report down.
    const int32_t first = lastRow + m_formulaBinder.InsertedRowCount() + 1;
    const int32_t lastColumn = SheetColumnOf(m_dataColumns);
    if (!m_worksheet || first > m_lastUsableRow || lastColumn < 1)
        return;
    m_worksheet.Range(ReportDraw::RangeText(1, first, lastColumn, m_lastUsableRow)).SetNumberFormat(kGeneralFormat);
    m_formulaBinder.RestoreFormatsFrom(first);
}

void CReportDrawExcel::StopWriteBack(bool clearSheet)
{
    // Nothing of a write-back that stopped half-way is saved: the workbook stays as it was on disk.
    m_failed = true;
    if (!clearSheet)
        return;
    try
    {
        ClearWorksheet(m_worksheet);
    }
    catch (const _com_error& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                                "Clearing the sheet failed: " + std::to_string(static_cast<uint32_t>(error.Error())));
    }
}

void CReportDrawExcel::FinishUpdate(int32_t lastRow)
{
    if (m_failed)
        return;
    try
    {
        WriteUserFormulas();
        SettleBackupSheets();
    }
    catch (int)
    {
        StopWriteBack(true);
        return;
    }
    catch (const _com_error& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure, "COM Exception. HRESULT error-- " +
                                                               std::to_string(static_cast<uint32_t>(error.Error())));
        ReportDraw::ShowErrorText(ReportDraw::kUpdateFailed);
        StopWriteBack(false);
        return;
    }
    catch (const std::exception& error)
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure,
                                std::string("The update's write-back failed: ") + error.what());
        StopWriteBack(true);
        ReportDraw::ShowErrorText(ReportDraw::kUpdateFailed);
        return;
    }
    Guarded("Resetting the rows below the report", [&] { ResetBelowReport(lastRow); });
}
