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

    // The same options object is filled again with one preference changed, so the path and the
    // workbook flag come from existingWorkbook, and the emptied path of the first call must not
    // linger.
    prefs.existingWorkbook = 1;
    ReportDraw::MakeExcelExportOptions(&options, &prefs);
    EXPECT_STREQ(options.path, "C:\\Books\\last.xlsx");
    EXPECT_NE(options.flags & kExcelExistingWorkbook, 0u);

    // Null preferences are accepted. The object still holds the flags of the call before, so zero
    // shows that they are cleared. The two getters have their own fallbacks: mode 0, and the guide
    // sheet included.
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

    // Each call pairs one text that is too long with one that fits. Either alone refuses the whole
    // call, so the good path of the second call isn't left behind without its sheet.
    ExcelExportOptions untouched{};
    SetUpdateWorksheetOptions(&untouched, std::string(300, 'a').c_str(), "P&L");
    SetUpdateWorksheetOptions(&untouched, "/books/2026.xlsx", std::string(42, 'b').c_str());
    EXPECT_EQ(untouched.flags, 0u);
    EXPECT_STREQ(untouched.path, "");
    EXPECT_STREQ(untouched.worksheetName, "");
}

TEST(PageHeader, TextsCarryTheirFontAndAreCutToFitButNeverInsideACodeOrACharacter)
{
    const ReportDraw::PageFont bold{"Arial", "Bold", 10, false, false};
    std::string section;
    ReportDraw::AppendFontCode(section, bold, "Sales", true);
    EXPECT_EQ(section, "&\"Arial,Bold\"&10 Sales");

    // The codes &U and &S switch on before the text and are repeated after it to switch off again.
    // With true as the last argument an ampersand in the text is doubled and prints as itself;
    // with false it is kept, so that &P and &N still work as codes.
    const ReportDraw::PageFont underlined{"Times", "Italic", 8, true, true};
    std::string footer;
    ReportDraw::AppendFontCode(footer, underlined, "Smith & Sons", true);
    EXPECT_EQ(footer, "&\"Times,Italic\"&8&U&S Smith && Sons&U&S");
    std::string pages;
    ReportDraw::AppendFontCode(pages, bold, "Page &P of &N", false);
    EXPECT_EQ(pages, "&\"Arial,Bold\"&10 Page &P of &N");

    const std::string code = "&\"Arial,Bold\"&10 ";
    // The code takes 17 bytes and the text after it five: "a", a pair of two, and the two bytes of
    // "é". Room for one keeps "a"; room for two would split the pair, so it still keeps "a"; room
    // for three ends after the pair.
    for (std::size_t room = 1; room <= 3; ++room)
        for (const bool doubled : {true, false})
        {
            const std::string filler(ReportDraw::kPageHeaderLimit - code.size() - room, 'x');
            std::string full = filler;
            ReportDraw::AppendFontCode(full, bold, doubled ? "a&\xC3\xA9" : "a&P\xC3\xA9", doubled);
            EXPECT_LE(full.size(), ReportDraw::kPageHeaderLimit);
            // What is kept ends before an ampersand's pair or code, or after it, and never splits the "é".
            const std::string kept = full.substr(filler.size());
            const std::string pair = doubled ? "&&" : "&P";
            EXPECT_TRUE(kept == code + "a" || kept == code + "a" + pair || kept == code + "a" + pair + "\xC3\xA9")
                << room << " " << kept;
        }
    // Three bytes are left but the code alone needs 17, so the section stays exactly as it was.
    std::string fullSection(ReportDraw::kPageHeaderLimit - 3, 'x');
    ReportDraw::AppendFontCode(fullSection, bold, "Sales", true);
    EXPECT_EQ(fullSection, std::string(ReportDraw::kPageHeaderLimit - 3, 'x')) << "a code without its text";
}

TEST(Variables, ATextReadsBackAsItWasWhateverItHolds)
{
    struct Case
    {
        const char* stored;
        const char* text; // nullptr: not a stored text
    };
    // A text is stored as a formula: an equals sign, then the text in quotes with each inner quote
    // doubled. A formula without quotes, or with a single quote inside, is refused.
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

TEST(Variables, BooleansAndNumbersReadBackAsStoredHereOrByAnotherProgram)
{
    struct Flag
    {
        const char* stored;
        bool read;
        bool value;
    };
    // The equals sign is required, case and a trailing "()" don't matter, and "=1" is read
    // successfully but as false.
    const Flag flags[] = {
        {"=TRUE", true, true},     {"=true", true, true}, {"=TRUE()", true, true}, {"=FALSE", true, false},
        {"=FALSE()", true, false}, {"=1", true, false},   {"TRUE", false, false},  {"", false, false},
    };
    for (const Flag& flag : flags)
    {
        // Starting from the opposite value makes a reader that reports success without storing
        // anything fail.
        bool value = !flag.value;
        EXPECT_EQ(ReportDraw::ReadBooleanValue(flag.stored, value), flag.read) << flag.stored;
        if (flag.read)
        {
            EXPECT_EQ(value, flag.value) << flag.stored;
        }
    }

    struct Number
    {
        const char* stored;
        bool read;
        int32_t value;
    };
    // Blanks after the equals sign and letters after the digits are passed over. The lowest 32-bit
    // value is read, while one above the highest is refused rather than wrapped.
    const Number numbers[] = {
        {"=5", true, 5},
        {"= -12", true, -12},
        {"=+7", true, 7},
        {"=12abc", true, 12},
        {"=-2147483648", true, -2147483647 - 1},
        {"=2147483648", false, 0},
        {"=abc", false, 0},
        {"5", false, 0},
    };
    for (const Number& number : numbers)
    {
        // A refused text must leave the caller's value alone, which the 99 shows.
        int32_t value = 99;
        EXPECT_EQ(ReportDraw::StringToLong(number.stored, value), number.read) << number.stored;
        EXPECT_EQ(value, number.read ? number.value : 99) << number.stored;
    }
}

} // namespace
