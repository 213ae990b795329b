/*
 * Tests that cell notes are read from a file, can be added, move with their cells and are saved so
 * that openpyxl reads them back. Notes are kept by cell address, and both tests call
 * MarkCommentsChanged after editing them and before saving.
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

TEST(Comments, ReadAddedAndMovedWithTheirCells)
{
    ScratchFolder folder;
    const std::string file = folder / "notes.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.comments import Comment
wb = openpyxl.Workbook()
wb.active['B2'] = 5
wb.active['B2'].comment = Comment('Checked by Ann', 'Ann')
wb.save(sys.argv[1])
)",
              {file});
    Workbook workbook = Workbook::Open(file);
    Worksheet& sheet = workbook.Sheet(0);
    ASSERT_EQ(sheet.Comments().size(), 1u);
    EXPECT_EQ(sheet.Comments().at({2, 2}).text, "Checked by Ann");
    EXPECT_EQ(sheet.Comments().at({2, 2}).author, "Ann");

    // The ampersand has to be escaped in the saved XML to come back unchanged.
    sheet.Comments()[{4, 4}] = {"Ledgerhawk", "Deleted: 12.50 & more", {}};
    // The note was put straight into the sheet's collection, so the sheet is told of the change
    // separately.
    sheet.MarkCommentsChanged();
    // One row goes in before row 1, so the notes at B2 and D4 end up at B3 and D5, and the value 5
    // moves along.
    ChangeStructure(workbook, 0, StructureChange::InsertRows, 1, 1);
    const std::string saved = folder / "saved.xlsx";
    workbook.Save(saved);

    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1]).active
print(ws['B3'].comment.text, '|', ws['D5'].comment.text, '|', ws['D5'].comment.author, ws['B3'].value)
)",
                        {saved}),
              "Checked by Ann | Deleted: 12.50 & more | Ledgerhawk 5\n");
    const std::string vml = Package::Open(saved).Read("/xl/drawings/commentsDrawing1.vml");
    // The drawing counts rows from zero, so the note in row 5 is written as 4.
    EXPECT_NE(vml.find("<x:Row>4</x:Row>"), std::string::npos) << vml;
}

TEST(Comments, FirstNoteOfANewSheetGetsItsParts)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Sheet1", 0);
    sheet.SetValue({1, 1}, 1.0);
    sheet.Comments()[{1, 1}] = {"Ledgerhawk", "first", {}};
    sheet.MarkCommentsChanged();
    const std::string saved = folder / "new.xlsx";
    workbook.Save(saved);
    EXPECT_EQ(RunPython("import openpyxl, sys\nprint(openpyxl.load_workbook(sys.argv[1]).active['A1'].comment.text)",
                        {saved}),
              "first\n");
}

} // namespace
