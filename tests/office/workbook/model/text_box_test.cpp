/*
 * Writes hidden text boxes through SheetDrawing, saves the workbook, and checks them after
 * reopening and again after LibreOffice has converted the file. Changes go to a SheetDrawing made
 * for a sheet, whose Save comes before the workbook's own.
 */
#include "office/workbook/sheet_drawing.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

// A single line longer than the 32,767 characters an Excel cell can hold.
const std::string kBlob = "TEhSRVBPUlQgZGVmaW5pdGlvbg==" + std::string(40000, 'Q');

TEST(TextBoxes, HiddenTextBoxesCarryTextAndSurviveAnotherProgram)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    sheet.SetValue({1, 1}, std::string("Rent"));
    {
        SheetDrawing drawing(workbook, sheet);
        drawing.SetTextBox("LHREPORTDEF", "first", true);
        drawing.SetTextBox("LHHEADER", "header", true);
        drawing.SetTextBox("Scratch", "gone soon", true);
        // Names match whatever their case, so this replaces the text of LHREPORTDEF and adds no
        // box; with Scratch deleted, two are left.
        drawing.SetTextBox("lhreportdef", kBlob, true);
        drawing.Delete(*drawing.Find("Scratch"));
        drawing.Save();
    }
    const std::string saved = folder / "boxes.xlsx";
    workbook.Save(saved);

    Workbook reopened = Workbook::Open(saved);
    SheetDrawing drawing(reopened, reopened.Sheet(0));
    ASSERT_EQ(drawing.Count(), 2u);
    // Compared with == inside EXPECT_TRUE, so a failure does not print two texts of 40,000
    // characters.
    EXPECT_TRUE(drawing.TextOf(*drawing.Find("LHREPORTDEF")) == kBlob) << "writing twice keeps one box";
    EXPECT_EQ(drawing.Shape(0).kind, "textBox");
    EXPECT_TRUE(drawing.Shape(0).hidden);
    const std::string part = Package::Open(saved).Read("/xl/drawings/drawing1.xml");
    // A box that wraps keeps its size: one that grew with its line would carry the printed pages past the report.
    EXPECT_NE(part.find("wrap=\"square\""), std::string::npos);
    EXPECT_EQ(part.find("cx=\"0\""), std::string::npos);

    ScratchFolder converted;
    Workbook again = Workbook::Open(ConvertWithLibreOffice(saved, "xlsx", converted.Path()));
    SheetDrawing kept(again, again.Sheet(0));
    ASSERT_TRUE(kept.Find("LHREPORTDEF"));
    EXPECT_TRUE(kept.JoinedTextOf(*kept.Find("LHREPORTDEF")) == kBlob) << "a long line comes back whole";
    EXPECT_TRUE(kept.Shape(*kept.Find("LHREPORTDEF")).hidden);
}

} // namespace
