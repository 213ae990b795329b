/*
 * Does the date arithmetic and the wording for report periods. Names come from one month table,
 * and the longer texts are built on the shorter ones, so a change to how a day reads reaches the
 * texts that use it. Periods are closed ranges: the first and the last day both count.
 */
#include "host/reports/report_period.h"

#include <array>
#include <cstdio>

namespace Host::Reports
{
namespace
{

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::size_t kShortMonth = 3;
constexpr int kMonthsInYear = 12;

// Months count from 1, the table from 0.
std::string MonthName(const Date& day)
{
    return kMonthNames[static_cast<std::size_t>(day.Month() - 1)];
}

std::string DayText(const Date& day)
{
    return MonthName(day) + " " + std::to_string(day.Day());
}

std::string FullDayText(const Date& day)
{
    return DayText(day) + ", " + std::to_string(day.Year());
}

// Padding gives ISO text, so 2026 and 4 become 2026-04-01. The month must already be 1 to 12, as
// the parsed date is dereferenced directly.
Date FirstOfMonth(int year, int month)
{
    // Room for any int, so that the optimised build can prove the text is never cut.
    char text[sizeof "-2147483648--2147483648-01"];
    std::snprintf(text, sizeof text, "%04d-%02d-01", year, month);
    return *Date::FromIso(text);
}

} // namespace

Period PreviousPeriod(const Date& from, const Date& through)
{
    // Both ends count, hence the 1: April 1 through June 30, 2026 is 91 days, so the previous
    // period is December 31, 2025 through March 31, 2026.
    const std::int32_t days = through.DaysSinceEpoch() - from.DaysSinceEpoch() + 1;
    return {from.AddDays(-days), from.AddDays(-1)};
}

std::vector<Period> MonthsOf(const Date& from, const Date& through)
{
    std::vector<Period> months;
    int year = from.Year(), month = from.Month();
    // January 15 through March 10 gives January 15 to 31, the whole of February, and March 1 to
    // 10. A start after the end gives no months.
    for (Date start = from; start <= through;)
    {
        if (++month > kMonthsInYear)
            month = 1, ++year;
        const Date next = FirstOfMonth(year, month);
        const Date end = next.AddDays(-1) < through ? next.AddDays(-1) : through;
        months.push_back({start, end});
        start = next;
    }
    return months;
}

std::string MonthTitle(const Date& day)
{
    return MonthName(day).substr(0, kShortMonth) + " " + std::to_string(day.Year());
}

std::string PeriodText(const Period& period)
{
    if (period.from && period.through)
        return (period.from->Year() == period.through->Year() ? DayText(*period.from) : FullDayText(*period.from)) +
               " through " + FullDayText(*period.through);
    if (period.from)
        return "From " + FullDayText(*period.from);
    if (period.through)
        return "Through " + FullDayText(*period.through);
    return "All Transactions";
}

std::string AsOfText(const std::optional<Date>& through)
{
    return through ? "As of " + FullDayText(*through) : "All Transactions";
}

std::string ShortPeriodText(const Date& from, const Date& through)
{
    // The day after a month's last day is a 1st, whatever the month's length, so leap years need
    // no case of their own.
    const bool wholeMonths = from.Day() == 1 && through.AddDays(1).Day() == 1;
    if (!wholeMonths)
        return from.Shown() + " - " + through.Shown();
    const std::string first = MonthName(from).substr(0, kShortMonth);
    const std::string last = MonthTitle(through);
    if (from.Year() != through.Year())
        return first + " " + std::to_string(from.Year()) + " - " + last;
    return from.Month() == through.Month() ? last : first + " - " + last;
}

} // namespace Host::Reports
