// The export options made from the user's preferences, the options of an update, and the page header's texts.

#include "src/frame/module_targets.h"
#include "src/reportdraw/export_options.h"
#include "src/reportdraw/lhexcel/custom_properties.h"
#include "src/reportdraw/lhexcel/page_header_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

TEST(ExportOptions, TheDefaultsGiveANewWorksheetWithTheUsersFormats)
{
    ExcelExportPrefs prefs;
    ReportDraw::InitExcelExportPrefs(&prefs);
    std::strcpy(prefs.path, "C:\\Books\\last.xlsx");
    ExcelExportOptions options;
    ReportDraw::MakeExcelExportOptions(&options, &prefs);
    EXPECT_EQ(options.flags, 0x2u | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x800 | 0x4000 | 0x40000);
    EXPECT_EQ(options.mode, kExcelExportNewWorksheet);
    // A new workbook names no file, whatever the preferences remember.
    EXPECT_STREQ(options.path, "");

    prefs.existingWorkbook = 1;
    ReportDraw::MakeExcelExportOptions(&options, &prefs);
    EXPECT_STREQ(options.path, "C:\\Books\\last.xlsx");
    EXPECT_NE(options.flags & kExcelExistingWorkbook, 0u);

    ReportDraw::MakeExcelExportOptions(&options, nullptr);
    EXPECT_EQ(options.flags, 0u);
    EXPECT_EQ(GetExcelExportMode(nullptr), 0);
    EXPECT_EQ(IsExportGuideSheetIncluded(nullptr), 1);
}

TEST(ExportOptions, AnUpdateNeverTakesAPathOrSheetCutShort)
{
    ExcelExportOptions options{};
    SetUpdateWorksheetOptions(&options, "/books/2026.xlsx", "P&L");
    EXPECT_EQ(options.flags, 0x9000u);
    EXPECT_EQ(options.mode, kExcelExportUpdateWorksheet);
    EXPECT_STREQ(options.path, "/books/2026.xlsx");
    EXPECT_STREQ(options.worksheetName, "P&L");

    ExcelExportOptions untouched{};
    SetUpdateWorksheetOptions(&untouched, std::string(300, 'a').c_str(), "P&L");
    SetUpdateWorksheetOptions(&untouched, "/books/2026.xlsx", std::string(42, 'b').c_str());
    EXPECT_EQ(untouched.flags, 0u);
    EXPECT_STREQ(untouched.path, "");
    EXPECT_STREQ(untouched.worksheetName, "");
}

TEST(PageHeader, TextsAreCutToFitButNeverInsideAnAmpersandOrACharacter)
{
    std::string section;
    ReportDraw::AppendPageHeaderLine(section, "Smith & Sons");
    ReportDraw::AppendPageHeaderLine(section, "Profit");
    EXPECT_EQ(section, "Smith && Sons\nProfit");

    for (const std::string& filler : {std::string(253, 'x'), std::string(252, 'x')})
    {
        std::string full;
        ReportDraw::AppendPageHeaderLine(full, filler + "&\xC3\xA9");
        EXPECT_LE(full.size(), ReportDraw::kPageHeaderLimit);
        // What is kept ends before the ampersand's pair or after it, and never splits the "é".
        EXPECT_TRUE(full == filler || full == filler + "&&") << full.substr(250);
    }
}

TEST(Variables, ATextReadsBackAsItWasWhateverItHolds)
{
    struct Case
    {
        const char* stored;
        const char* text; // nullptr: not a stored text
    };
    const Case cases[] = {
        {"=\"Acme\"", "Acme"}, {"=\"=SUM(A1)\"", "=SUM(A1)"}, {"=\"say \"\"hi\"\"\"", "say \"hi\""},
        {"=\"\"", ""},         {"=SUM(A1)", nullptr},         {"=\"a\"b\"", nullptr},
    };
    for (const Case& c : cases)
    {
        std::string text;
        EXPECT_EQ(ReportDraw::UnquoteConstant(c.stored, text), c.text != nullptr) << c.stored;
        if (c.text)
        {
            EXPECT_EQ(text, c.text) << c.stored;
        }
    }
}

} // namespace
