/*
 * Tests that saving a workbook calculates its formulas and stores their results. The results are
 * read with openpyxl's data_only, which gives the stored values instead of the formula texts. One
 * test follows formulas that depend on each other across sheets, next to one that gets no result.
 * The other compares sums over several shapes of range with totals added up here while the cells
 * are made.
 */
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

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
    // 10/3 rounds to 3.33, and adding 2.5 gives 5.83, which is above 5 and so makes B4 "big".
    sheet.SetFormula({3, 2}, CellFormula{.text = "ROUND(B1/3,2)+B2"});
    sheet.SetFormula({4, 2}, CellFormula{.text = "IF(B3>5,\"big\",\"small\")"});
    // If the cached 99 were saved, Python would print it for B5 instead of None.
    sheet.SetFormula({5, 2}, CellFormula{.text = "VLOOKUP(B1,Other!A:B,2,FALSE)", .cached = 99.0});
    // This needs the result of B3 on the other sheet first: 10 + 2.5 + 5.83 = 18.33.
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

// Long ranges are walked by another path than short ones; both must see every stored cell of the range and no other.
TEST(Calculation, SumsSeeEveryCellOfShortLongAndWholeColumnRanges)
{
    static constexpr int32_t kRows = 500;
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Data", 0);
    double inB = 0, inA2toB300 = 0, inB10toC40 = 0;
    for (int32_t row = 1; row <= kRows; ++row)
    {
        if (row % 3 == 0)
            continue; // rows without cells
        // Multiples of 1.5 of this size are exact in a double, so the totals don't depend on the
        // order of adding.
        const double value = row * 1.5;
        // Some rows have a gap before column B, some have no B at all.
        if (row % 5 != 0)
            sheet.SetValue({row, 2}, value);
        if (row % 7 == 0)
            sheet.SetValue({row, 1}, 1.0);
        // Column D lies outside every summed range, so one of its cells taken in by mistake would
        // throw the sum off by 1000.
        sheet.SetValue({row, 4}, 1000.0);
        inB += row % 5 != 0 ? value : 0;
        // Column A counts here too. Row 7 adds 10.5 + 1 = 11.5, while row 35 has no B and adds
        // just 1.
        inA2toB300 += row >= 2 && row <= 300 ? (row % 5 != 0 ? value : 0) + (row % 7 == 0 ? 1 : 0) : 0;
        // Column C has no cells, so B alone makes up the sum of B10:C40.
        inB10toC40 += row >= 10 && row <= 40 && row % 5 != 0 ? value : 0;
    }
    sheet.SetFormula({1, 6}, CellFormula{.text = "SUM(B1:B500)"});
    sheet.SetFormula({2, 6}, CellFormula{.text = "SUM(B:B)"});
    sheet.SetFormula({3, 6}, CellFormula{.text = "SUM(A2:B300)"});
    sheet.SetFormula({4, 6}, CellFormula{.text = "SUM(B10:C40)"});
    const std::string saved = folder / "sums.xlsx";
    workbook.Save(saved);

    const std::string values = RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1], data_only=True)['Data']
print(*(f'{ws.cell(row, 6).value:.1f}' for row in range(1, 5)))
)",
                                         {saved});
    const auto text = [](double value) {
        std::array<char, 32> shown{};
        std::snprintf(shown.data(), shown.size(), "%.1f", value);
        return std::string(shown.data());
    };
    EXPECT_EQ(values, text(inB) + " " + text(inB) + " " + text(inA2toB300) + " " + text(inB10toC40) + "\n");
}

} // namespace
