/*
 * Pins down the reference-counted string: its block layout in memory, when texts share a block,
 * and when a change must first make a copy. Equal c_str() pointers prove sharing, and the count in
 * the block header shows how many texts hold it. Empty texts point to one static block whose count
 * stays untouched. The later tests cover editing: appending, copying, parameters, replacing,
 * trimming and formatting, often with arguments that point into the edited string.
 */
#include "include/host/util/tstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using Text = Util::TString<char>;

// Finds the block header from the text pointer. The reference holds only while the text keeps this
// block, so fetch it again after a change.
const Util::TStringBlock& BlockOf(const Text& text)
{
    return *Text::BlockOf(text.c_str());
}

// The room includes the terminator: a text of 4097 characters needs a capacity of 4098.
std::size_t Capacity(const Text& text)
{
    return BlockOf(text).blockSize - BlockOf(text).overhead;
}

// Copies the bytes out with memcpy, which works at any offset without alignment or aliasing
// trouble.
std::uint32_t WordAt(const Text& text, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&BlockOf(text)) + offset, sizeof(word));
    return word;
}

TEST(HostString, NewBlockHasTheSharedLayout)
{
    Text text("abc");
    const Util::TStringBlock& block = BlockOf(text);
    EXPECT_EQ(WordAt(text, 0), 0x24010001u);
    // The stored length counts the terminator, so three characters give 4.
    EXPECT_EQ(block.length, 4u);
    EXPECT_EQ(block.blockSize, 40u);
    EXPECT_EQ(WordAt(text, 24), 0xFDFDFDFDu);
    // blockSize covers this closing word too: it starts at byte 40 - 4 = 36.
    EXPECT_EQ(WordAt(text, block.blockSize - 4), 0xFDFDFDFDu);
    EXPECT_STREQ(text.c_str(), "abc");
}

TEST(HostString, EmptyTextsShareTheStaticBlockAndNeverCountIt)
{
    Text fromNull(static_cast<const char*>(nullptr));
    Text fromEmpty("");
    Text released("gone");
    released.Release();
    // A thousand copies come and go, yet the static block's count must still read 1 below.
    std::vector<Text> copies(1000, fromEmpty);
    copies.clear();

    for (const Text* text : {&fromNull, &fromEmpty, &released})
    {
        EXPECT_EQ(text->c_str(), Text::EmptyRep());
        EXPECT_EQ(BlockOf(*text).blockSize, 38u);
        EXPECT_EQ(BlockOf(*text).count, 1u);
        EXPECT_NE(BlockOf(*text).flags & Util::TStringLayout::kFlagStatic, 0);
    }
}

TEST(HostString, AppendingToAnEmptyStringSharesAndWritingSplits)
{
    Text source("ledger");
    Text target;
    // An empty target has nothing to keep, so it takes over the source's block and raises the
    // count to 2 instead of copying.
    target += source;
    EXPECT_EQ(target.c_str(), source.c_str());
    EXPECT_EQ(BlockOf(source).count, 2u);

    // Writing to a shared block first gives the writer its own, which drops the source's count
    // back to 1.
    target += "hawk";
    EXPECT_STREQ(target.c_str(), "ledgerhawk");
    EXPECT_STREQ(source.c_str(), "ledger");
    EXPECT_EQ(BlockOf(source).count, 1u);
    EXPECT_EQ(BlockOf(target).count, 1u);
}

TEST(HostString, AssignmentSharesAndAChangeLeavesTheOtherAlone)
{
    Text first("total");
    Text second;
    second = first;
    EXPECT_EQ(second.c_str(), first.c_str());
    second = "net";
    EXPECT_STREQ(first.c_str(), "total");
    EXPECT_STREQ(second.c_str(), "net");
}

struct GrowthCase
{
    std::size_t initial;
    std::size_t appended;
    std::size_t capacity;
};

