// What an update learns while the report is drawn: where each header element, column and row of the old sheet is
// written now, and which titles keep the text the user gave them; and what it writes back at the finish.

#include "include/platform/com/com_error.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

constexpr int kCancelled = 1;

} // namespace

int64_t CReportDrawExcel::UpdateCellId(int kind, int32_t row, uint8_t flag, uint16_t discriminator)
{
    m_dataIdentifier.SetCurrentRow(static_cast<uint32_t>(row));
    m_dataIdentifier.SetRowData(m_rowData);
    m_dataIdentifier.SetReportData(m_reportData);
    m_dataIdentifier.SetFlag(flag);
    m_dataIdentifier.SetDiscriminator(discriminator);
    int64_t id = -1;
    return m_dataIdentifier.GetId(kind, id) ? id : -1;
}

bool CReportDrawExcel::KeepsSavedTitle(uint32_t axisType) const
{
    // Titles of an axis whose ids don't name the item (an account, a total) are the user's once renamed.
    return !m_dataIdentifier.IsIdentifiableColumnType(axisType);
}

std::string CReportDrawExcel::UpdateHeaderText(int kind, int32_t column, int32_t row, const std::string& text)
{
    if (!InUpdate() || kind < 0)
        return text;
    const int64_t id = UpdateCellId(kind, row, 0, 0);
    if (id < 0)
        return text;
    m_update->header.SetPosition(id, row, column);
    ReportDraw::LhXlHeaderInfo saved;
    if ((kind == ReportDraw::kNameCompany || kind == ReportDraw::kNameTitle) && m_update->header.GetRecord(id, saved))
        return saved.text;
    return text;
}

std::string CReportDrawExcel::UpdateColumnTitle(int32_t column, int32_t row, uint16_t line, const std::string& text,
                                                uint8_t flag)
{
    if (!InUpdate())
        return text;
    // A two-titles text (flag 1) keeps the user's text by the same rule as the column titles below it.
    const int64_t id = UpdateCellId(ReportDraw::kNameColumn, row, flag, line);
    if (id < 0)
        return text;
    m_update->columns.SetColumnPosition(id, row, column);
    const ReportDefTag* definition = m_report ? m_report->definition : nullptr;
    ReportDraw::LhXlColumnInfo saved;
    if (definition && KeepsSavedTitle(definition->columnAxisType) && m_update->columns.GetRecord(id, saved))
        return saved.text;
    return text;
}

std::string CReportDrawExcel::UpdateRowTitle(int32_t column, int32_t row, const std::string& text)
{
    if (!InUpdate())
        return text;
    const int64_t id = UpdateCellId(ReportDraw::kNameRow, row, 0, 0);
    if (id < 0)
        return text;
    const ReportDefTag* definition = m_report ? m_report->definition : nullptr;
    ReportDraw::LhXlRowInfo saved;
    const bool keep = definition && KeepsSavedTitle(definition->rowAxisType) && m_update->rows.GetRecord(id, saved);
    m_update->rows.SetRowPosition(id, row, column);
    return keep ? saved.text : text;
}

void CReportDrawExcel::UpdateDataRow(int32_t row)
{
    if (InUpdate())
        m_update->rows.SetCurrentRow(row);
}

void CReportDrawExcel::WriteBackUpdate()
{
    if (!InUpdate() || !m_worksheet || m_update->writtenBack)
        return;
    ReportDraw::UpdateBinders& update = *m_update;
    update.writtenBack = true;
    try
    {
        if (Flag(kExcelHeaderOnScreen))
            update.header.Write();
        update.columns.Write();
        update.rows.Write();
        update.formats.Write();
    }
    catch (int code)
    {
        if (code != kCancelled)
            throw;
        // A cancelled write-back leaves no half-updated sheet: it is emptied, and the host saves nothing.
        ReportDraw::TraceDrawer(Util::TraceLevel::Detail, "The update was cancelled while writing back");
        Guarded("Clearing the worksheet", [&] { ClearWorksheet(m_worksheet); });
        m_failed = true;
    }
    catch (const _com_error& error)
    {
        if (ReportDraw::IsExcelGone(error.Error()))
        {
            OnExcelFailure("Writing the update back", error.Error());
            return;
        }
        // A sheet whose columns or rows were only partly brought back is not saved, and the user is told.
        ReportDraw::TraceDrawer(Util::TraceLevel::Failure, "COM Exception. HRESULT error-- " +
                                                               std::to_string(static_cast<uint32_t>(error.Error())));
        ReportDraw::ShowErrorText(ReportDraw::kUpdateFailed);
        StopWriteBack(false);
    }
}
