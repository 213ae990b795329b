/*
 * Runs row and column changes, sheet renames and deletions on a workbook written by openpyxl, then
 * checks that what refers to cells follows them. UserWorkbook writes a fresh file into the test's
 * scratch folder, the test opens and changes it, and a second script reads the saved result; some
 * formulas are also checked in memory. The last test builds its own workbook, since it needs
 * shared formulas placed cell by cell.
 */
#include "office/workbook/sheet_structure.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

// A workbook as a user keeps it: formulas on two sheets, a name, a merge, a validation, a conditional format, a link.
std::string UserWorkbook(const ScratchFolder& folder)
{
    const std::string file = folder / "user.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.workbook.defined_name import DefinedName
from openpyxl.worksheet.datavalidation import DataValidation
from openpyxl.formatting.rule import CellIsRule
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Data'
for row in range(1, 6):
    ws.cell(row, 2, row * 10)
ws['B6'] = '=SUM(B1:B5)'
ws['C3'] = '=B3*2'
ws.merge_cells('A8:B8')
dv = DataValidation(type='whole', operator='greaterThan', formula1='0')
dv.add('B2:B5')
ws.add_data_validation(dv)
ws.conditional_formatting.add('B1:B5', CellIsRule(operator='greaterThan', formula=['$B$6'], fill=None))
ws['D4'].hyperlink = 'http://example.org/'
other = wb.create_sheet('Summary')
other['A1'] = '=Data!B6+Data!B4'
wb.defined_names.append(DefinedName('Total', attr_text='Data!$B$6'))
wb.save(sys.argv[1])
)",
              {file});
    return file;
}

TEST(StructureChange, InsertedRowsAreFollowedEverywhere)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Open(UserWorkbook(folder));
    // Two rows go in before row 3, so row 3 and those below move down by two: B6 becomes B8 and C3
    // becomes C5. The range B1:B5 spans the gap and grows to B1:B7, while the merge A8:B8 moves
    // whole to A10:B10.
    ChangeStructure(workbook, 0, StructureChange::InsertRows, 3, 2);
    const std::string saved = folder / "inserted.xlsx";
    workbook.Save(saved);

    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb['Data']
print(ws['B8'].value, ws['C5'].value, ws['B3'].value, ws['B5'].value, ws.merged_cells.ranges[0])
print(wb['Summary']['A1'].value, wb.defined_names.get('Total').attr_text)
print(ws.data_validations.dataValidation[0].sqref, list(ws.conditional_formatting)[0].sqref)
print(list(ws.conditional_formatting)[0].rules[0].formula, ws['D6'].hyperlink.ref)
)",
                        {saved}),
              "=SUM(B1:B7) =B5*2 None 30 A10:B10\n"
              "=Data!B8+Data!B6 Data!$B$8\n"
              "B2:B7 B1:B7\n"
              "['$B$8'] D6\n");
}

TEST(StructureChange, DeletedCellsBecomeReferenceErrors)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Open(UserWorkbook(folder));
    ChangeStructure(workbook, 0, StructureChange::DeleteRows, 6, 1);
    // The row went first, so the merge A8:B8 is A7:B7 by now; losing column A leaves it one cell,
    // and it must vanish. C3 lands on B3 with its formula reading A3, and references to the
    // deleted B6 become #REF!.
    ChangeStructure(workbook, 0, StructureChange::DeleteColumns, 1, 1);
    const std::string saved = folder / "deleted.xlsx";
    workbook.Save(saved);

    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb['Data']
print(ws['B3'].value, wb['Summary']['A1'].value, wb.defined_names.get('Total').attr_text, ws.merged_cells.ranges)
)",
                        {saved}),
              "=A3*2 =Data!#REF!+Data!A4 Data!#REF! []\n");
}

TEST(SheetNames, RenamingFollowsThroughAndDeletingLeavesReferenceErrors)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Open(UserWorkbook(folder));
    workbook.Sheet(1).SetValue({2, 1}, std::string("x"));
    std::string links = workbook.Sheet(0).ElementXml("hyperlinks");
    // The last closing tag is that of the hyperlinks element, so the new link goes in as its last
    // child.
    links.insert(links.rfind("</"), R"(<hyperlink ref="E1" location="Summary!A1" display="back"/>)");
    workbook.Sheet(0).SetElementXml("hyperlinks", links);
    EXPECT_THROW(workbook.RenameSheet(0, "SUMMARY"), std::invalid_argument) << "names compare ignoring case";
    workbook.RenameSheet(1, "P&L 2024");
    EXPECT_EQ(workbook.Sheet(1).FormulaAt({1, 1})->text, "Data!B6+Data!B4");
    // Set after the rename, so the formula uses the new name, in quotes because of the space and
    // the ampersand.
    workbook.Sheet(0).SetFormula({12, 1}, CellFormula{.text = "'P&L 2024'!A1"});
    workbook.RenameSheet(0, "Ledger Data");
    EXPECT_EQ(workbook.Sheet(1).FormulaAt({1, 1})->text, "'Ledger Data'!B6+'Ledger Data'!B4");
    EXPECT_EQ(workbook.Names().Find("Total", std::nullopt)->formula, "'Ledger Data'!$B$6");
    workbook.DeleteSheet(1);
    EXPECT_EQ(workbook.Sheet(0).FormulaAt({12, 1})->text, "#REF!A1");
    const std::string saved = folder / "renamed.xlsx";
    workbook.Save(saved);
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
print(wb.sheetnames, wb['Ledger Data']['E1'].hyperlink.location)
)",
                        {saved}),
              "['Ledger Data'] 'P&L 2024'!A1\n")
        << "a link into a deleted sheet is left as it was";
}

} // namespace

namespace
{

TEST(StructureChange, SharedFormulasStayRightWhenRowsMoveUnderThem)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Data", 0);
    for (int32_t row = 1; row <= 8; ++row)
        sheet.SetValue({row, 1}, static_cast<double>(row));
    sheet.SetFormula({1, 2},
                     CellFormula{.text = "A4*2", .kind = FormulaKind::Shared, .ref = "B1:B4", .sharedIndex = 0});
    // The followers hold just the shared index; their text comes from B1 by offset, so B2 means
    // A5*2 and B4 means A7*2.
    for (int32_t row = 2; row <= 4; ++row)
        sheet.SetFormula({row, 2}, CellFormula{.kind = FormulaKind::Shared, .sharedIndex = 0});
    ChangeStructure(workbook, 0, StructureChange::InsertRows, 3, 1);

    // The new row 3 splits the group: B1 now reads four rows below itself, but the former B3, now
    // B4, reads three rows below. One shared text no longer fits both, so each cell must still
    // answer with its own right formula.
    const std::pair<CellAddress, std::string_view> expected[] = {
        {{1, 2}, "A5*2"}, {{2, 2}, "A6*2"}, {{4, 2}, "A7*2"}, {{5, 2}, "A8*2"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(sheet.FormulaAt(cell)->text, text) << CellName(cell);
}

} // namespace
