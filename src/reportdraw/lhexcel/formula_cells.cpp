// A total as a live formula. A formula that can't be written gets the host's figure, so that no total is lost;
// one that is too long for Excel also gets a red background and, once per export, a notice.

#include "include/host/forms/messages.h"
#include "include/platform/com/com_error.h"
#include "include/platform/windows/hresult.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/formulas.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

constexpr int32_t kRedColourIndex = 3;
/// The host's one-time notice that a formula was too long for Excel; the module gives it its text.
constexpr SHORT kFormulaTooLongNotice = 2121;

} // namespace

unsigned char CReportDrawExcel::NeedsFormulaForCashFlowForecast(LONG kind)
{
    constexpr LONG kForecastKinds[] = {4, 5};
    return m_cashFlow && (kind == kForecastKinds[0] || kind == kForecastKinds[1]);
}

void CReportDrawExcel::PutFormulaCell(ReportCellFormulaType* description, char* text, SHORT, int style,
                                      CellDataType type, LONG column, LONG row)
{
    // The cell's number format comes first: a percent cell in a column of another kind marks its row as holding
    // one, and a scaled figure is then no formula.
    const bool described = description && description->componentCount > 0 && description->first;
    if (described && m_formulasWanted)
        SetTheNumberFormat(column, SheetIndexOf(row), type);
    ReportDraw::FormulaGeometry geometry;
    geometry.firstDataColumn = m_firstDataColumn;
    geometry.firstDataRow = m_firstDataRow;
    geometry.lastUsableRow = m_lastUsableRow;
    geometry.severalSheets = m_severalRanges;
    geometry.sheetNames = m_dataSheetNames;
    geometry.rowHasPercent = m_rowHasPercent;
    geometry.sheetColumnOf = [this](int32_t reportColumn) { return SheetColumnOf(reportColumn); };
    geometry.columnStep = SpacesColumns() ? 2 : 1;
    const auto formula = description ? ReportDraw::BuildFormula(*description, geometry) : std::nullopt;
    if (!formula || !m_formulasWanted)
    {
        PutDataCell(text, static_cast<SHORT>(style), 0, type, column, row);
        return;
    }
    // A total over several cells in a row or a column is what the automatic outline groups by, whatever becomes
    // of the formula below.
    m_lastFormulaWasSum = description->componentCount >= 2 && (description->vertical || description->horizontal);
    if (!m_worksheet)
        return;
    const int32_t sheetColumn = SheetColumnOf(column);
    const int32_t sheetRow = SheetRowOf(row);
    ForgetBlockedText(sheetColumn, sheetRow);
    try
    {
        const Xl::Range cell = Cell(sheetColumn, sheetRow);
        cell.SetFormula(*formula);
        NoteDataCell(sheetColumn, sheetRow);
        if (m_dataIdentifier.IsValid())
            m_formulaBinder.AddFormulaCell(sheetRow, sheetColumn);
    }
    catch (const _com_error& error)
    {
        if (ReportDraw::IsExcelGone(error.Error()))
        {
            OnExcelFailure("Writing a formula", error.Error());
            return;
        }
        // Whatever the reason Excel refused it, the cell gets the host's figure.
        PutDataCell(text, static_cast<SHORT>(style), 0, type, column, row);
        if (error.Error() != E_OUTOFMEMORY)
            return;
        Guarded("Marking a formula that is too long",
                [&] { Cell(sheetColumn, sheetRow).Interior().SetColorIndex(kRedColourIndex); });
        if (!m_tooLongNoticeShown)
        {
            m_tooLongNoticeShown = true;
            const std::string notice =
                ReportDraw::ErrorText(ReportDraw::kFormulaTooLong, {ReportDraw::CellText(sheetColumn, sheetRow)});
            OneTimeMessage(nullptr, kFormulaTooLongNotice, nullptr, notice.c_str(), nullptr);
        }
    }
}
