#pragma once

// The report library's reading of Excel formula text, which the workbook update uses to find the cells that a user's
// formula refers to.

#include <string>
#include <vector>

namespace CLHReportUtilsInterop
{

class CLHExcelFormulaParser
{
public:
    CLHExcelFormulaParser();
    CLHExcelFormulaParser& operator=(const CLHExcelFormulaParser& other);
    CLHExcelFormulaParser& operator=(CLHExcelFormulaParser&& other);

    /// Fills `tokens` with the cell and range references of the formula's own sheet, in the order they stand in the
    /// text: "C5", "$D$2", "C5:C9". References inside quoted texts, to other sheets or workbooks, defined names,
    /// function names, and whole rows or columns are left out, as is everything of a text that is no formula.
    static void ParseFormula(const std::string& formula, std::vector<std::string>& tokens);
};

/// Custom data of a report kept with a workbook; it holds nothing of its own.
class CLHExcelCustomData
{
public:
    CLHExcelCustomData& operator=(const CLHExcelCustomData& other);
    CLHExcelCustomData& operator=(CLHExcelCustomData&& other);
};

} // namespace CLHReportUtilsInterop
