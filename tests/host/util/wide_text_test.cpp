/*
 * Checks that MakeTStringFromWide yields narrow text in a block of exactly the needed length, and
 * the shared static block for null or empty input.
 */
#include "include/host/util/tstring_wide.h"

#include <gtest/gtest.h>

namespace
{

TEST(HostStringFromWide, ConvertsToTheAnsiCodePageInAnExactBlock)
{
    Util::TString<char> key = MakeTStringFromWide(u"Tracking_Functions::CTOR()::80be2cd9");
    EXPECT_STREQ(key.c_str(), "Tracking_Functions::CTOR()::80be2cd9");
    // 36 characters plus the terminator.
    EXPECT_EQ(Util::TString<char>::BlockOf(key.c_str())->length, 37u);

    EXPECT_STREQ(MakeTStringFromWide(u"Bj\u00f6rk & S\u00f8n").c_str(), "Bj\xc3\xb6rk & S\xc3\xb8n");
    for (const char16_t* empty : {static_cast<const char16_t*>(nullptr), u""})
        EXPECT_EQ(MakeTStringFromWide(empty).c_str(), Util::TString<char>::EmptyRep());
}

} // namespace
