/*
 * Sets view, page and filter settings on one sheet, checks the panes in memory, and has openpyxl
 * read the settings back from the saved file.
 */
#include "office/workbook/sheet_settings.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

TEST(SheetSettings, PanesGridlinesPageSetupAndFilterReachTheFile)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    for (int32_t row = 1; row <= 10; ++row)
        sheet.SetValue({row, 1}, static_cast<double>(row));
    // Six rows and one column are frozen, so the first cell that scrolls is B7.
    SetPanes(sheet, {6, 1, true});
    SetShowsGridlines(sheet, false);
    SetSetting(sheet, "pageSetup", "orientation", "landscape");
    SetSetting(sheet, "pageMargins", "left", "0.25");
    SetSettingText(sheet, "headerFooter", "oddFooter", "&CPage &P");
    SetSettingText(sheet, "headerFooter", "oddHeader", "&CReport");
    SetAutoFilter(workbook, sheet, CellRange{{6, 1}, {10, 1}});
    // Row 8 is hidden by hand as a filter would hide it; ShowAllData must show it again and leave
    // the filter's range A6:A10 in place.
    sheet.Cells().ObtainRow(8).format.hidden = true;
    ShowAllData(sheet);

    EXPECT_EQ(PanesOf(sheet).rows, 6);
    EXPECT_TRUE(PanesOf(sheet).frozen);
    const std::string saved = folder / "settings.xlsx";
    workbook.Save(saved);
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1])['Report']
print(ws.freeze_panes, ws.sheet_view.showGridLines, ws.page_setup.orientation, ws.page_margins.left,
      ws.oddHeader.center.text, ws.oddFooter.center.text, ws.auto_filter.ref, ws.row_dimensions[8].hidden)
)",
                        {saved}),
              "B7 False landscape 0.25 Report Page &P A6:A10 False\n");

    // Empty panes take the freeze away; the file was saved before this, so the check is of the
    // sheet in memory.
    SetPanes(sheet, {});
    EXPECT_EQ(PanesOf(sheet).rows, 0);
}

} // namespace
