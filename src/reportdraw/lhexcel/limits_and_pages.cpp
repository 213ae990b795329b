// How many rows and columns a sheet holds, read from Excel once per drawer.

#include "include/platform/com/com_error.h"
#include "include/platform/excel/workbook.h"
#include "src/reportdraw/lhexcel/column_limit.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <string>

namespace
{

// Measures an Excel sheet in a temporary workbook and checks the report's size against it.
// GetMaxTotalNumOfDataRows sets the row and column limits together, so it has to run before the
// other checks can compare with real figures. SetFirstDataColumn supplies the row-title count that
// both column checks add to the data columns, so it also comes first.
constexpr int32_t kDefaultSheetRows = 65536;
constexpr int32_t kRowsOfHeaderOnScreen = 3;
constexpr SHORT kRowsExceedLimit = 27;
constexpr SHORT kColumnsExceedLimit = 11;
constexpr SHORT kSpacingDropped = 12;

} // namespace

void CReportDrawExcel::GetMaxTotalNumOfDataRows(ULONG* rows)
{
    if (!m_rowLimitRead && m_application)
    {
        Xl::Workbook scratch;
        try
        {
            // A sheet of a workbook of its own, so that the user's workbook is not touched.
            scratch = m_application.Workbooks().Add();
            const Xl::Worksheet sheet = scratch.ActiveSheet();
            m_lastUsableRow = sheet.Rows().Count();
            m_columnLimit =
                ReportDraw::IsColumnLimitLegacy() ? ReportDraw::kLegacyColumnLimit : sheet.Columns().Count();
            m_rowLimitRead = true;
        }
        catch (const _com_error&)
        {
            // m_rowLimitRead stays false here, so a later call measures again instead of keeping
            // the default for good.
            m_lastUsableRow = kDefaultSheetRows;
        }
        try
        {
            // Closing has its own try block, so a failure here does not discard the limits just
            // read.
            if (scratch)
                scratch.Close(false);
        }
        catch (const _com_error&)
        {
            ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The workbook that measured a sheet stays open");
        }
    }
    // Without an application nothing was measured, and a limit of zero would make any row count
    // look too large.
    if (m_lastUsableRow == 0)
        m_lastUsableRow = kDefaultSheetRows;
    if (rows)
        *rows = static_cast<ULONG>(m_lastUsableRow);
}

void CReportDrawExcel::SetFirstDataColumn(ULONG rowTitleColumns)
{
    m_rowTitleColumns = static_cast<int32_t>(rowTitleColumns);
    m_firstDataColumn = m_rowTitleColumns + 1;
    m_currentColumn = 0;
}

unsigned char CReportDrawExcel::SetTotalNumOfDataColumns(ULONG columns)
{
    m_dataColumns = columns == 0 ? 1 : static_cast<int32_t>(columns);
    ReportDraw::ReportWideExport(m_rowTitleColumns + m_dataColumns);
    // A limit of zero means that no column count was read, and the answer is then 0 for any
    // report.
    return m_columnLimit > 0 && m_rowTitleColumns + m_dataColumns <= m_columnLimit;
}

void CReportDrawExcel::DataColumnsExceedLimitMessage(ULONG columns)
{
    m_dataColumns = columns == 0 ? 1 : static_cast<int32_t>(columns);
    const int32_t total = m_rowTitleColumns + m_dataColumns;
    SHORT message = kColumnsExceedLimit;
    // With 2 title and 10 data columns the total is 12, but spacers stretch it to 2 + 20 - 1 = 21.
    if (total <= m_columnLimit)
    {
        // The columns fit; with a spacer between each two of them they may not, and then this export has none.
        if (!Flag(kExcelSpaceBetweenColumns) || m_rowTitleColumns + 2 * m_dataColumns - 1 <= m_columnLimit)
            return;
        // SpacesColumns reads this flag, so clearing it makes later cells land in unspaced
        // columns.
        m_options->flags &= ~static_cast<uint32_t>(kExcelSpaceBetweenColumns);
        message = kSpacingDropped;
    }
    ReportDraw::ShowErrorText(
        message, {std::to_string(total), std::to_string(m_rowTitleColumns), std::to_string(m_dataColumns)});
}

void CReportDrawExcel::DataRowsExceedLimitMessage(ULONG rows)
{
    int32_t needed = rows == 0 ? 1 : static_cast<int32_t>(rows);
    if (Flag(kExcelHeaderOnScreen))
        needed += kRowsOfHeaderOnScreen;
    // The message gets the excess: 65540 rows plus 3 for the header exceed 65536 by 7.
    if (needed > m_lastUsableRow)
        ReportDraw::ShowErrorText(kRowsExceedLimit, std::to_string(needed - m_lastUsableRow));
}
