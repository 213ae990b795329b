#include "src/letters/data/letter_text.h"

#include <cstdio>

namespace
{

constexpr std::int64_t kCentsPerUnit = 100;
constexpr int kDigitsPerGroup = 3;

struct CivilDay
{
    int year;
    unsigned month;
    unsigned day;
};

// The proleptic Gregorian day of a count of days since 1970-01-01.
CivilDay ToCivil(std::int64_t days)
{
    constexpr std::int64_t kEraShift = 719468;
    constexpr std::int64_t kDaysPerEra = 146097;
    days += kEraShift;
    const std::int64_t era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
    const auto dayOfEra = static_cast<unsigned>(days - era * kDaysPerEra);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const auto year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

} // namespace

std::string LetterAmountText(std::int64_t cents)
{
    const bool negative = cents < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::string units = std::to_string(magnitude / kCentsPerUnit);
    std::string grouped;
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        if (i != 0 && (units.size() - i) % kDigitsPerGroup == 0)
            grouped += ',';
        grouped += units[i];
    }
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, ".%02u", static_cast<unsigned>(magnitude % kCentsPerUnit));
    return (negative ? "-" : "") + grouped + fraction;
}

std::string LetterDateText(DateType32 day)
{
    const CivilDay civil = ToCivil(day);
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", civil.month, civil.day, civil.year);
    return text;
}

std::string LetterAmountWithCurrency(const std::string& currency, std::int64_t cents)
{
    return currency.empty() ? LetterAmountText(cents) : currency + " " + LetterAmountText(cents);
}
