#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

TEST(Calculation, FormulasAreSavedWithTheirResultsOrWithNone)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Data", 0);
    sheet.SetValue({1, 2}, 10.0);
    sheet.SetValue({2, 2}, 2.5);
    sheet.SetFormula({3, 2}, CellFormula{.text = "ROUND(B1/3,2)+B2"});
    sheet.SetFormula({4, 2}, CellFormula{.text = "IF(B3>5,\"big\",\"small\")"});
    sheet.SetFormula({5, 2}, CellFormula{.text = "VLOOKUP(B1,Other!A:B,2,FALSE)", .cached = 99.0});
    workbook.AddSheet("Other", 1).SetFormula({1, 1}, CellFormula{.text = "SUM(Data!B1:B3)"});
    const std::string saved = folder / "calculated.xlsx";
    workbook.Save(saved);

    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1], data_only=True)
ws = wb['Data']
print(ws['B3'].value, ws['B4'].value, ws['B5'].value, wb['Other']['A1'].value, wb.calculation.fullCalcOnLoad)
)",
                        {saved}),
              "5.83 big None 18.33 True\n")
        << "a result we can't compute is dropped, never kept stale";
}

} // namespace
