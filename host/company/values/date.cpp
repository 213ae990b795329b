#include "host/company/values/date.h"

#include <chrono>

namespace Host
{
namespace
{

constexpr std::size_t kIsoLength = 10;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

std::optional<int> Digits(std::string_view text)
{
    int value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::chrono::year_month_day Civil(std::int32_t days)
{
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

// Years outside 1 to 9999 never reach here: they can't be read, and the host makes no such date.
void AppendDigits(std::string& text, int value, int width)
{
    char digits[4];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    text.append(digits, static_cast<std::size_t>(width));
}

} // namespace

std::optional<Date> Date::FromIso(std::string_view text)
{
    if (text.size() != kIsoLength || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *year < kFirstYear || *year > kLastYear)
        return std::nullopt;
    const std::chrono::year_month_day civil{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                            std::chrono::day{static_cast<unsigned>(*day)}};
    if (!civil.ok())
        return std::nullopt;
    return Date(static_cast<std::int32_t>(std::chrono::sys_days{civil}.time_since_epoch().count()));
}

Date Date::FromDays(std::int32_t daysSinceEpoch)
{
    return Date(daysSinceEpoch);
}

Date Date::Today()
{
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return Date(static_cast<std::int32_t>(today.time_since_epoch().count()));
}

int Date::Year() const
{
    return static_cast<int>(Civil(m_days).year());
}

int Date::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(m_days).month()));
}

int Date::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(m_days).day()));
}

std::string Date::Iso() const
{
    const std::chrono::year_month_day civil = Civil(m_days);
    std::string text;
    text.reserve(kIsoLength);
    AppendDigits(text, static_cast<int>(civil.year()), 4);
    text += '-';
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(civil.month())), 2);
    text += '-';
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(civil.day())), 2);
    return text;
}

std::string Date::Shown() const
{
    const std::chrono::year_month_day civil = Civil(m_days);
    std::string text;
    text.reserve(kIsoLength);
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(civil.month())), 2);
    text += '/';
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(civil.day())), 2);
    text += '/';
    AppendDigits(text, static_cast<int>(civil.year()), 4);
    return text;
}

} // namespace Host
