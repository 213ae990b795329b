#include "include/host/model/values.h"

#include "host/company/values/date.h"
#include "host/company/values/money.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr std::size_t kQuantityDecimals = 5;

/// "12", "-2.5", "1,000.25": digits, one point, up to `decimals` after it.
bool IsDecimal(std::string_view text, std::size_t decimals)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    std::string digits;
    for (char c : text)
        if (c != ',')
            digits += c;
    const std::size_t point = digits.find('.');
    const std::string_view whole = std::string_view(digits).substr(0, point);
    const std::string_view fraction =
        point == std::string::npos ? std::string_view() : std::string_view(digits).substr(point + 1);
    auto allDigits = [](std::string_view part) {
        for (char c : part)
            if (std::isdigit(static_cast<unsigned char>(c)) == 0)
                return false;
        return true;
    };
    return (!whole.empty() || !fraction.empty()) && allDigits(whole) && allDigits(fraction) &&
           fraction.size() <= decimals;
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<Host::Date> UsDate(std::string_view text)
{
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> month = Number(text.substr(0, first));
    const std::optional<int> day = Number(text.substr(first + 1, second - first - 1));
    std::optional<int> year = Number(text.substr(second + 1));
    constexpr int kCentury = 2000;
    constexpr int kTwoDigits = 100;
    if (!month || !day || !year)
        return std::nullopt;
    if (text.size() - second - 1 <= 2)
        *year += kCentury;
    else if (*year < kTwoDigits)
        return std::nullopt;
    std::array<char, 11> iso{};
    constexpr int kMaxYear = 9999;
    if (*year < 1 || *year > kMaxYear)
        return std::nullopt;
    std::snprintf(iso.data(), iso.size(), "%04d-%02d-%02d", *year, *month, *day);
    return Host::Date::FromIso(iso.data());
}

} // namespace

BalType BalType::String2Dollar(const char* text)
{
    BalType amount;
    if (text != nullptr)
        amount.cents = Host::ParseMoney(text).value_or(0);
    return amount;
}

BalType BalType::String2Qty(const char* text)
{
    BalType quantity;
    quantity.isQuantity = true;
    const std::string_view given = text == nullptr ? std::string_view() : std::string_view(text);
    std::string plain;
    for (char c : given)
        if (c != ',')
            plain += c;
    quantity.quantity = IsDecimal(given, kQuantityDecimals) ? plain : "0";
    return quantity;
}

BalType String2Bal(const char* text)
{
    return BalType::String2Dollar(text);
}

std::int32_t LegalAmount(const char* text, std::int32_t flags, std::int32_t)
{
    std::string_view given = text == nullptr ? std::string_view() : std::string_view(text);
    if (given.empty())
        return 0;
    if ((flags & kLegalRate) != 0 && given.back() == '%')
        given.remove_suffix(1);
    const bool valid =
        (flags & kLegalQuantity) != 0 ? IsDecimal(given, kQuantityDecimals) : Host::ParseMoney(given).has_value();
    return valid ? static_cast<std::int32_t>(given.size()) : -1;
}

bool StringToDate(const char* text, DateType32* date)
{
    if (text == nullptr)
        return false;
    std::optional<Host::Date> day = Host::Date::FromIso(text);
    if (!day)
        day = UsDate(text);
    if (!day)
        return false;
    if (date != nullptr)
        *date = day->DaysSinceEpoch();
    return true;
}

DateType32 GetSystemDate()
{
    return Host::Date::Today().DaysSinceEpoch();
}
