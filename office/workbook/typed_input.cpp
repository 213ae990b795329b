/*
 * Turns what is typed into a cell into text, a truth value, an error, a number or a formula, along
 * with the number format that the way of writing suggests. TypeWrittenText first settles what the
 * cell's format or the first character decides, then tries truth values and errors, then
 * ReadNumber, ReadDate and ReadTime in turn. Those three return nothing when the text does not fit
 * their form, which lets the next one try; text that none of them takes is kept as typed. Dates
 * and times end up as numbers too, with the time as a fraction of a day.
 */
#include "office/workbook/typed_input.h"

#include "office/workbook/date_serial.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/number_format.h"
#include "office/workbook/xml_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

namespace Office
{
namespace
{

constexpr std::string_view kGeneral = "General";
constexpr double kSecondsPerDay = 86'400;
constexpr int32_t kCenturyPivot = 30; // two-digit years below 30 are in the 2000s, as Excel takes them

// A value read from text and the format its writing implies. The format stays empty for a plain
// number such as 12.5, which suggests none.
struct Number
{
    double value = 0;
    std::string format;
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with their thousands separators, which must stand every three digits.
bool ReadGroupedDigits(std::string_view text, std::string& digits, bool& grouped)
{
    grouped = text.find(',') != std::string_view::npos;
    if (text.empty() || text.front() == ',' || text.back() == ',')
        return false;
    size_t sinceComma = 0;
    bool seenComma = false;
    for (const char c : text)
    {
        if (c == ',')
        {
            // The first group may have one to three digits and later ones exactly three: 1,234
            // passes, while 1234,567 and 1,,234 fail.
            if (seenComma ? sinceComma != 3 : sinceComma > 3 || sinceComma == 0)
                return false;
            seenComma = true;
            sinceComma = 0;
            continue;
        }
        if (!IsDigit(c))
            return false;
        digits += c;
        ++sinceComma;
    }
    // The last group has no comma after it to trigger the check in the loop, so 1,23 is caught
    // here.
    return !seenComma || sinceComma == 3;
}

// Peels off parentheses, sign, currency and percent from the outside in, then checks the digits
// that remain. The marks are remembered, because they decide both the value and the format:
// (1,234) gives -1234 with a format that shows negatives in parentheses.
std::optional<Number> ReadNumber(std::string_view text)
{
    text = Trimmed(text);
    bool negative = false;
    bool parentheses = false;
    bool currency = false;
    bool percent = false;
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
    {
        parentheses = negative = true;
        text = Trimmed(text.substr(1, text.size() - 2));
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = negative != (text.front() == '-');
        text = Trimmed(text.substr(1));
    }
    if (!text.empty() && text.front() == '$')
    {
        currency = true;
        text = Trimmed(text.substr(1));
        // The minus may also follow the currency sign, so $-5 reads as -5 just like -$5.
        if (!text.empty() && text.front() == '-' && !parentheses)
        {
            negative = !negative;
            text = Trimmed(text.substr(1));
        }
    }
    if (!text.empty() && text.back() == '%')
    {
        percent = true;
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    if (text.empty() || (currency && percent))
        return std::nullopt;

    // Mantissa, then an exponent.
    size_t exponentAt = text.find_first_of("eE");
    // Without an exponent the position is npos, and the mantissa is the whole text.
    const std::string_view mantissa = text.substr(0, exponentAt);
    const size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    std::string digits;
    bool grouped = false;
    // The part before the point may be missing, as in .5, but a lone point is turned down below.
    if (!whole.empty() && !ReadGroupedDigits(whole, digits, grouped))
        return std::nullopt;
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    for (const char c : fraction)
        if (!IsDigit(c))
            return std::nullopt;
    // Rebuilt without separators and with a leading zero where needed: 1,234.5 becomes 1234.5 and
    // .5 becomes 0.5.
    std::string plain = (digits.empty() ? "0" : digits) + (fraction.empty() ? "" : "." + std::string(fraction));
    bool scientific = false;
    if (exponentAt != std::string_view::npos)
    {
        std::string_view exponent = text.substr(exponentAt + 1);
        // A plus is dropped and a minus kept, so 1e+5 is passed on as 1E5 and 1e-5 as 1E-5. The
        // rest of the exponent is not checked here but left to ParseNumber.
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
            exponent.remove_prefix(exponent.front() == '+' ? 1 : 0);
        plain += "E" + std::string(exponent);
        scientific = true;
        if (grouped)
            return std::nullopt;
    }
    Number number;
    if (!ParseNumber(plain, number.value))
        return std::nullopt;
    if (negative)
        number.value = -number.value;
    const bool decimals = !fraction.empty();
    if (percent)
    {
        // 12.5% is stored as 0.125 and shown through 0.00%; the format multiplies by 100 again.
        number.value /= 100;
        number.format = decimals ? "0.00%" : "0%";
    }
    else if (currency)
        number.format = parentheses ? (decimals ? "$#,##0.00_);($#,##0.00)" : "$#,##0_);($#,##0)")
                                    : (decimals ? "$#,##0.00" : "$#,##0");
    else if (scientific)
        number.format = "0.00E+00";
    else if (parentheses)
        number.format = decimals ? "#,##0.00_);(#,##0.00)" : "#,##0_);(#,##0)";
    else if (grouped)
        number.format = decimals ? "#,##0.00" : "#,##0";
    return number;
}

// "10:30", "10:30:15", "26:30", "10:30 AM", "1:05:09.5 pm": the fraction of a day.
std::optional<Number> ReadTime(std::string_view text)
{
    text = Trimmed(text);
    bool twelveHour = false;
    bool afternoon = false;
    const std::string folded = FoldCase(text);
    // The suffix must leave something before it, so a lone "PM" is not cut down to nothing.
    for (const auto& [suffix, pm] :
         std::array<std::pair<std::string_view, bool>, 4>{{{"AM", false}, {"PM", true}, {"A", false}, {"P", true}}})
        if (folded.ends_with(suffix) && folded.size() > suffix.size())
        {
            twelveHour = true;
            afternoon = pm;
            text = Trimmed(text.substr(0, text.size() - suffix.size()));
            break;
        }
    int parts[3] = {0, 0, 0};
    double seconds = 0;
    size_t count = 0;
    size_t at = 0;
    bool complete = false;
    // Reads up to three parts between colons. The text is complete when a part ends at its end, so
    // 1:2:3:4 fails after the third part, and 10: fails on its empty second one.
    while (at <= text.size() && count < 3)
    {
        size_t end = text.find(':', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = text.substr(at, end - at);
        // The length limit keeps std::stoi from overflowing; the first part has up to four digits,
        // which allows long durations.
        if (part.empty() || part.size() > (count == 0 ? 4 : 6))
            return std::nullopt;
        double value = 0;
        if (count == 2)
        {
            // Seconds may have a fraction, so they go through the number parser, but a sign is
            // turned down.
            if (!ParseNumber(part, value) || part.front() == '-' || part.front() == '+')
                return std::nullopt;
            seconds = value;
        }
        else
        {
            for (const char c : part)
                if (!IsDigit(c))
                    return std::nullopt;
            parts[count] = std::stoi(std::string(part));
        }
        ++count;
        at = end + 1;
        if (end == text.size())
        {
            complete = true;
            break;
        }
    }
    // At least hours and minutes are needed, so a bare 10 is not a time. Hours have no upper limit
    // here, which lets 26:30 through as a duration.
    if (!complete || count < 2 || parts[1] > 59 || seconds >= 60)
        return std::nullopt;
    int hour = parts[0];
    if (twelveHour)
    {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 counts as 0 before the half day is added: 12 AM gives hour 0, 12 PM gives 12 and 3 PM
        // gives 15.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    Number number;
    // 10:30 is 37800 seconds, which makes 0.4375 of a day.
    number.value = (hour * 3600 + parts[1] * 60 + seconds) / kSecondsPerDay;
    if (twelveHour)
        number.format = count == 3 ? "h:mm:ss AM/PM" : "h:mm AM/PM";
    else if (hour >= 24)
        number.format = "[h]:mm:ss";
    else
        number.format = count == 3 ? "h:mm:ss" : "h:mm";
    return number;
}

// "03/15/2024", "3/15/24", "2024-03-15", each with a time after a blank.
std::optional<Number> ReadDate(std::string_view text, bool dates1904)
{
    text = Trimmed(text);
    std::string_view datePart = text;
    std::string_view timePart;
    if (const size_t blank = text.find(' '); blank != std::string_view::npos)
    {
        datePart = text.substr(0, blank);
        timePart = Trimmed(text.substr(blank + 1));
    }
    // A slash anywhere in the date part decides, so a part that mixes in a dash fails the digit
    // check.
    const char separator = datePart.find('/') != std::string_view::npos ? '/' : '-';
    int32_t numbers[3] = {0, 0, 0};
    size_t count = 0;
    size_t at = 0;
    size_t widths[3] = {0, 0, 0};
    while (count < 3)
    {
        size_t end = datePart.find(separator, at);
        if (end == std::string_view::npos)
            end = datePart.size();
        const std::string_view part = datePart.substr(at, end - at);
        // Four digits at most, which is enough for a year and keeps std::stoi in range.
        if (part.empty() || part.size() > 4)
            return std::nullopt;
        for (const char c : part)
            if (!IsDigit(c))
                return std::nullopt;
        numbers[count] = std::stoi(std::string(part));
        widths[count++] = part.size();
        if (end == datePart.size())
            break;
        at = end + 1;
    }
    if (count != 3 || at > datePart.size())
        return std::nullopt;
    DateTime date;
    // With dashes the year has to come first in four digits; 3-15-2024 is no date here and ends up
    // as text. With slashes the order is month, day, year.
    if (separator == '-' && widths[0] == 4)
    {
        date.year = numbers[0];
        date.month = numbers[1];
        date.day = numbers[2];
    }
    else if (separator == '/')
    {
        date.month = numbers[0];
        date.day = numbers[1];
        date.year = numbers[2];
        // 3/15/24 falls in 2024 and 3/15/85 in 1985. A three-digit year stays as typed and is then
        // below the allowed range.
        if (widths[2] <= 2)
            date.year += date.year < kCenturyPivot ? 2000 : 1900;
    }
    else
        return std::nullopt;
    // The month is checked before DaysInMonth is asked about it. The first year allowed follows
    // the workbook's date system, 1900 or 1904.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month) ||
        date.year < (dates1904 ? 1904 : 1900) || date.year > 9999)
        return std::nullopt;
    Number number;
    number.value = SerialFromDate(date, dates1904);
    number.format = "m/d/yyyy";
    if (!timePart.empty())
    {
        const std::optional<Number> time = ReadTime(timePart);
        // A time that reaches a full day would move the date on, so 3/15/2024 26:30 is turned
        // down.
        if (!time || time->value >= 1)
            return std::nullopt;
        number.value += time->value;
        number.format = "m/d/yyyy h:mm";
    }
    return number;
}

TypedInput ValueOf(CellValue value)
{
    TypedInput input;
    input.kind = TypedInput::Kind::Value;
    input.value = std::move(value);
    return input;
}

} // namespace

TypedInput TypeWrittenText(std::string_view text, std::string_view currentFormat, bool dates1904)
{
    if (text.empty())
        return {};
    // A cell formatted as text takes everything literally, so this comes before the tests for an
    // apostrophe and an equals sign: =A1 stays text there.
    if (IsTextFormat(currentFormat))
        return ValueOf(std::string(text));
    // The apostrophe forces text and is not part of the value: '007 is stored as 007, with quoted
    // recording that it was typed.
    if (text.front() == '\'')
    {
        TypedInput input = ValueOf(std::string(text.substr(1)));
        input.quoted = true;
        return input;
    }
    // The formula is kept without its equals sign. A lone = is no formula and falls through to be
    // stored as text.
    if (text.front() == '=' && text.size() > 1)
    {
        TypedInput input;
        input.kind = TypedInput::Kind::Formula;
        input.formula = std::string(text.substr(1));
        return input;
    }
    const std::string folded = FoldCase(Trimmed(text));
    if (folded == "TRUE" || folded == "FALSE")
        return ValueOf(folded == "TRUE");
    if (const std::optional<CellError> error = ErrorFromText(Trimmed(text)))
        return ValueOf(*error);
    std::optional<Number> number = ReadNumber(text);
    if (!number)
        number = ReadDate(text, dates1904);
    if (!number)
        number = ReadTime(text);
    // The text is stored untrimmed; blanks around it are ignored just for recognizing the other
    // kinds.
    if (!number)
        return ValueOf(std::string(text));
    TypedInput input = ValueOf(number->value);
    // A format of the user's own stays: "$5" in an amount column is 5 in that column's format.
    if (currentFormat.empty() || currentFormat == kGeneral)
        input.numberFormat = number->format;
    return input;
}

} // namespace Office
