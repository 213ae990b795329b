/*
 * Converts between automation dates and their text. A DATE counts days from 12/30/1899 in its
 * whole part and holds the time of day in its fraction, which counts forward from midnight for
 * negative serials too. Parse runs a small cursor over the text, reading a date, a time or both,
 * and joins them into a serial. Format splits the serial again and writes the month first with a
 * twelve-hour clock. Both rest on the same pair of calendar conversions.
 */
#include "platform/com/date_text.h"

#include <cmath>
#include <cstdio>

namespace Com::DateText
{
namespace
{

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSecondsPerHour = 60 * 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kHoursPerHalfDay = 12;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
// Two-digit years below this are of this century.
constexpr int kCenturyPivot = 30;
// Days from 03/01/0000 of the proleptic calendar to 12/30/1899, the day of serial 0.
constexpr long kDayOfSerialZero = 693899;

struct Civil
{
    int year;
    int month;
    int day;
};

// Days since 03/01/0000 and back, for the proleptic Gregorian calendar.
long DaysFromCivil(int year, int month, int day)
{
    // The year is taken to start in March, so January and February belong to the year before and a
    // leap day falls at its very end. For 12/30/1899 the era is 4, the year of the era 299 and the
    // day of the year 304, which gives 584388 + 109511 = 693899.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are shifted first to land in the era
    // below: year -1 belongs to era -1.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // 153 days per five months reproduces the pattern of 31 and 30 days from March on, with March
    // as month 0.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// Reverses DaysFromCivil for the same March-based count.
Civil CivilFromDays(long days)
{
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era, 146096, which must stay in year 399 and not open year 400.
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 304 of the year gives month 9 counted from March, which is December, and then day 304 -
    // 275 + 1 = 30.
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

// The month indexes the table, so it must already be within 1 to 12.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A cursor over text that it doesn't own, so the text must outlive it. Take, TakeWord and Number
// leave the position alone when they find nothing, which lets a caller try one form after another.
class Reader
{
public:
    explicit Reader(std::u16string_view text) : m_text(text) {}

    bool AtEnd() const { return m_position >= m_text.size(); }
    void SkipBlanks()
    {
        while (!AtEnd() && (m_text[m_position] == u' ' || m_text[m_position] == u'\t'))
            ++m_position;
    }
    bool Take(char16_t c)
    {
        if (AtEnd() || m_text[m_position] != c)
            return false;
        ++m_position;
        return true;
    }
    // A number of one to `maximum` digits, and how many digits it had.
    std::optional<std::pair<int, int>> Number(int maximum)
    {
        int value = 0;
        int count = 0;
        // Stops at the maximum and leaves further digits unread: two digits of "123" give 12 and
        // the "3" remains. The callers ask for at most four, so the value can't overflow.
        while (!AtEnd() && count < maximum && m_text[m_position] >= u'0' && m_text[m_position] <= u'9')
        {
            value = value * 10 + (m_text[m_position] - u'0');
            ++m_position;
            ++count;
        }
        if (count == 0)
            return std::nullopt;
        return std::pair{value, count};
    }
    // The word must be given in lower-case letters, since just the text is folded.
    bool TakeWord(std::u16string_view word)
    {
        if (m_text.size() - m_position < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((m_text[m_position + i] | 0x20) != word[i])
                return false;
        m_position += word.size();
        return true;
    }
    std::size_t Position() const { return m_position; }
    void Rewind(std::size_t position) { m_position = position; }

private:
    std::u16string_view m_text;
    std::size_t m_position = 0;
};

// The digit count decides, not the value: "29" is 2029 and "30" is 1930, but "0029" stays 29 and
// is then below the first year accepted.
int FullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < kCenturyPivot ? 2000 + year : 1900 + year;
}

// Accepts "2024-03-05" and "3/5/2024", told apart by the digits of the first number and the
// separator after it.
std::optional<Civil> ReadDate(Reader& reader)
{
    const std::size_t start = reader.Position();
    const auto first = reader.Number(4);
    if (!first)
        return std::nullopt;
    Civil date{};
    if (first->second == 4 && reader.Take(u'-'))
    {
        const auto month = reader.Number(2);
        if (!month || !reader.Take(u'-'))
            return std::nullopt;
        const auto day = reader.Number(2);
        if (!day)
            return std::nullopt;
        date = {first->first, month->first, day->first};
    }
    else if (first->second <= 2 && reader.Take(u'/'))
    {
        const auto day = reader.Number(2);
        if (!day || !reader.Take(u'/'))
            return std::nullopt;
        const auto year = reader.Number(4);
        if (!year || year->second == 3)
            return std::nullopt;
        date = {FullYear(year->first, year->second), first->first, day->first};
    }
    else
    {
        // The number may be the hour of a time: for "14:30" the 14 must be given back so that
        // ReadTime can read it.
        reader.Rewind(start);
        return std::nullopt;
    }
    // The order matters, since DaysInMonth may be called just after the month has passed its range
    // check.
    const bool valid = date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 &&
                       date.month <= kMonthsPerYear && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
    if (!valid)
        return std::nullopt;
    return date;
}

// Seconds since midnight of a time "14:30", "14:30:15", "2:30 PM".
std::optional<int> ReadTime(Reader& reader)
{
    const auto hours = reader.Number(2);
    if (!hours || !reader.Take(u':'))
        return std::nullopt;
    const auto minutes = reader.Number(2);
    if (!minutes || minutes->first >= 60)
        return std::nullopt;
    int seconds = 0;
    if (reader.Take(u':'))
    {
        const auto read = reader.Number(2);
        if (!read || read->first >= 60)
            return std::nullopt;
        seconds = read->first;
    }
    reader.SkipBlanks();
    int hour = hours->first;
    // The longer form is tried first; taking "a" from "am" would leave an "m" that makes Parse
    // refuse the text.
    const bool morning = reader.TakeWord(u"am") || reader.TakeWord(u"a");
    const bool afternoon = !morning && (reader.TakeWord(u"pm") || reader.TakeWord(u"p"));
    if (morning || afternoon)
    {
        if (hour < 1 || hour > kHoursPerHalfDay)
            return std::nullopt;
        // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is hour 12 and 2 PM is hour 14.
        hour = hour % kHoursPerHalfDay + (afternoon ? kHoursPerHalfDay : 0);
    }
    else if (hour >= 2 * kHoursPerHalfDay)
        return std::nullopt;
    return hour * kSecondsPerHour + minutes->first * kSecondsPerMinute + seconds;
}

} // namespace

// Does no checking of its own; ReadDate has validated the parts before Parse calls this.
// 12/31/1899 gives 1.
DATE FromCivil(int year, int month, int day)
{
    return static_cast<DATE>(DaysFromCivil(year, month, day) - kDayOfSerialZero);
}

std::u16string Format(DATE date)
{
    // Truncation fits the way negative serials are stored: -1.25 is day -1 at a quarter past
    // midnight's start of the day, so it reads "12/29/1899 6:00:00 AM".
    double whole = std::trunc(date);
    long seconds = std::lround(std::fabs(date - whole) * kSecondsPerDay);
    // Rounding to seconds can reach a full day: the fraction of 1.999999 rounds to 86400, so the
    // text is that of serial 2, "01/01/1900", and not an hour of 24.
    if (seconds >= kSecondsPerDay)
    {
        seconds -= kSecondsPerDay;
        whole += date < 0 ? -1 : 1;
    }
    char text[40];
    int length = 0;
    // Day 0 with a time is a time alone: 0.25 reads "6:00:00 AM". Serial 0 itself still shows its
    // date, or the text would be empty.
    if (whole != 0 || seconds == 0)
    {
        const Civil civil = CivilFromDays(static_cast<long>(whole) + kDayOfSerialZero);
        length = std::snprintf(text, sizeof text, "%02d/%02d/%04d", civil.month, civil.day, civil.year);
    }
    if (seconds != 0)
    {
        const long hour = seconds / kSecondsPerHour;
        // Hours 0 and 12 are both shown as 12, so 0.5 reads "12:00:00 PM".
        const long shownHour = hour % kHoursPerHalfDay == 0 ? kHoursPerHalfDay : hour % kHoursPerHalfDay;
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "%s%ld:%02ld:%02ld %s",
                                length ? " " : "", shownHour, seconds / kSecondsPerMinute % kSecondsPerMinute,
                                seconds % kSecondsPerMinute, hour < kHoursPerHalfDay ? "AM" : "PM");
    }
    return std::u16string(text, text + length);
}

// "3/5/2024 18:00" gives 45356.75. Text left over after the time makes the result empty, and so
// does blank text.
std::optional<DATE> Parse(std::u16string_view text)
{
    Reader reader(text);
    reader.SkipBlanks();
    const auto date = ReadDate(reader);
    reader.SkipBlanks();
    std::optional<int> time;
    if (!reader.AtEnd())
    {
        time = ReadTime(reader);
        if (!time)
            return std::nullopt;
        reader.SkipBlanks();
    }
    if (!reader.AtEnd() || (!date && !time))
        return std::nullopt;
    // A time alone belongs to day 0, the form that Format writes back without a date.
    const DATE day = date ? FromCivil(date->year, date->month, date->day) : 0;
    const double fraction = time ? static_cast<double>(*time) / kSecondsPerDay : 0;
    // Before 12/30/1899 the time still counts forward from midnight, so it moves the serial away from zero.
    return day < 0 ? day - fraction : day + fraction;
}

} // namespace Com::DateText
