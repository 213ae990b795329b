/*
 * These tests draw a small report through the drawer's calls, have it written as XAML to a scratch
 * folder, and read the file back with Python, so most expectations are about the parsed picture
 * and not its bytes. The picture is a grid with the column titles on top, the row titles at the
 * left and the cells between. Unless the open company is the sample one, figures and unfamiliar
 * titles are replaced by placeholders. Drawing has to come before GetXaml, which returns the path
 * it wrote or an empty text on failure.
 */
#include "host/company/company.h"
#include "host/settings/session.h"
#include "preview_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;
using namespace PreviewTesting;
using ::testing::HasSubstr;

namespace
{

// Prints each grid line of the picture as "row,column[,span] text", after the grid's definition counts.
const std::string kGridScript = R"(
ns = '{http://schemas.microsoft.com/winfx/2006/xaml/presentation}'
print(root.get('Width'), root.get('Height'))
print([b.get('Text') for b in root.findall(ns + 'TextBlock') if b.get('Text') is not None][0])
grid = root.find(ns + 'Grid')
rows = grid.find(ns + 'Grid.RowDefinitions').findall(ns + 'RowDefinition')
columns = grid.find(ns + 'Grid.ColumnDefinitions').findall(ns + 'ColumnDefinition')
print(len(rows), sum(1 for r in rows if r.get('Height') == 'Auto'), len(columns),
      sum(1 for c in columns if c.get('Width') == 'Auto'))
for block in grid.findall(ns + 'TextBlock'):
    place = block.get('Grid.Row') + ',' + block.get('Grid.Column')
    if block.get('Grid.ColumnSpan'):
        place += ',' + block.get('Grid.ColumnSpan')
    print(place, block.get('Text') if block.get('Text') is not None else block.text)
)";

class Preview : public ::testing::Test
{
protected:
    // Each call draws into a new drawer, checks that GetXaml gives back the path it was handed,
    // and returns what the script printed. The file has one fixed name, so a second call in the
    // same test replaces the first picture.
    std::string Picture(const PreviewReport& report, int rowCount, int rowTitleColumns)
    {
        Owned<CReportDrawXaml> drawer(CreateReportDrawXaml());
        DrawInto(*drawer, report);
        const std::string path = m_folder / "preview.xaml";
        EXPECT_EQ(Text(drawer->GetXaml(rowCount, rowTitleColumns, Bytes(path))), path);
        return ReadXml(path, kGridScript);
    }

    // GetXaml takes a path as writable bytes, hence the two casts. The pointer leads into the
    // string's own buffer and is good only while that string lives; a temporary lasts until the
    // end of the full expression, which covers the call.
    static unsigned char* Bytes(const std::string& text)
    {
        return reinterpret_cast<unsigned char*>(const_cast<char*>(text.c_str()));
    }

    ScratchFolder m_folder;
};

TEST_F(Preview, ShowsTheLayoutWithoutTheCompanysFigures)
{
    // The third line counts rows, automatic rows, columns and automatic columns: 3 rows plus the
    // title row make 4, and 2 columns plus the row titles make 3. A cell drawn at row 1 therefore
    // lands in grid row 2. The level 2 title stands two blanks in and becomes XYZ, while "Income"
    // and "Total Income" are kept.
    EXPECT_EQ(Picture(PreviewReport{}, 3, 1), "417 336\n"
                                              "Profit & Loss\n"
                                              "4 1 3 1\n"
                                              "0,1 XYZ\n"
                                              "0,2 XYZ\n"
                                              "2,1 00.00\n"
                                              "2,2 00.00\n"
                                              "3,1 00.00\n"
                                              "3,2 00.00\n"
                                              "1,0 Income\n"
                                              "2,0   XYZ\n"
                                              "3,0 Total Income\n");
}

TEST_F(Preview, KeepsStandardCaptionsAndGivesEachTypeItsPlaceholder)
{
    PreviewReport report;
    report.columnTitles = {"Amount", "Date", "Memo"};
    // The cells are given out of column order and come out in the order they were drawn, each with
    // the placeholder of its type.
    report.cells = {{"3/31/2026", 2, 0, kCellDate}, {"Rent", 3, 0, kCellText}, {"12", 1, 0, kCellInteger}};
    const std::string picture = Picture(report, 1, 1);
    EXPECT_THAT(picture, HasSubstr("0,1 Amount\n0,2 Date\n0,3 Memo\n1,2 00/00/0000\n1,3 XYZ\n1,1 00\n"));
}

TEST_F(Preview, CutsTheGridToSixteenRowsAndSevenColumns)
{
    PreviewReport report;
    report.twoTitles = {"Amount"};
    report.columnTitles = {"Debit", "Credit", "Balance", "Amount", "Rate", "Qty", "Paid", "Name", "Memo"};
    // The first cell is the last one that fits: column 6 and row 15, counted from 0, below two
    // title rows gives 17,6. The second is one column too far and the third one row too far. With
    // 16 rows and both title rows the grid has 18.
    report.cells = {{"1.00", 6, 15}, {"1.00", 7, 1}, {"1.00", 1, 16}};
    report.rowTitles = {{"Income", 1}};
    const std::string picture = Picture(report, 40, 1);
    EXPECT_THAT(picture, HasSubstr("18 2 7 1\n0,1,2 Amount\n1,1 Debit\n"));
    EXPECT_THAT(picture, HasSubstr("1,6 Qty\n17,6 00.00\n2,0 Income\n"));
    EXPECT_THAT(picture, ::testing::Not(HasSubstr("Paid")));
}

