// The identities of the cells as hidden names of the sheet, for a later update to find them again.

#include "include/platform/com/com_error.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

// Loads the shared identifier with the row's context, asks it for a name, and records the cell
// under it so that its place can be found again.
void CReportDrawExcel::GiveCellName(int kind, int32_t column, int32_t row, uint8_t flag, uint16_t discriminator)
{
    if (!m_worksheet || column < 1 || row < 1)
        return;
    m_dataIdentifier.SetCurrentRow(static_cast<uint32_t>(row));
    m_dataIdentifier.SetRowData(m_rowData);
    m_dataIdentifier.SetReportData(m_reportData);
    m_dataIdentifier.SetFlag(flag);
    m_dataIdentifier.SetDiscriminator(discriminator);
    std::string name;
    int64_t id = 0;
    if (!m_dataIdentifier.GetName(kind, name, id))
        return;
    // Data cells are gathered by row and column in m_dataRows and get no hidden name of their own
    // here.
    if (kind == ReportDraw::kNameData)
    {
        m_dataRows.AddCell(row, column);
        return;
    }
    Guarded("Naming a cell", [&] {
        // The reference is in R1C1 form with the row first: column 3, row 12 gives "=R12C3".
        ReportDraw::AddHiddenName(m_worksheet, name, "=R" + std::to_string(row) + "C" + std::to_string(column));
    });
}

void CReportDrawExcel::NoteDataCell(int32_t column, int32_t row)
{
    GiveCellName(ReportDraw::kNameData, column, row);
}