TEST(HostString, BlocksGrowByPowersOfTwoThenByWholeSteps)
{
    // The needed room is both lengths plus the terminator: 1 + 4096 + 1 = 4098 goes up to 8192, 10
    // + 40 + 1 = 51 to 64, and 3 + 1 + 1 = 5 to 32. Past 8192 it grows in steps of 4096, so 8193
    // takes three of them, 12288. An empty text that receives 4097 characters gets exactly 4098.
    for (GrowthCase growth : {GrowthCase{1, 4096, 8192}, GrowthCase{10, 40, 64}, GrowthCase{0, 4097, 4098},
                              GrowthCase{2, 8190, 12288}, GrowthCase{3, 1, 32}})
    {
        Text text(std::string(growth.initial, 'a').c_str());
        text += std::string(growth.appended, 'b').c_str();
        EXPECT_EQ(Capacity(text), growth.capacity) << growth.initial << " + " << growth.appended;
        EXPECT_EQ(text.GetLength(), growth.initial + growth.appended);
    }
}

TEST(HostString, CopyingASharedTextForWritingKeepsTheLargerBlock)
{
    Text text(std::string(100, 'x').c_str());
    // Nobody else holds the block, so it keeps its room for 100 characters and "y" lands in a
    // large block. The copy forced by 'z' must have that size too, not one fitted to two
    // characters.
    text.Empty();
    text += "y";
    Text other(text);
    text += 'z';
    EXPECT_EQ(BlockOf(text).blockSize, BlockOf(other).blockSize);
    EXPECT_STREQ(text.c_str(), "yz");
    EXPECT_STREQ(other.c_str(), "y");
}

TEST(HostString, EmptyInPlaceKeepsAnUnsharedBlock)
{
    Text text(std::string(50, 'x').c_str());
    const char* before = text.c_str();
    text.Empty();
    EXPECT_EQ(text.c_str(), before);
    EXPECT_TRUE(text.IsEmpty());

    Text shared("abc");
    Text holder(shared);
    // With a second holder the block cannot be cleared in place, or "abc" would vanish from holder
    // as well.
    shared.Empty();
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_STREQ(holder.c_str(), "abc");
}

TEST(HostString, AppendingItselfOrPartsOfItselfSurvivesGrowth)
{
    Text text("abcdefghijklmnopqrstuvwxyz0123");
    // The source is the very buffer that growth replaces: 30 + 30 characters do not fit the old
    // block, which must stay readable until they are copied.
    text += text;
    EXPECT_EQ(std::string(text.c_str()), "abcdefghijklmnopqrstuvwxyz0123abcdefghijklmnopqrstuvwxyz0123");

    Text part("0123456789012345678901234567890");
    part += part.c_str() + 10;
    EXPECT_EQ(std::string(part.c_str()), "0123456789012345678901234567890012345678901234567890");

    Text copied("spreadsheet");
    // The count of 40 exceeds the five characters left after offset 6, so copying stops at the
    // terminator. Source and target overlap here.
    copied.Copy(copied.c_str() + 6, 40);
    EXPECT_STREQ(copied.c_str(), "sheet");
    copied = copied.c_str() + 1;
    EXPECT_STREQ(copied.c_str(), "heet");
}

