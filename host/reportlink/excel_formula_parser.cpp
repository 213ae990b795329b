#include "include/host/reports/excel_formula_parser.h"

#include "office/workbook/formula/references.h"

namespace CLHReportUtilsInterop
{

CLHExcelFormulaParser::CLHExcelFormulaParser() = default;

CLHExcelFormulaParser& CLHExcelFormulaParser::operator=(const CLHExcelFormulaParser&)
{
    return *this;
}

CLHExcelFormulaParser& CLHExcelFormulaParser::operator=(CLHExcelFormulaParser&&)
{
    return *this;
}

CLHExcelCustomData& CLHExcelCustomData::operator=(const CLHExcelCustomData&)
{
    return *this;
}

CLHExcelCustomData& CLHExcelCustomData::operator=(CLHExcelCustomData&&)
{
    return *this;
}

void CLHExcelFormulaParser::ParseFormula(const std::string& formula, std::vector<std::string>& tokens)
{
    tokens.clear();
    // Without a sheet name only the unqualified references count: those are the formula's own sheet's.
    for (const Office::Formula::ReferenceSpan& span : Office::Formula::FindSheetReferences(formula))
        tokens.push_back(formula.substr(span.position, span.length));
}

} // namespace CLHReportUtilsInterop
