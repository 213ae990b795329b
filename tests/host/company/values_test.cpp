/*
 * Checks the value types for money, dates and full names by feeding them text and comparing what
 * they read with what they show.
 */
#include "host/company/values/date.h"
#include "host/company/values/full_name.h"
#include "host/company/values/money.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Host;

namespace
{

TEST(Money, ReadsTheAmountsThatPeopleWrite)
{
    // An empty optional marks text that must be refused, which keeps "" apart from "0", a real
    // amount of 0 cents. Groups need three digits, so "12,34" fails, and "1.234" has one decimal
    // too many.
    const std::pair<const char*, std::optional<Cents>> cases[] = {
        {"1,234.50", 123450},
        {"-12.5", -1250},
        {"(5.00)", -500},
        {"7", 700},
        {".25", 25},
        {"+3.10", 310},
        {"1234567.89", 123456789},
        {"12,345,678.00", 1234567800},
        {"0", 0},
        {"", {}},
        {"-", {}},
        {".", {}},
        {"1.234", {}},
        {"12,34", {}},
        {"1,2345", {}},
        {",123", {}},
        {"$5", {}},
        {"1e3", {}},
        {"1 000", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(ParseMoney(text), cents) << text;
}

TEST(Money, ShowsCentsWithGroupsAndSign)
{
    EXPECT_EQ(FormatMoney(123456789), "1,234,567.89");
    EXPECT_EQ(FormatMoney(-5), "-0.05");
    EXPECT_EQ(FormatMoney(100000), "1,000.00");
    EXPECT_EQ(FormatPlainMoney(-123456), "-1234.56");
    // The lowest 64-bit value has no positive counterpart, so negating it before formatting would
    // overflow.
    EXPECT_EQ(FormatMoney(std::numeric_limits<Cents>::min()), "-92,233,720,368,547,758.08");
}

TEST(Dates, OnlyRealDaysInTheIsoForm)
{
    // 2024 is a leap year; the same day in 2023 is refused below.
    EXPECT_EQ(Date::FromIso("2024-02-29")->Shown(), "02/29/2024");
    EXPECT_EQ(Date::FromIso("2026-12-31")->AddDays(1).Iso(), "2027-01-01");
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-01", "26-01-01", "2026/01/01", "0000-01-01", ""})
        EXPECT_FALSE(Date::FromIso(bad)) << bad;
}

TEST(FullNames, LevelsAndKeys)
{
    const FullName name = *FullName::From("  Acme Supply :Roof:  Gutters ");
    EXPECT_EQ(name.Text(), "Acme Supply:Roof:Gutters");
    EXPECT_EQ(name.Key(), "acme supply:roof:gutters");
    EXPECT_EQ(name.Leaf(), "Gutters");
    EXPECT_EQ(name.Parent()->Text(), "Acme Supply:Roof");
    EXPECT_EQ(name.Depth(), 3u);
    EXPECT_EQ(FoldCase("ÆØÅ ŸĲ Ωμέγα ДЖ Ёж"), "æøå ÿĳ ωμέγα дж ёж");
    // A lone lead byte, here followed by a blank, passes through unchanged.
    EXPECT_EQ(FoldCase("bad \xC3 byte"), "bad \xC3 byte");
}

} // namespace