TEST(HostString, CopyTakesAtMostTheCount)
{
    Text text("old");
    text.Copy("invoice", 3);
    EXPECT_STREQ(text.c_str(), "inv");
    EXPECT_EQ(BlockOf(text).length, 4u);
    text.Copy("invoice", 0);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(HostString, AFullCountIsNeverRaisedAgain)
{
    std::vector<Text> holders;
    // Reserving up front keeps the vector from reallocating, which could copy elements and disturb
    // the count while it is built up.
    holders.reserve(Util::TStringLayout::kFullCount);
    holders.emplace_back("shared figure");
    // Each copy adds one holder, so the count in the block keeps step with the size of the vector.
    while (holders.size() < Util::TStringLayout::kFullCount)
        holders.push_back(holders.front());
    ASSERT_EQ(BlockOf(holders.front()).count, Util::TStringLayout::kFullCount);

    Text assigned;
    assigned = holders.front();
    Text constructed(holders.front());
    Text appended;
    appended += holders.front();
    // At the full count another holder could no longer be counted, so assignment, construction and
    // appending each have to make a block of their own.
    for (const Text* text : {&assigned, &constructed, &appended})
    {
        EXPECT_NE(text->c_str(), holders.front().c_str());
        EXPECT_STREQ(text->c_str(), "shared figure");
    }
    EXPECT_EQ(BlockOf(holders.front()).count, Util::TStringLayout::kFullCount);

    holders.clear();
    EXPECT_STREQ(assigned.c_str(), "shared figure");
}

TEST(HostString, AppendsACharacter)
{
    Text text;
    text += 'A';
    text += 'B';
    // A null character adds nothing: the length stays 2 + 1.
    text += '\0';
    EXPECT_STREQ(text.c_str(), "AB");
    EXPECT_EQ(BlockOf(text).length, 3u);
}

struct ParameterCase
{
    const char* templateText;
    const char* first;
    const char* second;
    const char* expected;
};

TEST(HostString, ReplacesNumberedParameters)
{
    // Only %1 and %2 with a non-null argument are replaced; other percent signs stay as they are.
    // Inserted text is not scanned again, so the %2 inside "a %2 b" survives.
    const ParameterCase cases[] = {
        {"Excel could not open the specified file %1.", "C:\\Books\\May.xlsx", nullptr,
         "Excel could not open the specified file C:\\Books\\May.xlsx."},
        {"Excel could not open the specified file %1.", nullptr, nullptr,
         "Excel could not open the specified file %1."},
        {"%1 and %2", "a %2 b", "second", "a %2 b and second"},
        {"%2 before %1", "one", "two", "two before one"},
        {"100%, %x and a trailing %", "unused", nullptr, "100%, %x and a trailing %"},
        {"%1%1", "ab", nullptr, "abab"},
        {"%0 stays", "unused", nullptr, "%0 stays"},
    };
    for (const ParameterCase& parameters : cases)
    {
        Text text("previous");
        text.ReplaceParams(parameters.templateText, parameters.first, parameters.second);
        EXPECT_STREQ(text.c_str(), parameters.expected) << parameters.templateText;
    }
}

TEST(HostString, ParametersMayComeFromTheStringItself)
{
    Text text("own text");
    // The argument points into the text being rewritten, so it must be read before that buffer is
    // overwritten or let go.
    text.ReplaceParams("[%1]", text.c_str());
    EXPECT_STREQ(text.c_str(), "[own text]");
}

TEST(HostString, ReplaceAllScansOnAfterTheInsertedText)
{
    Text text("Profit & Loss & More");
    // The replacement contains the pattern itself; scanning it again would never come to an end.
    EXPECT_EQ(text.ReplaceAll("&", "&amp;", Util::CaseSensitivity::Sensitive), 2);
    EXPECT_STREQ(text.c_str(), "Profit &amp; Loss &amp; More");

    Text folded("Total total TOTAL");
    EXPECT_EQ(folded.ReplaceAll("total", "Sum", Util::CaseSensitivity::Insensitive), 3);
    EXPECT_STREQ(folded.c_str(), "Sum Sum Sum");
    EXPECT_EQ(folded.ReplaceAll("", "x", Util::CaseSensitivity::Sensitive), 0);
}

TEST(HostString, TrimRightRemovesOnlyTrailingWhiteSpace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Rent  ", "Rent"}, {"Rent\t\r\n", "Rent"}, {"  Rent", "  Rent"}, {"", ""}, {"   ", ""}};
    for (auto [input, expected] : cases)
    {
        Text text(input);
        // A second holder makes the trim work on its own copy; cutting the shared block would
        // shorten this one too.
        Text holder(text);
        text.TrimRight();
        EXPECT_STREQ(text.c_str(), expected);
        EXPECT_STREQ(holder.c_str(), input);
    }
}

TEST(HostString, FormatsLikePrintf)
{
    Text text("before");
    text.Format("Columns = %d, %s", 300, "wide");
    EXPECT_STREQ(text.c_str(), "Columns = 300, wide");
}

} // namespace
