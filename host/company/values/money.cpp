/*
 * Turns typed amounts into whole cents and cents back into text, with integer arithmetic
 * throughout. Parsing strips the sign or the brackets first, splits the rest at the first point
 * and reads the two halves separately; a half that can't be read makes the whole amount null. Both
 * public formats share one routine and differ only in the grouping commas.
 */
#include "host/company/values/money.h"

#include <limits>

namespace Host
{
namespace
{

constexpr int kCentsPerUnit = 100;
constexpr int kDecimals = 2;
constexpr int kDigitsPerGroup = 3;
constexpr Cents kLargest = std::numeric_limits<Cents>::max() / kCentsPerUnit - 1;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The whole units, with or without grouping commas. Grouping must be regular: "1,234,567", not "12,34".
std::optional<Cents> ParseUnits(std::string_view text)
{
    if (text.empty() || text.front() == ',' || text.back() == ',')
        return std::nullopt;
    const bool grouped = text.find(',') != std::string_view::npos;
    Cents units = 0;
    int sinceComma = 0;
    bool firstGroup = true;
    for (const char c : text)
    {
        if (c == ',')
        {
            // Only the first group may be short: "1,234" passes with one digit there, while
            // "1234,567" fails with four and "1,,234" with an empty second group.
            if ((firstGroup && sinceComma > kDigitsPerGroup) || (!firstGroup && sinceComma != kDigitsPerGroup))
                return std::nullopt;
            firstGroup = false;
            sinceComma = 0;
            continue;
        }
        if (!IsDigit(c) || units > kLargest / 10)
            return std::nullopt;
        units = units * 10 + (c - '0');
        ++sinceComma;
    }
    // No comma follows the last group, so the loop hasn't checked it: "1,23" ends with two digits
    // and is refused here.
    if (grouped && sinceComma != kDigitsPerGroup)
        return std::nullopt;
    return units;
}

// Missing decimals count as zeros on the right: "5" gives 50 cents, "05" gives 5 and an empty text
// gives 0. A third digit is refused, not rounded.
std::optional<Cents> ParseFraction(std::string_view text)
{
    if (text.size() > kDecimals)
        return std::nullopt;
    Cents cents = 0;
    for (std::size_t i = 0; i < kDecimals; ++i)
    {
        const char c = i < text.size() ? text[i] : '0';
        if (!IsDigit(c))
            return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    return cents;
}

// Inserts from the right, so that the positions still to come don't shift: "1234567" becomes
// "1234,567" at 4, then "1,234,567" at 1. "123" starts at 0 and gets no comma.
std::string Group(Cents units)
{
    std::string digits = std::to_string(units);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - kDigitsPerGroup; at > 0; at -= kDigitsPerGroup)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

std::string Format(Cents amount, bool grouped)
{
    // The magnitude is taken in unsigned arithmetic so that the smallest amount has one too.
    const std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : amount;
    const auto units = static_cast<Cents>(magnitude / kCentsPerUnit);
    const auto cents = static_cast<int>(magnitude % kCentsPerUnit);
    // The sign can't come from the units: -5 cents has 0 of them and must still read "-0.05".
    std::string text = amount < 0 ? "-" : "";
    text += grouped ? Group(units) : std::to_string(units);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

} // namespace

std::optional<Cents> ParseMoney(std::string_view text)
{
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    else if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    const std::optional<Cents> units = whole.empty() ? Cents{0} : ParseUnits(whole);
    const std::optional<Cents> cents = ParseFraction(fraction);
    if (!units || !cents || (point != std::string_view::npos && fraction.empty() && whole.empty()))
        return std::nullopt;
    const Cents amount = *units * kCentsPerUnit + *cents;
    return negative ? -amount : amount;
}

std::string FormatMoney(Cents amount)
{
    return Format(amount, true);
}

std::string FormatPlainMoney(Cents amount)
{
    return Format(amount, false);
}

} // namespace Host
