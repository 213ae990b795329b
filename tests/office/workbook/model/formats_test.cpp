/*
 * Tests formatting at the scale of a sheet: formats on whole columns and rows, a rectangle laid
 * over them, a search through the cells in column order, and column widths fitted to their text.
 * StyleAt gives the format that holds at a place, even where there is no cell, and the workbook's
 * style sheet leads from it to the font and number format. The first two tests also count cells,
 * since a format on a whole column must not fill it with cells.
 */
#include "office/workbook/column_fit.h"
#include "office/workbook/style_edit.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

TEST(Formats, WholeColumnsAndRowsAreFormattedWithoutMakingCells)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    for (int32_t row = 1; row <= 3; ++row)
        sheet.SetValue({row, 2}, row * 1.5);
    const size_t formatsBefore = workbook.Styles().FormatCount();

    // A range from the first to the last row means the whole column; the fill below covers a whole
    // row in the same way.
    EditFonts(workbook, sheet, {{1, 2}, {kMaxRows, 2}}, [](FontFormat& font) { font.bold = true; });
    SetNumberFormat(workbook, sheet, {{7, 3}, {kMaxRows, 3}}, "#,##0.00");
    EditFills(workbook, sheet, {{5, 1}, {5, kMaxColumns}}, [](FillFormat& fill) {
        fill.pattern = "solid";
        fill.foreground = StyleColor::Rgb(0xFFFFFF00);
    });

    // The number format starts at row 7 and runs to the sheet's end, so it goes on column C as a
    // whole. C1 to C6 then need cells of their own to stay General: 3 values in B plus these 6
    // make 9.
    EXPECT_EQ(sheet.Cells().CellCount(), 3u + 6u) << "only the cells above the formatted part of column C";
    EXPECT_EQ(sheet.Cells().Bounds(), (CellRange{{1, 2}, {6, 3}}));
    EXPECT_LE(workbook.Styles().FormatCount(), formatsBefore + 4) << "each distinct format is made once";
    // Row 900000 has no cell, so the bold font comes from the column.
    EXPECT_TRUE(workbook.Styles().Font(workbook.Styles().Format(sheet.StyleAt({900000, 2})).font).bold);
    EXPECT_EQ(workbook.Styles().FormatCodeOf(sheet.StyleAt({6, 3})), "General");
    EXPECT_EQ(workbook.Styles().FormatCodeOf(sheet.StyleAt({7, 3})), "#,##0.00");

    const std::string saved = folder / "formats.xlsx";
    workbook.Save(saved);
    // Six rows and three columns show that the saved file has no cells beyond C6, though the
    // formats reach much further.
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1])['Report']
print(ws['B2'].font.b, ws.column_dimensions['B'].font.b, ws.column_dimensions['C'].number_format,
      ws.row_dimensions[5].fill.fgColor.rgb, ws.max_row, ws.max_column)
)",
                        {saved}),
              "True True #,##0.00 FFFFFF00 6 3\n");
}

TEST(Formats, ARectangleKeepsEachPlacesLayeredFormatAndMakesCellsOnlyWhereTheFormatChanges)
{
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    const StyleSheet& styles = workbook.Styles();
    EditFonts(workbook, sheet, {{3, 1}, {3, kMaxColumns}}, [](FontFormat& font) { font.bold = true; });
    EditFonts(workbook, sheet, {{1, 4}, {kMaxRows, 4}}, [](FontFormat& font) { font.italic = true; });
    sheet.SetValue({4, 3}, 2.5);
    sheet.SetValue({2, 6}, std::string("beside"));
    const size_t cellsBefore = sheet.Cells().CellCount();
    // The three cells are C4, F2 and D3. At D3 the bold row meets the italic column, and neither
    // format alone gives both.
    ASSERT_EQ(cellsBefore, 3u) << "the column's format made a cell where the formatted row crosses it";

    SetNumberFormat(workbook, sheet, {{2, 2}, {5, 4}}, "General");
    EXPECT_EQ(sheet.Cells().CellCount(), cellsBefore) << "a format that changes nothing makes no cell";

    SetNumberFormat(workbook, sheet, {{2, 2}, {5, 4}}, "0.0");
    // B2:D5 has 4 x 3 = 12 places. C4 and D3 lie inside and were counted before, F2 lies outside,
    // so there are 3 - 2 + 12 = 13 cells.
    EXPECT_EQ(sheet.Cells().CellCount(), cellsBefore - 2 + 12);
    for (int32_t row = 2; row <= 5; ++row)
        for (int32_t column = 2; column <= 4; ++column)
        {
            const CellFormat& format = styles.Format(sheet.StyleAt({row, column}));
            EXPECT_EQ(styles.NumberFormatCode(format.numberFormat), "0.0") << row << "," << column;
            // Only the number format was set, so the new cells must still take bold from row 3 and
            // italic from column D.
            EXPECT_EQ(styles.Font(format.font).bold, row == 3) << row << "," << column;
            EXPECT_EQ(styles.Font(format.font).italic, column == 4) << row << "," << column;
        }
    EXPECT_EQ(sheet.Value({4, 3}), CellValue(2.5));
    // F2 and B6 lie outside the rectangle and keep their format.
    EXPECT_EQ(styles.FormatCodeOf(sheet.StyleAt({2, 6})), "General");
    EXPECT_EQ(styles.FormatCodeOf(sheet.StyleAt({6, 2})), "General");
}

