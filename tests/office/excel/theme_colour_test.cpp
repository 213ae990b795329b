// Colours that a workbook gives by theme number read as the colours that a spreadsheet program shows, so that a
// format read from one cell and written to another keeps the text visible.

#include "excel_session.h"

namespace Testing
{
namespace
{

class ThemeColour : public ExcelSession
{
protected:
    /// A workbook as another program saves it, with A1 in theme colour 0, A2 in 1 and A3 in accent 1.
    std::string WorkbookInThemeColours()
    {
        const std::string file = m_folder / "themed.xlsx";
        RunPython(R"(
import openpyxl, sys
from openpyxl.styles import Font
from openpyxl.styles.colors import Color
book = openpyxl.Workbook()
for row, theme in ((1, 0), (2, 1), (3, 4)):
    cell = book.active.cell(row, 1, 'Income')
    cell.font = Font(color=Color(theme=theme))
book.save(sys.argv[1]))",
                  {file});
        return file;
    }
};

TEST_F(ThemeColour, ThemeNumbersReadAsTheColoursShown)
{
    const Xl::Worksheet sheet = App().Workbooks().Open(WorkbookInThemeColours()).ActiveSheet();
    constexpr int32_t kWhite = 0xFFFFFF;
    constexpr int32_t kBlack = 0x000000;
    constexpr int32_t kAccentOneAsBgr = 0xC47244;
    EXPECT_EQ(static_cast<int32_t>(sheet.Range("A1").Font().Color()), kWhite);
    EXPECT_EQ(static_cast<int32_t>(sheet.Range("A2").Font().Color()), kBlack);
    EXPECT_EQ(static_cast<int32_t>(sheet.Range("A3").Font().Color()), kAccentOneAsBgr);
}

TEST_F(ThemeColour, TextColourCopiedFromAThemedCellStaysBlack)
{
    const std::string file = WorkbookInThemeColours();
    Xl::Workbook book = App().Workbooks().Open(file);
    const Xl::Worksheet sheet = book.ActiveSheet();
    sheet.Range("B2").SetValue("Design Income");
    sheet.Range("B2").Font().SetColor(static_cast<int32_t>(sheet.Range("A2").Font().Color()));
    book.Save();
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book.active['B2'].font.color.rgb)"), "FF000000\n");
}

} // namespace
} // namespace Testing
