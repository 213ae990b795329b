/*
 * Tests CString, a byte string in the style of MFC, against fixed texts. The editing methods
 * change the object in place, and several tests rely on this by carrying one text through a chain
 * of calls. Search results are byte positions, with -1 for not found.
 */
#include "include/platform/mfc/cstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct PieceCase
{
    int first;
    int count;
    const char* mid;
    const char* left;
    const char* right;
};

// Out-of-range arguments are cut to the text rather than refused. A negative start counts as 0, so
// Mid(-3, 2) gives "Sh"; a start past the end or a negative count gives an empty text.
TEST(CString, PiecesAreClampedToTheText)
{
    const CString text("Sheet1");
    const PieceCase cases[] = {
        {0, 5, "Sheet", "Sheet", "heet1"},
        {2, 100, "eet1", "Sheet1", "Sheet1"},
        {-3, 2, "Sh", "Sh", "t1"},
        {9, 2, "", "Sh", "t1"},
        {1, -1, "", "", ""},
    };
    for (const auto& piece : cases)
    {
        EXPECT_STREQ(text.Mid(piece.first, piece.count), piece.mid) << piece.first << "," << piece.count;
        EXPECT_STREQ(text.Left(piece.count), piece.left) << piece.count;
        EXPECT_STREQ(text.Right(piece.count), piece.right) << piece.count;
    }
    EXPECT_STREQ(text.Mid(3), "et1");
}

// The start position counts as part of the search: from 5 the "Sheet" at 4 is missed and the one
// at 20 is found. A start outside the text answers -1.
TEST(CString, SearchesAnswerPositionsOrMinusOne)
{
    const CString name("'My Sheet'!$B$7:'My Sheet'!$D$9");
    EXPECT_EQ(name.Find('!'), 10);
    EXPECT_EQ(name.Find('!', 11), 26);
    EXPECT_EQ(name.Find("Sheet", 5), 20);
    EXPECT_EQ(name.Find("Sheet", 40), -1);
    EXPECT_EQ(name.Find('x', -1), -1);
    EXPECT_EQ(name.ReverseFind('!'), 26);
    EXPECT_EQ(name.FindOneOf(":$"), 11);
    EXPECT_EQ(CString().ReverseFind('!'), -1);
}

// Replace works from left to right without overlap, so "aaa" holds one "aa" and becomes "xa". An
// empty search text changes nothing instead of matching everywhere. Insert and Delete return the
// new length: position 99 is cut to the end of "a+b+a" and gives 6, and Delete(1, 100) leaves one
// character.
TEST(CString, EditsCountWhatTheyChange)
{
    CString text("aaa-b-aaa");
    EXPECT_EQ(text.Replace("aa", "x"), 2);
    EXPECT_STREQ(text, "xa-b-xa");
    EXPECT_EQ(text.Replace("", "y"), 0);
    EXPECT_EQ(text.Replace('-', '+'), 2);
    EXPECT_EQ(text.Remove('x'), 2);
    EXPECT_STREQ(text, "a+b+a");
    EXPECT_EQ(text.Insert(99, "!"), 6);
    EXPECT_EQ(text.Insert(0, '^'), 7);
    EXPECT_EQ(text.Delete(1, 100), 1);
    EXPECT_STREQ(text, "^");
}

TEST(CString, TrimsWhiteSpaceOrTheGivenCharacters)
{
    CString text(" \t\r\nB7 \n");
    EXPECT_STREQ(text.Trim(), "B7");
    CString quoted("''My Sheet''");
    EXPECT_STREQ(quoted.Trim('\''), "My Sheet");
    CString padded("xy-Total-yx");
    EXPECT_STREQ(padded.TrimLeft("xy"), "-Total-yx");
    // Works on what TrimLeft left behind, "-Total-yx". The argument is a set of characters and not
    // a suffix, so x, y and the hyphen go in whatever order they stand.
    EXPECT_STREQ(padded.TrimRight("xy-"), "-Total");
    CString blanks("   ");
    EXPECT_TRUE(blanks.Trim().IsEmpty());
}