TEST_F(Preview, WithoutRowTitleColumnsCellsStartInTheFirstGridColumn)
{
    PreviewReport report;
    report.rowTitles = {{"Income", 3}, {"Total Income", 0}};
    // With no row title columns, column 1 of the report becomes grid column 0, which the row
    // titles then share.
    const std::string picture = Picture(report, 2, 0);
    EXPECT_THAT(picture, HasSubstr("2,0 00.00\n"));
    // Level 3 stands four blanks in, a level outside the known ones ten.
    EXPECT_THAT(picture, HasSubstr("1,0     Income\n2,0           Total Income\n"));
}

TEST_F(Preview, EscapesAmpersandsQuotesAndTheMiddleDotBetweenBlanks)
{
    Owned<CReportDrawXaml> drawer(CreateReportDrawXaml());
    // The middle dot becomes a full stop only where it has a blank on both sides; the one before
    // the "x" keeps its two bytes.
    EXPECT_EQ(Text(drawer->EscapeXmlText("Sales & \"Use\" \xC2\xB7 <Tax> 'net'\xC2\xB7x")),
              "Sales &amp; &quot;Use&quot; . &lt;Tax&gt; &apos;net&apos;\xC2\xB7x");
    EXPECT_EQ(Text(drawer->EscapeXmlText("")), "");
}

TEST_F(Preview, ASecondPictureIsTheSameAsTheFirst)
{
    Owned<CReportDrawXaml> drawer(CreateReportDrawXaml());
    PreviewReport report;
    report.title = "Sales & <Costs>";
    DrawInto(*drawer, report);
    // Both pictures come from one drawer, so writing the first must neither use up what was drawn
    // nor escape the title again, which would turn &amp; into &amp;amp;.
    const std::string first = m_folder / "first.xaml", second = m_folder / "second.xaml";
    drawer->GetXaml(3, 1, Bytes(first));
    drawer->GetXaml(3, 1, Bytes(second));
    EXPECT_EQ(FileContent(first), FileContent(second));
    // The size line "417 336" and its line feed take 8 characters; the next 16 are the title and
    // its line feed.
    EXPECT_EQ(ReadXml(second, kGridScript).substr(8, 16), "Sales & <Costs>\n");
    // The host's previews end each line with a blank, a carriage return and a line feed.
    EXPECT_THAT(FileContent(first), ::testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r\n<Canvas "));
}

TEST_F(Preview, ATitleThatStartsWithABraceStaysText)
{
    PreviewReport report;
    report.title = "{Binding Budget}";
    // In XAML an attribute value that starts with a brace is read as a markup extension, and a
    // leading {} marks it as plain text. The Python reader knows nothing of that rule, so the
    // prefix shows here.
    EXPECT_THAT(Picture(report, 3, 1), HasSubstr("\n{}{Binding Budget}\n"));
}

TEST_F(Preview, NoPathOrAFileThatCantBeWrittenGivesNoPath)
{
    Owned<CReportDrawXaml> drawer(CreateReportDrawXaml());
    DrawInto(*drawer, PreviewReport{});
    EXPECT_EQ(Text(drawer->GetXaml(3, 1, nullptr)), "");
    EXPECT_EQ(Text(drawer->GetXaml(3, 1, Bytes(""))), "");
    EXPECT_EQ(Text(drawer->GetXaml(3, 1, Bytes(m_folder / "missing/preview.xaml"))), "");
    // A folder in the way can't be replaced: it stays as it was, and no temporary file is left beside it.
    const std::string kept = m_folder / "kept.xaml";
    std::filesystem::create_directory(kept);
    EXPECT_EQ(Text(drawer->GetXaml(3, 1, Bytes(kept))), "");
    EXPECT_TRUE(std::filesystem::is_directory(kept));
    // The count covers the whole scratch folder, so it also shows that the failed path above did
    // not create its missing folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

TEST_F(Preview, TheSampleCompanyShowsItsOwnFiguresAndTitles)
{
    const auto company = Host::Company::Create(m_folder / "sample.lhc", "Sample");
    company->SetPreference(0, "SampleFile", "1");
    // Picture is given no company: the open session is what makes the difference, so it has to
    // stand while the report is drawn and written. The titles and cells then appear as they were
    // drawn, and a cell that starts with a brace reads back without a {} prefix.
    Host::Session session(*company);
    PreviewReport report;
    report.cells = {{"3/31/2026", 1, 0, kCellDate}, {"{x}", 2, 0, kCellText}};
    EXPECT_THAT(Picture(report, 3, 1),
                HasSubstr("0,1 Jan 2026\n0,2 Total\n1,1 3/31/2026\n1,2 {x}\n1,0 Income\n2,0   Design Income\n"));
}

} // namespace
