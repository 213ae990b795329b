/*
 * Builds a sheet with styles, a formula, a note, a sheet-scoped name and a hidden text box, copies
 * it into a second workbook and then copies that copy within the same workbook. The saved file is
 * read by openpyxl and then reopened here for the text box, which the script does not look at.
 */
#include "office/workbook/sheet_copy.h"
#include "office/workbook/sheet_drawing.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

// An exported sheet: a bold total, a formula naming its own sheet, a note, a hidden text box and a sheet name.
void Export(Workbook& workbook)
{
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    sheet.SetValue({1, 1}, std::string("Total"));
    sheet.SetValue({1, 2}, 5.0);
    FontFormat bold = workbook.Styles().Font(0);
    bold.bold = true;
    CellFormat format;
    format.font = workbook.Styles().InternFont(bold);
    format.numberFormat = workbook.Styles().InternNumberFormat("#,##0.00");
    // Find gives the cell already there, so the value has to be set before the style can be put on
    // it.
    sheet.Cells().Find({1, 2})->style = workbook.Styles().Intern(format);
    sheet.SetFormula({2, 2}, CellFormula{.text = "Report!B1*2"});
    sheet.Comments()[{1, 1}] = {"Ledgerhawk", "kept", {}};
    sheet.MarkCommentsChanged();
    workbook.Names().Set({.name = "LHREPORTTYPE", .sheet = sheet.Id(), .formula = "Report!$B$1"});
    SheetDrawing drawing(workbook, sheet);
    drawing.SetTextBox("LHREPORTDEF", "ZGVm", true);
    drawing.Save();
}

TEST(SheetCopy, CopyIntoAnotherWorkbookLooksAndWorksTheSame)
{
    ScratchFolder folder;
    Workbook source = Workbook::Create();
    Export(source);
    Workbook target = Workbook::Create();
    target.AddSheet("Sheet1", 0);
    CopySheet(source, 0, target, 0, "Report");
    // Report is taken in the target by now, so CopyName gives Report (2). The copied formula and
    // name must point at the new sheet, and its space and parentheses call for quotes: Report!B1*2
    // becomes 'Report (2)'!B1*2.
    CopySheet(target, 0, target, 1, CopyName(target, "Report"));
    const std::string saved = folder / "target.xlsx";
    target.Save(saved);

    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
for name in ('Report', 'Report (2)'):
    ws = wb[name]
    print(name, ws['B1'].value, ws['B1'].font.b, ws['B1'].number_format, ws['B2'].value, ws['A1'].comment.text)
print(sorted((d.name, d.localSheetId, d.attr_text) for d in wb.defined_names.definedName))
)",
                        {saved}),
              "Report 5 True #,##0.00 =Report!B1*2 kept\n"
              "Report (2) 5 True #,##0.00 ='Report (2)'!B1*2 kept\n"
              "[('LHREPORTTYPE', 0, 'Report!$B$1'), ('LHREPORTTYPE', 1, \"'Report (2)'!$B$1\")]\n");
    Workbook reopened = Workbook::Open(saved);
    // Sheet 1 is the copy of the copy, so its box has come through two copies and a save.
    SheetDrawing copied(reopened, reopened.Sheet(1));
    ASSERT_EQ(copied.Count(), 1u);
    EXPECT_EQ(copied.TextOf(0), "ZGVm");
    EXPECT_TRUE(copied.Shape(0).hidden);
}

} // namespace