TEST(Formats, FindByColumnsWrapsAndSurvivesCellsBeingCleared)
{
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    // In column order the formulas are A2, A9, B4 and C1. The number put in A3 below must be
    // passed over.
    for (const CellAddress cell : {CellAddress{2, 1}, CellAddress{9, 1}, CellAddress{1, 3}, CellAddress{4, 2}})
        sheet.SetFormula(cell, CellFormula{.text = "1+1"});
    sheet.SetValue({3, 1}, 5.0);
    const auto isFormula = [](CellAddress, const Cell& cell) { return cell.kind == CellKind::Formula; };
    const CellStore& cells = sheet.Cells();
    // The search begins after the given cell, so starting on a formula gives the next one and not
    // the same one.
    EXPECT_EQ(cells.NextByColumns({2, 1}, isFormula), (CellAddress{9, 1}));
    EXPECT_EQ(cells.NextByColumns({9, 1}, isFormula), (CellAddress{4, 2}));
    EXPECT_EQ(cells.NextByColumns({1, 3}, isFormula), (CellAddress{2, 1})) << "wraps round";
    sheet.ClearContents(CellRange::Of({4, 2}));
    // From A9 the search gave B4 before; with that cleared it goes on to C1.
    EXPECT_EQ(cells.NextByColumns({9, 1}, isFormula), (CellAddress{1, 3}));
}

} // namespace

namespace
{

TEST(Formats, FittedColumnsAreAsWideAsTheirWidestText)
{
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    sheet.SetValue({1, 1}, std::string("Rent"));
    sheet.SetValue({2, 1}, std::string("Office supplies"));
    sheet.SetValue({1, 3}, 1234567.0);
    FitColumns(workbook, sheet, 1, kMaxColumns);
    ASSERT_NE(sheet.Columns().Find(1), nullptr);
    // The expected widths are the number of characters plus 0.71: "Office supplies" has 15 and
    // gives 15.71, and the seven digits in column C give 7.71.
    EXPECT_NEAR(sheet.Columns().Find(1)->width, 15.71, 0.01);
    EXPECT_EQ(sheet.Columns().Find(2), nullptr) << "an empty column keeps its width";
    EXPECT_NEAR(sheet.Columns().Find(3)->width, 7.71, 0.01);
}

// A long sheet is measured in shares of its rows at once: the widest cell counts wherever it lies.
TEST(Formats, FittedColumnsOfALongSheetFindTheWidestCellInAnyShare)
{
    static constexpr int32_t kRows = 60'000;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    for (int32_t row = 1; row <= kRows; ++row)
    {
        sheet.SetValue({row, 1}, std::string("Rent"));
        sheet.SetValue({row, 2}, 1.0);
    }
    // The widest entries lie near opposite ends. If the result of either share were lost, its
    // column would get only the width of "Rent" or of the number 1.
    sheet.SetValue({kRows, 1}, std::string("Office supplies")); // in the last share
    sheet.SetValue({7, 2}, 1234567.0);                          // in the first
    FitColumns(workbook, sheet, 1, kMaxColumns);
    EXPECT_NEAR(sheet.Columns().Find(1)->width, 15.71, 0.01);
    EXPECT_NEAR(sheet.Columns().Find(2)->width, 7.71, 0.01);
}

} // namespace
