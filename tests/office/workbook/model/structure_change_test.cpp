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

} // namespace
