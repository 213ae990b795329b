// Writing the user's formulas back: each reference moves to where its cell went, and the formula goes to where its
// own cell went, with the format it had.

#include "include/platform/com/com_error.h"
#include "include/platform/com/variant.h"
#include "include/platform/excel/constants.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/binders/formula_binder.h"
#include "src/reportdraw/binders/reference_text.h"

namespace ReportDraw
{

namespace
{

constexpr const char* kTextFormat = "@";
constexpr const char* kGeneralFormat = "General";

/// Leaves the application calculating automatically however the write-back ends.
class AutomaticCalculationAtEnd
{
public:
    explicit AutomaticCalculationAtEnd(const Xl::Application& application) : m_application(application)
    {
        if (m_application)
            m_application.SetCalculation(Excel::xlCalculationManual);
    }
    ~AutomaticCalculationAtEnd()
    {
        if (!m_application)
            return;
        try
        {
            m_application.SetCalculation(Excel::xlCalculationAutomatic);
        }
        catch (const _com_error&)
        {
            // The failure that ended the write-back is the one to report.
        }
    }
    AutomaticCalculationAtEnd(const AutomaticCalculationAtEnd&) = delete;
    AutomaticCalculationAtEnd& operator=(const AutomaticCalculationAtEnd&) = delete;

private:
    Xl::Application m_application;
};

} // namespace

bool CLhXlFormulaBinder::Write()
{
    // A report drawn over several sheets finishes each of them; the formulas belong to the first.
    if (m_written)
        return true;
    m_written = true;
    PlaceFormulaCells();
    {
        const AutomaticCalculationAtEnd calculation(m_owner.FormulaApplication());
        for (LhXlFormulaInfo& record : m_formulas)
        {
            if (!record.cell.HasProblem())
                RewriteFormula(record);
            m_owner.PollCancel();
        }
    }
    if (const Xl::Worksheet log = m_owner.FormulaLogSheet())
        WriteComments(log, m_owner.FormulaAlertSheet());
    return true;
}

bool CLhXlFormulaBinder::HasWork() const
{
    for (const LhXlFormulaInfo& record : m_formulas)
        if (record.cell.HasProblem() || record.cell.HasAdjustment())
            return true;
    return false;
}

void CLhXlFormulaBinder::RewriteFormula(LhXlFormulaInfo& record)
{
    m_formulaReason = 0;
    m_referenceReason = 0;
    std::string work = record.formula;
    size_t position = 0;
    size_t failed = 0;
    for (size_t i = 0; i < record.references.size(); ++i)
    {
        m_formulaReason = 0;
        m_referenceReason = 0;
        std::string newText;
        bool goOn = true;
        const bool ok = RewriteReference(record, i, newText, goOn);
        if (!goOn)
        {
            failed = record.references.size();
            break;
        }
        if (!ok)
        {
            newText.clear();
            SetAdjustment(record.cell, kAdjustmentReferenceDropped);
            ++failed;
        }
        ReplaceReference(record.references[i], newText, work, position);
    }
    if (!record.references.empty() && failed == record.references.size())
    {
        if (!record.cell.HasProblem())
            SetProblem(record.cell, kProblemNoReferenceLeft);
        return;
    }
    record.rewritten = work;
    PlaceFormula(record);
}

bool CLhXlFormulaBinder::RewriteReference(LhXlFormulaInfo& record, size_t index, std::string& newText, bool& goOn)
{
    goOn = true;
    LhXlReferenceInfo& reference = record.references[index];
    LhXlCellInfo& first = reference.first;
    LhXlCellInfo& second = reference.second;
    const int32_t row1 = ComputeNewRow(first, true);
    const int32_t column1 = ComputeNewColumn(first);
    const bool range = !second.address.empty();
    if (!range && (row1 < 1 || column1 < 1))
        return false;
    int32_t row2 = 0;
    int32_t column2 = 0;
    if (range)
    {
        if (row1 < 1)
        {
            goOn = false;
            return false;
        }
        row2 = ComputeNewRow(second, false);
        if (second.HasProblem())
        {
            if (m_formulaReason == kProblemBeyondBlock)
                SetProblem(record.cell, kProblemRangeEndBeyondBlock);
        }
        else if (second.HasAdjustment())
            SetAdjustment(record.cell, kAdjustmentRangeEndMoved);
        column2 = ComputeNewColumn(second);
        if (column1 < 1 || row2 < 1)
        {
            goOn = false;
            return false;
        }
        if (column2 < 1)
            return false;
    }
    newText = FormatReference(first, column1, row1);
    if (range)
        newText += ":" + FormatReference(second, column2, row2);
    return true;
}

std::string CLhXlFormulaBinder::FormatReference(LhXlCellInfo& cell, int32_t column, int32_t row)
{
    std::string text;
    if (cell.columnAbsolute)
        text += '$';
    text += ExcelHelper::ColumnIndexToLetters(column - 1);
    if (cell.rowAbsolute)
        text += '$';
    text += std::to_string(row);
    cell.newAddress = text;
    return text;
}

void CLhXlFormulaBinder::ReplaceReference(const LhXlReferenceInfo& reference, const std::string& newText,
                                          std::string& formula, size_t& position)
{
    const size_t at = FindWholeReference(formula, reference.token, position);
    if (at == std::string::npos)
        return;
    formula.replace(at, reference.token.size(), newText);
    position = at + newText.size();
}

void CLhXlFormulaBinder::PlaceFormula(LhXlFormulaInfo& record)
{
    LhXlCellInfo& cell = record.cell;
    const int32_t column = ComputeNewColumn(cell);
    const int32_t row = ComputeNewRow(cell, true);
    if (column < 1)
    {
        if (!cell.HasProblem())
            SetProblem(cell, kProblemNoPlace);
        return;
    }
    cell.newAddress = ExcelHelper::ColumnIndexToLetters(column - 1);
    if (row >= 1)
        cell.newAddress += std::to_string(row);
    WriteFormulaCell(record);
}

void CLhXlFormulaBinder::WriteFormulaCell(LhXlFormulaInfo& record)
{
    LhXlCellInfo& cell = record.cell;
    try
    {
        const Xl::Worksheet sheet = m_owner.TargetWorksheet();
        const Xl::Range target = sheet.Range(cell.newAddress);
        const int32_t row = target.Row();
        const int32_t column = target.Column();
        if (row < 0 || column < 0)
        {
            SetProblem(cell, kProblemNoPlace);
            return;
        }
        if (Com::ValueAs<std::string>(target.NumberFormatLocal()) == kTextFormat)
            target.SetNumberFormat(kGeneralFormat);
        sheet.Cells().Item(row, column).SetFormula(record.rewritten);
        ExcelHelper::ApplyFormat(sheet.As<Excel::_Worksheet>(), CString(cell.newAddress), record.format);
    }
    catch (const _com_error&)
    {
        SetProblem(cell, kProblemWriteFailed);
    }
}

void CLhXlFormulaBinder::RestoreFormatsFrom(int32_t firstRow)
{
    const Xl::Worksheet sheet = m_owner.TargetWorksheet();
    for (LhXlFormulaInfo& record : m_formulas)
    {
        if (record.cell.HasProblem() || record.cell.newAddress.empty())
            continue;
        LONG row = 0;
        std::string letters;
        bool absolute = false;
        ExcelHelper::ParseCellReference(record.cell.newAddress.c_str(), letters, &row, &absolute, &absolute);
        if (row >= firstRow)
            ExcelHelper::ApplyFormat(sheet.As<Excel::_Worksheet>(), CString(record.cell.newAddress), record.format);
    }
}

} // namespace ReportDraw
