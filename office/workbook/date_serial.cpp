/*
 * Converts between calendar dates and spreadsheet serials in the 1900 and 1904 systems, and reads
 * ISO dates. Both conversions go through a plain day count from 1970-01-01, shifted by the
 * system's epoch. The 1900 system also counts a 29 February 1900 that the calendar lacks, so
 * serials on either side of it are treated differently.
 */
#include "office/workbook/date_serial.h"

#include <charconv>
#include <cmath>

namespace Office
{
namespace
{

constexpr double kSecondsPerDay = 86'400;
constexpr int32_t kLastYear = 9999;
constexpr int32_t kMonths = 12;
constexpr int64_t kFirstLeapDay1900 = 60; // the 29 February 1900 of the 1900 system

// Days from 1970-01-01 in the proleptic Gregorian calendar, counted in eras of 400 years from 1 March.
int64_t DayNumber(int64_t year, int64_t month, int64_t day)
{
    // January and February belong to the year before, which puts the leap day at the end of the
    // counted year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are lowered first: year -1 must fall in
    // era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Counts from 1 March as day 0; 1 April gives (153 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DayNumber, with the same eras and years starting in March.
void CivilFromDayNumber(int64_t number, int32_t& year, int32_t& month, int32_t& day)
{
    const int64_t z = number + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146,096, becomes
    // 145,999 and so stays in year 399 instead of spilling into year 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// One day before 1 January 1900, which makes that date serial 1; in the 1904 system 1 January 1904
// is serial 0.
const int64_t kEpoch1900 = DayNumber(1899, 12, 31);
const int64_t kEpoch1904 = DayNumber(1904, 1, 1);

int32_t Digits(std::string_view text, size_t at, size_t count, bool& ok)
{
    int32_t value = 0;
    // The length is checked before any pointer is formed, and the number must fill all `count`
    // characters. `ok` is only ever cleared, so one flag can serve several calls.
    if (at + count > text.size() ||
        std::from_chars(text.data() + at, text.data() + at + count, value).ptr != text.data() + at + count)
        ok = false;
    return value;
}

} // namespace

// Follows the real calendar, so February 1900 has 28 days here. Months count from 1.
int32_t DaysInMonth(int32_t year, int32_t month)
{
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % kMonths];
}

double SerialFromDate(const DateTime& date, bool system1904)
{
    int64_t days = DayNumber(date.year, date.month, date.day);
    double serial = 0;
    if (system1904)
        serial = static_cast<double>(days - kEpoch1904);
    else
    {
        // 28 February 1900 is day 59 and stays 59; 1 March is day 60 and becomes 61, leaving 60
        // for the extra day.
        days -= kEpoch1900;
        // Dates from March 1900 on count the day that never was.
        serial = static_cast<double>(days >= kFirstLeapDay1900 ? days + 1 : days);
    }
    return serial + (date.hour * 3600 + date.minute * 60 + date.second) / kSecondsPerDay;
}

std::optional<DateTime> DateFromSerial(double serial, bool system1904)
{
    if (!std::isfinite(serial) || serial < 0)
        return std::nullopt;
    // Rounded to the millisecond first, so that 0.99999999 of a day shows as the next day, not as 23:59:60.
    const double milliseconds = std::round(serial * kSecondsPerDay * 1000);
    // Serial 1.5 is 129,600,000 ms: one whole day, with 43,200,000 ms left over for 12:00.
    auto wholeDays = static_cast<int64_t>(std::floor(milliseconds / (kSecondsPerDay * 1000)));
    const double dayMilliseconds = milliseconds - static_cast<double>(wholeDays) * kSecondsPerDay * 1000;
    DateTime date;
    // The 1904 system has no extra day to undo. In the 1900 system serial 59 converts directly, 60
    // is set by hand, and 61 steps back one day to reach 1 March.
    if (system1904)
        CivilFromDayNumber(wholeDays + kEpoch1904, date.year, date.month, date.day);
    else if (wholeDays == kFirstLeapDay1900)
    {
        date.year = 1900;
        date.month = 2;
        date.day = 29;
    }
    else if (wholeDays == 0)
    {
        // Day 0 shows as 1900-01-00, as a time without a date does.
        date.year = 1900;
        date.month = 1;
        date.day = 0;
    }
    else
        CivilFromDayNumber(wholeDays - (wholeDays > kFirstLeapDay1900 ? 1 : 0) + kEpoch1900, date.year, date.month,
                           date.day);
    if (date.year > kLastYear)
        return std::nullopt;
    const auto totalSeconds = dayMilliseconds / 1000;
    date.hour = static_cast<int32_t>(totalSeconds / 3600);
    date.minute = static_cast<int32_t>((totalSeconds - date.hour * 3600) / 60);
    // Hours and minutes are cut to whole numbers; the seconds keep their fraction.
    date.second = totalSeconds - date.hour * 3600 - date.minute * 60;
    return date;
}

std::optional<DateTime> ParseIsoDate(std::string_view text)
{
    bool ok = true;
    DateTime date;
    date.year = Digits(text, 0, 4, ok);
    date.month = Digits(text, 5, 2, ok);
    date.day = Digits(text, 8, 2, ok);
    // `ok` is tested first because short text has already cleared it, and the month is checked
    // before it indexes the table in DaysInMonth.
    if (!ok || text.size() < 10 || text[4] != '-' || text[7] != '-' || date.month < 1 || date.month > kMonths ||
        date.day < 1 || date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    // Text too short for full seconds, such as 2024-05-01T10:30, yields its date alone; whatever
    // follows the seconds is ignored.
    if (text.size() >= 19 && text[10] == 'T')
    {
        date.hour = Digits(text, 11, 2, ok);
        date.minute = Digits(text, 14, 2, ok);
        date.second = Digits(text, 17, 2, ok);
        if (!ok)
            return std::nullopt;
    }
    return date;
}

} // namespace Office
