/*
 * Checks that SharedStrings gives equal plain texts one index through Intern, while AddRead
 * appends an entry for each text as a file lists it, repeats included.
 */
#include "office/workbook/shared_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Office;

namespace
{

// Enough texts for the table to grow several times, so that every text is found again after each growth.
constexpr int kManyTexts = 20'000;

TEST(SharedStrings, EachTextKeepsOneEntryAsTheTableGrows)
{
    SharedStrings strings;
    std::vector<uint32_t> entries;
    for (int n = 0; n < kManyTexts; ++n)
        entries.push_back(strings.Intern("Memo for line " + std::to_string(n)));
    ASSERT_EQ(strings.Count(), static_cast<size_t>(kManyTexts));
    for (int n = kManyTexts - 1; n >= 0; --n)
    {
        const std::string text = "Memo for line " + std::to_string(n);
        ASSERT_EQ(strings.Intern(text), entries[static_cast<size_t>(n)]) << text;
        ASSERT_EQ(strings.Text(entries[static_cast<size_t>(n)]), text);
    }
    EXPECT_EQ(strings.Count(), static_cast<size_t>(kManyTexts));
    // Both texts are new and would add entries, so the count is checked before this line.
    EXPECT_NE(strings.Intern(""), strings.Intern("Memo for line"));
}

TEST(SharedStrings, ATextReadTwiceIsFoundAtItsFirstEntryAndRichTextsAreNeverShared)
{
    SharedStrings strings;
    const uint32_t rich = strings.AddRead("Rent", "<r><t>Rent</t></r>");
    const uint32_t first = strings.AddRead("Rent", "");
    const uint32_t second = strings.AddRead("Rent", "");
    EXPECT_FALSE(strings.Changed());
    EXPECT_NE(first, second);
    // Entry 0 has rich markup and entry 2 is a repeat, so a plain lookup must give entry 1.
    EXPECT_EQ(strings.Intern("Rent"), first);
    EXPECT_EQ(strings.RichMarkup(rich), "<r><t>Rent</t></r>");
    EXPECT_FALSE(strings.Changed());
    // The three entries read hold 0 to 2, so the first new text gets 3 and sets the changed flag.
    EXPECT_EQ(strings.Intern("Rates"), 3u);
    EXPECT_TRUE(strings.Changed());
}

} // namespace
