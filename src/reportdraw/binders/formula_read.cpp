// Collecting the user's formulas from the old sheet, with where each of their cells stood in the old report.

#include "include/host/reports/excel_formula_parser.h"
#include "include/platform/com/variant.h"
#include "include/platform/excel/constants.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/formula_binder.h"

namespace ReportDraw
{

namespace
{

/// Every cell whose formula text holds an equals sign; only true formulas among them are taken.
constexpr const char* kAnyFormula = "=*";

std::string TextOf(const _variant_t& value)
{
    if (value.vt == VT_BSTR)
        return Com::ValueAs<std::string>(value);
    _variant_t text;
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return {};
    return Com::ValueAs<std::string>(text);
}

bool IsTrue(const _variant_t& value)
{
    _variant_t flag;
    return SUCCEEDED(VariantChangeType(&flag, &value, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
}

} // namespace

bool FormulaLayout::HasDataRowIn(int32_t first, int32_t last) const
{
    for (int32_t row = first; row < last; ++row)
        if (IsDataRow(row))
            return true;
    return false;
}

int LhXlCellInfo::LowestProblem() const
{
    for (int bit = 0; bit < kFlagCount; ++bit)
        if ((problems & (1u << bit)) != 0)
            return bit;
    return -1;
}

CLhXlFormulaBinder::CLhXlFormulaBinder(FormulaBinderOwner& owner) : m_owner(owner) {}

void CLhXlFormulaBinder::Reset()
{
    m_formulas.clear();
    m_placedRows.clear();
    m_insertedRows.clear();
    m_unplacedRows.clear();
    m_formulaReason = 0;
    m_referenceReason = 0;
    m_written = false;
}

void CLhXlFormulaBinder::AddFormulaCell(int32_t row, int32_t column)
{
    m_reportFormulas.AddCell(row, column);
}

bool CLhXlFormulaBinder::WriteFormulaNames()
{
    return m_reportFormulas.Write(m_owner.TargetWorksheet());
}

void CLhXlFormulaBinder::Read()
{
    const Xl::Worksheet sheet = m_owner.TargetWorksheet();
    const Xl::Range cells = sheet.Cells();
    Xl::Range found = cells.Find(kAnyFormula, cells.Item(1, 1), Excel::xlFormulas, Excel::xlPart, Excel::xlByColumns);
    if (!found)
        return;
    const std::string first = found.Address();
    // A text that holds "=" stays where it is, so the search comes back to it; a formula's cell is cleared and
    // never found again. Either brings the search round to where it began.
    std::string firstKept;
    std::string address = first;
    for (;;)
    {
        const int32_t row = found.Row();
        const int32_t column = found.Column();
        if (IsTrue(found.HasFormula()))
        {
            LhXlFormulaInfo record;
            record.formula = TextOf(found.Formula());
            record.cell.address = address;
            FillCellInfo(record.cell);
            ParseFormulaReferences(record);
            ExcelHelper::GetFormat(found.As<Excel::Range>(), record.format);
            m_formulas.push_back(std::move(record));
            found.Clear();
        }
        else if (firstKept.empty())
            firstKept = address;
        const Xl::Range next = cells.FindNext(cells.Item(row, column));
        if (!next)
            return;
        address = next.Address();
        m_owner.PollCancel();
        if (address == first || address == firstKept)
            return;
        found = next;
    }
}

void CLhXlFormulaBinder::FillCellInfo(LhXlCellInfo& cell) const
{
    const FormulaLayout& layout = m_owner.Layout();
    const int32_t last = layout.LargestOldRow();
    cell.columnLetters.clear();
    cell.columnAbsolute = false;
    cell.rowAbsolute = false;
    LONG row = 0;
    ExcelHelper::ParseCellReference(cell.address.c_str(), cell.columnLetters, &row, &cell.columnAbsolute,
                                    &cell.rowAbsolute);
    cell.oldRow = static_cast<int32_t>(row);
    cell.belowReport = last < cell.oldRow;
    cell.distanceToLastRow = last - cell.oldRow;
    const int32_t column = ExcelHelper::ColumnLettersToIndex(cell.columnLetters) + 1;
    cell.rightOfReport = layout.HighestOldColumn() < column;
    cell.columnId = layout.ColumnIdAt(column);
    cell.rowId = layout.RowIdAt(cell.oldRow);
    if (cell.belowReport)
    {
        cell.aboveId = layout.RowIdAt(last);
        cell.aboveDistance = last - cell.oldRow;
    }
    else if (cell.rowId < 1)
    {
        int32_t distanceBelow = 0;
        layout.FindNeighbourRows(cell.oldRow, cell.aboveId, cell.aboveDistance, cell.belowId, distanceBelow);
    }
    if (cell.rowId >= 1 || cell.belowReport)
        return;
    // No report row above and one below: the header and the titles, which an update leaves in their rows. Taken
    // for a row of the user's, such a formula would have no place and be lost.
    cell.aboveReport = cell.aboveId < 1 && cell.belowId >= 1;
    if (cell.aboveReport)
        return;
    cell.userRow = !layout.IsDataRow(cell.oldRow);
    if (cell.belowId < 1)
    {
        cell.dataBlock = true;
        return;
    }
    const int32_t nextReportRow = layout.OldRow(cell.belowId);
    cell.dataBlock = nextReportRow >= 1 && layout.HasDataRowIn(cell.oldRow, nextReportRow);
}

void CLhXlFormulaBinder::ParseFormulaReferences(LhXlFormulaInfo& record) const
{
    std::vector<std::string> tokens;
    CLHReportUtilsInterop::CLHExcelFormulaParser::ParseFormula(record.formula, tokens);
    for (std::string& token : tokens)
    {
        LhXlReferenceInfo reference;
        reference.token = std::move(token);
        ParseReference(reference);
        record.references.push_back(std::move(reference));
    }
}

void CLhXlFormulaBinder::ParseReference(LhXlReferenceInfo& reference) const
{
    if (reference.token.empty())
        return;
    const size_t colon = reference.token.find(':');
    reference.first.address = reference.token.substr(0, colon);
    FillCellInfo(reference.first);
    if (colon == std::string::npos || colon + 1 >= reference.token.size())
        return;
    reference.second.address = reference.token.substr(colon + 1);
    FillCellInfo(reference.second);
}

} // namespace ReportDraw
