/*
 * Tests WriteText, which takes text as typed and stores a value, a format or a formula, and
 * TextOf, which gives the shown text. Each case fills one row of column A, and the later checks
 * rely on those row numbers.
 */
#include "office/workbook/cell_text.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

TEST(CellText, WrittenTextReadsBackAsExcelShowsIt)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1,234.50", "1,234.50"},    {"(5.00)", "(5.00)"}, {"$5", "$5"},       {"12.5%", "12.50%"},
        {"03/15/2024", "3/15/2024"}, {"'007", "007"},      {"=sum(A1,2)", ""}, {"Rent", "Rent"},
    };
    int32_t row = 1;
    for (const auto& [text, shown] : cases)
    {
        WriteText(workbook, sheet, {row, 1}, text);
        // An empty expected text means the shown text isn't compared. The formula in row 7 is
        // checked by its stored text below, which has no equals sign.
        if (!shown.empty())
        {
            EXPECT_EQ(TextOf(workbook, sheet, {row, 1}), shown) << text;
        }
        ++row;
    }
    EXPECT_EQ(sheet.FormulaAt({7, 1})->text, "SUM(A1,2)");
    EXPECT_THROW(WriteText(workbook, sheet, {7, 1}, "=B3-"), Formula::FormulaError);
    EXPECT_EQ(sheet.FormulaAt({7, 1})->text, "SUM(A1,2)") << "a refused formula changes nothing";

    // Row 6 held '007 until now. After saving, the Python part checks that its quotePrefix is
    // False.
    WriteText(workbook, sheet, {6, 1}, "8");
    EXPECT_EQ(std::get<double>(sheet.Value({6, 1})), 8.0) << "a number typed over a quoted text drops the quote";
    const std::string saved = folder / "typed.xlsx";
    workbook.Save(saved);
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1]).active
print(ws['A1'].value, ws['A1'].number_format, ws['A5'].is_date, ws['A6'].quotePrefix, ws['A7'].value)
)",
                        {saved}),
              "1234.5 #,##0.00 True False =SUM(A1,2)\n");
}

} // namespace
