/*
 * Checks how pick lists sort, read and delete items; each test owns the list from PickListNew and
 * ends with PickListDelete.
 */
#include "include/host/forms/pick_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> Texts(PickListTag* list)
{
    std::vector<std::string> texts;
    char text[64];
    for (LONG at = 0; at < PickListGetItemCount(list); ++at)
        if (PickListGetNthItemText(list, at, text, sizeof(text)))
            texts.emplace_back(text);
    return texts;
}

TEST(PickList, SortsByBytesIgnoringCaseSoThatLeadingBlanksComeFirst)
{
    PickListTag* list = PickListNew();
    for (const char* text :
         {"beta", "Zeta", "  Add or Select a Mapping", "alpha", " < Edit >", " < Add New >", "Ärger"})
        PickListAddItem(list, text, static_cast<LONG>(PickListGetItemCount(list)));
    PickListSortItems(list, 0, 0);
    // A blank (0x20) sorts before "<" (0x3C), so two leading blanks beat " <". "Ä" starts with
    // byte 0xC3, above the ASCII letters, and comes last.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"  Add or Select a Mapping", " < Add New >", " < Edit >", "alpha",
                                                     "beta", "Zeta", "Ärger"}));
    PickListDelete(list);
}

TEST(PickList, ReadsItemsByPositionWithoutCuttingACharacter)
{
    PickListTag* list = PickListNew();
    PickListAddItem(list, "Select a sheet", 0);
    PickListAddItem(list, "Ärger", 7);
    // Room for two bytes and the terminator: exactly "Ä", which is C3 84.
    char text[3];
    EXPECT_TRUE(PickListGetNthItemText(list, 1, text, sizeof(text)));
    EXPECT_STREQ(text, "\xC3\x84");
    // One byte of room would split "Ä", so the text comes back empty, yet the call still succeeds.
    char one[2];
    EXPECT_TRUE(PickListGetNthItemText(list, 1, one, sizeof(one)));
    EXPECT_STREQ(one, "");
    EXPECT_FALSE(PickListGetNthItemText(list, 2, text, sizeof(text)));
    // Deletion goes by the ID 7, while reading went by position 1.
    EXPECT_TRUE(PickListDeleteItemID(list, 7));
    EXPECT_FALSE(PickListDeleteItemID(list, 7));
    EXPECT_EQ(PickListGetItemCount(list), 1);
    PickListDelete(list);
}

} // namespace
