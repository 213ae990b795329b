// The references that the workbook update re-targets: only this sheet's cells and ranges, in the order of the text.

#include "include/host/reports/excel_formula_parser.h"

#include <gtest/gtest.h>

using CLHReportUtilsInterop::CLHExcelFormulaParser;
using Tokens = std::vector<std::string>;

TEST(ExcelFormulaParser, GivesThisSheetsCellsAndRangesOnly)
{
    const struct
    {
        std::string formula;
        Tokens tokens;
    } cases[] = {
        {"=SUM(C5:C9)*$D$2", {"C5:C9", "$D$2"}},
        {"=A5+A9+A5", {"A5", "A9", "A5"}},
        {"=LOG10(G10)", {"G10"}},
        {"=\"B3: \"&B3", {"B3"}},
        {"=Other!B3+B3+'Bob''s 2024'!C4+[1]Data!D5", {"B3"}},
        {"=Rate*SUM(D:D)+SUM(12:12)+$E$1", {"$E$1"}},
        {"=SUM(#REF!)+IF(B5=0,0,C5/B5)", {"B5", "C5", "B5"}},
        {"Total = B3", {}},
        {"=SUM(B3", {}},
    };
    for (const auto& item : cases)
    {
        Tokens tokens = {"left over"};
        CLHExcelFormulaParser::ParseFormula(item.formula, tokens);
        EXPECT_EQ(tokens, item.tokens) << item.formula;
    }
}