TEST(CString, TokenizeSkipsEmptyTokensAndEndsWithMinusOne)
{
    const CString name("__LH_COLUMN__12_");
    std::vector<std::string> tokens;
    int position = 0;
    // Tokenize moves position past the token it returns and sets it to -1 when none is left. The
    // loop therefore tests position and not the token, and must do so before using the token.
    for (CString token = name.Tokenize("_", position); position != -1; token = name.Tokenize("_", position))
        tokens.emplace_back(token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"LH", "COLUMN", "12"}));
}

TEST(CString, FormatTakesCStringArgumentsAsText)
{
    const CString sheet("Data");
    CString text;
    // A CString passed straight to %s must arrive as its text. 12.5 under %5.2f fills exactly five
    // places, and %% gives one percent sign.
    text.Format("%s!%s%d %5.2f%%", sheet, "B", 7, 12.5);
    EXPECT_STREQ(text, "Data!B7 12.50%");
    text.AppendFormat(" (%s)", CString("x"));
    EXPECT_STREQ(text, "Data!B7 12.50% (x)");
    text.Format("100%%");
    EXPECT_STREQ(text, "100%");
    // Long enough to show that the result is not cut at a small fixed buffer.
    const std::string longText(5000, 'z');
    text.Format("%s", longText.c_str());
    EXPECT_EQ(text.GetLength(), 5000);
}

// GetBuffer lends room to write into, and ReleaseBuffer must follow to set the length again.
// Without an argument it counts up to the NUL, here 26 bytes; with one it takes that length, as it
// must where the bytes written have no NUL.
TEST(CString, BufferWritesBecomeTheText)
{
    CString path("old");
    char* buffer = path.GetBuffer(260);
    std::strcpy(buffer, "C:\\Letters\\Company Letters");
    path.ReleaseBuffer();
    EXPECT_STREQ(path, "C:\\Letters\\Company Letters");
    EXPECT_EQ(path.GetLength(), 26);

    std::memcpy(path.GetBufferSetLength(4), "abcd", 4);
    path.ReleaseBuffer(2);
    EXPECT_STREQ(path, "ab");
}

// Comparison goes by byte value, so capitals come before small letters: "B" (0x42) is less than
// "a" (0x61). A text sorts after its own beginning. The map relies on the same order.
TEST(CString, ComparesAsBytesOrIgnoringAsciiCase)
{
    const CString name("LH_Data_Page1");
    EXPECT_TRUE(name == "LH_Data_Page1");
    EXPECT_TRUE("LH_Data_Page1" == name);
    EXPECT_TRUE(name != "lh_data_page1");
    EXPECT_EQ(name.CompareNoCase("lh_DATA_page1"), 0);
    EXPECT_LT(name.CompareNoCase("LH_Data_Page2"), 0);
    EXPECT_GT(name.CompareNoCase("LH_Data"), 0);
    EXPECT_LT(name.Compare("lh"), 0);
    EXPECT_TRUE(CString("B") < CString("a"));

    std::map<CString, int> byName{{CString("b"), 2}, {CString("a"), 1}};
    EXPECT_STREQ(byName.begin()->first, "a");
}

// ë and ü are two bytes each in UTF-8 and must pass unchanged, as altering single bytes would
// break them.
TEST(CString, ChangesCaseOfAsciiLettersOnly)
{
    CString text("Zoë Müller");
    EXPECT_STREQ(text.MakeUpper(), "ZOë MüLLER");
    EXPECT_STREQ(text.MakeLower(), "zoë müller");
}

TEST(CString, JoinsAndConvertsText)
{
    CString text("ab");
    // The right side is the object being grown, so its characters must survive the move to a
    // larger buffer.
    text += text;
    EXPECT_STREQ(text, "abab");
    EXPECT_STREQ(CString("x") + text + 'y' + "z", "xababyz");
    EXPECT_STREQ("<" + CString("a") + ">", "<a>");
    EXPECT_STREQ(CString(u"Søren"), "S\xC3\xB8ren");
    // The cast selects the constructor for narrow text, for which null means empty.
    EXPECT_STREQ(CString(static_cast<LPCSTR>(nullptr)), "");
    EXPECT_STREQ(CString('-', 3), "---");
    EXPECT_THROW(static_cast<void>(text.GetAt(7)), std::out_of_range);
}

} // namespace
