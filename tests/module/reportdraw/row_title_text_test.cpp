/*
 * These tests split a long row title into lines, preferably after a semicolon and otherwise at 75
 * bytes, without cutting a UTF-8 character in two. The pieces are joined again to show that no
 * character went missing.
 */
#include "src/reportdraw/lhexcel/row_title_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ReportDraw::RowTitleLines;
using ::testing::ElementsAre;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

TEST(RowTitleText, LinesEndAfterTheLastSemicolonAndTheRestStaysWhole)
{
    // The first part is 73 bytes long and ends in its third semicolon, so the line breaks there
    // and not after an earlier one. The blank between the two parts is dropped, and the 100 bytes
    // left stay on one line.
    const std::string first = "Accounts: Rent, Sales, Consulting; Customers: all of them; Classes: none;";
    const std::string rest(100, 'x');
    EXPECT_THAT(RowTitleLines(first + " " + rest), ElementsAre(first, rest)) << "the last line may be longer";
    EXPECT_THAT(RowTitleLines("Accounts: Rent"), ElementsAre("Accounts: Rent"));
    EXPECT_THAT(RowTitleLines(""), ElementsAre(""));
}

TEST(RowTitleText, AStretchWithoutASemicolonLosesNoCharacterAndNoneIsCutInTwo)
{
    const std::string plain(160, 'a');
    const std::vector<std::string> lines = RowTitleLines(plain);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 75u);
    EXPECT_EQ(Joined(lines), plain);

    // "é" is two bytes, the second of them the 76th byte: the first line ends before it.
    const std::string accented = std::string(74, 'a') + "\xC3\xA9" + std::string(84, 'b');
    const std::vector<std::string> kept = RowTitleLines(accented);
    EXPECT_EQ(kept[0], std::string(74, 'a'));
    EXPECT_EQ(Joined(kept), accented);
}

} // namespace
