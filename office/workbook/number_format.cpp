/*
 * Turns a cell value and a number format code into the text that the cell shows. FormatValue
 * settles empty cells, booleans, errors and text itself and sends numbers to FormatWithSections,
 * which picks a section by condition or sign and hands it to GeneralNumber, FormatDate or
 * FormatNumber. Before that, SplitSections cuts the code at its semicolons and ParseSection reads
 * each part into tokens. Parsed keeps those results in a cache for each thread, and a reference it
 * returns must not be held across a later call. IsDateFormat and IsCurrencyFormat parse the first
 * section afresh instead.
 */
#include "office/workbook/number_format.h"

#include "office/workbook/date_serial.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Office
{
namespace
{

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
// Sunday must stay at index 0, because the weekday sum in FormatDate counts from it.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr int kGeneralDigits = 10;
// Outside these bounds GeneralNumber turns to an exponent. 99999999999 is still written whole,
// while 123456789012 becomes 1.23457E+11.
constexpr double kGeneralLargest = 1e11;
constexpr double kGeneralSmallest = 1e-9;
constexpr size_t kMostDigits = 30;

enum class Piece
{
    Literal,
    Zero,     // 0
    Hash,     // #
    Question, // ?
    Point,
    Comma,
    Percent,
    Exponent, // E+ or E-, text holds the sign
    Text,     // @
    Date,     // a run of y, m, d, h, s letters, or AM/PM, or [h]
    Fraction, // /
    General,
};

// The text matters beyond printing: for a Date piece its length selects the form, so "d" and
// "dddd" are the same piece with different results, and for an Exponent it decides whether a plus
// is shown.
struct Token
{
    Piece piece;
    std::string text;
};

// The flags are set while the tokens are being read, so isDate also changes how later characters
// of the same section are taken. The condition holds the operator and the limit it is compared
// with.
struct Section
{
    std::vector<Token> tokens;
    std::optional<std::pair<std::string, double>> condition;
    bool isDate = false;
    bool hasText = false;
};

// Changes ASCII letters alone, so the bytes of UTF-8 characters pass through untouched and the
// locale plays no part.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Returns at least one section, even for an empty code, which is why callers can read element 0
// without a check. The results are views into the code and last only as long as it does.
std::vector<std::string_view> SplitSections(std::string_view code)
{
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    bool bracket = false;
    for (size_t i = 0; i < code.size(); ++i)
    {
        const char c = code[i];
        // A semicolon inside quotes or brackets, or after a backslash, underscore or star, belongs
        // to its section and must not split it. Stepping over the character after those three also
        // keeps an escaped quote from opening a quoted run.
        if (c == '"' && !bracket)
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\\' || c == '_' || c == '*')
            ++i;
        else if (c == '[')
            bracket = true;
        else if (c == ']')
            bracket = false;
        else if (c == ';' && !bracket)
        {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(code.substr(start));
    return sections;
}

void ReadBracket(Section& section, std::string_view inside)
{
    if (inside.empty())
        return;
    const char first = inside.front();
    if (first == '<' || first == '>' || first == '=')
    {
        // Operators are one or two characters long: "<=100" gives "<=" and 100, while "<100" gives
        // "<" and 100.
        size_t length = 1;
        if (inside.size() > 1 && (inside[1] == '=' || inside[1] == '>'))
            length = 2;
        double limit = 0;
        ParseNumber(inside.substr(length), limit);
        section.condition = {std::string(inside.substr(0, length)), limit};
    }
    else if (first == '$')
    {
        // A currency or locale: [$€-407] shows "€".
        const size_t dash = inside.find('-');
        // The text between "$" and the dash is kept, or all of it when there is no dash.
        // "$USD-409" has its dash at 4, so three characters from index 1 give "USD"; "$-409" gives
        // an empty literal.
        section.tokens.push_back(
            {Piece::Literal,
             std::string(inside.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1))});
    }
    else if (Lower(first) == 'h' || Lower(first) == 'm' || Lower(first) == 's')
    {
        // The brackets stay in the text so that FormatDate can tell elapsed time from the time of
        // day: "[h]" counts past 24 and "h" does not.
        section.tokens.push_back({Piece::Date, "[" + std::string(inside) + "]"});
        section.isDate = true;
    }
    // Colours and anything else in brackets show nothing.
}

bool IsDateLetter(char c)
{
    c = Lower(c);
    return c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's' || c == 'e' || c == 'b';
}

Section ParseSection(std::string_view code)
{
    Section section;
    for (size_t i = 0; i < code.size(); ++i)
    {
        const char c = code[i];
        switch (c)
        {
        case '"': {
            const size_t end = code.find('"', i + 1);
            // Without a closing quote the rest of the section becomes the literal, and setting i
            // to the end of the code stops the loop.
            section.tokens.push_back({Piece::Literal, std::string(code.substr(i + 1, end - i - 1))});
            i = end == std::string_view::npos ? code.size() : end;
            break;
        }
        case '\\':
            if (i + 1 < code.size())
                section.tokens.push_back({Piece::Literal, std::string(1, code[++i])});
            break;
        case '_':
            // Room as wide as the next character: one blank in text.
            ++i;
            section.tokens.push_back({Piece::Literal, " "});
            break;
        case '*':
            ++i; // a fill character only fills a column
            break;
        case '[': {
            const size_t end = code.find(']', i);
            // An unclosed bracket is passed on as empty, which ReadBracket ignores, and the rest
            // of the section is skipped.
            ReadBracket(section, code.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1));
            i = end == std::string_view::npos ? code.size() : end;
            break;
        }
        case '0':
            section.tokens.push_back({Piece::Zero, "0"});
            break;
        case '#':
            section.tokens.push_back({Piece::Hash, "#"});
            break;
        case '?':
            section.tokens.push_back({Piece::Question, "?"});
            break;
        case '.':
            // After seconds, a point starts their fraction.
            if (!section.tokens.empty() && section.tokens.back().piece == Piece::Date &&
                Lower(section.tokens.back().text.back()) == 's')
            {
                std::string fraction = ".";
                while (i + 1 < code.size() && code[i + 1] == '0')
                    fraction += code[++i];
                section.tokens.push_back({Piece::Date, fraction});
            }
            else
                section.tokens.push_back({Piece::Point, "."});
            break;
        case ',':
            section.tokens.push_back({Piece::Comma, ","});
            break;
        case '%':
            section.tokens.push_back({Piece::Percent, "%"});
            break;
        case '@':
            section.tokens.push_back({Piece::Text, "@"});
            section.hasText = true;
            break;
        case '/':
            section.tokens.push_back({section.isDate ? Piece::Literal : Piece::Fraction, "/"});
            break;
        case 'E':
        case 'e':
            // "E+" or "E-" is an exponent only while no date piece has been read. Otherwise the
            // letter falls through to the date letters, where it stands for a year.
            if (i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-') && !section.isDate)
            {
                section.tokens.push_back({Piece::Exponent, std::string(1, code[++i])});
                break;
            }
            [[fallthrough]];
        default:
            // The whole word is matched before single letters are looked at; otherwise the "e" in
            // "General" would be read as a year and make the section a date. The loop's own step
            // adds the seventh character to the six skipped here.
            if (FoldCase(code.substr(i, 7)) == "GENERAL")
            {
                section.tokens.push_back({Piece::General, "General"});
                i += 6;
            }
            else if (code.substr(i, 5) == "AM/PM" || code.substr(i, 5) == "am/pm")
            {
                section.tokens.push_back({Piece::Date, "AM/PM"});
                section.isDate = true;
                i += 4;
            }
            else if (code.substr(i, 3) == "A/P" || code.substr(i, 3) == "a/p")
            {
                section.tokens.push_back({Piece::Date, "A/P"});
                section.isDate = true;
                i += 2;
            }
            else if (IsDateLetter(c))
            {
                // Equal letters are gathered whatever their case, so that the run's length can
                // select the form: "mmm" is one token, not three.
                std::string run(1, c);
                while (i + 1 < code.size() && Lower(code[i + 1]) == Lower(c))
                    run += code[++i];
                section.tokens.push_back({Piece::Date, run});
                section.isDate = true;
            }
            else
                section.tokens.push_back({Piece::Literal, std::string(1, c)});
        }
    }
    return section;
}

/// The value with `places` decimals, rounded as printf's "%.*f" rounds it.
std::string FixedText(double value, int places)
{
    // The largest double has 309 digits before its point, so 400 characters leave room for a sign,
    // the point and more than 80 decimals.
    char buffer[400];
    // to_chars rounds exactly as printf does, without reading the locale or building a format each time.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    if (error == std::errc())
        return std::string(buffer, end);
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

std::string GeneralNumber(double value)
{
    if (value == 0)
        return "0";
    const double magnitude = std::fabs(value);
    if (magnitude >= kGeneralLargest || magnitude < kGeneralSmallest)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.5E", value);
        std::string text = buffer;
        const size_t e = text.find('E');
        std::string mantissa = text.substr(0, e);
        // Stops once the point itself is gone, so zeros of the integer part are never touched:
        // "2.00000" shrinks to "2." and then "2", and "1.50000" to "1.5".
        while (mantissa.find('.') != std::string::npos && (mantissa.back() == '0' || mantissa.back() == '.'))
            mantissa.pop_back();
        std::string exponent = text.substr(e + 1);
        const char sign = exponent.front();
        exponent = exponent.substr(1);
        // Leaves at least two exponent digits, so the result is the same where the C runtime
        // writes three.
        while (exponent.size() > 2 && exponent.front() == '0')
            exponent.erase(0, 1);
        return mantissa + "E" + sign + exponent;
    }
    // Ten significant digits, as a standard column shows.
    const int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    // The integer digits use up part of the ten: 123.456 has three, so it is printed with 7
    // decimals as 123.4560000 and then trimmed to 123.456. Below 1 the zero before the point is
    // not counted, which gives ten decimals.
    const int decimals = std::max(0, kGeneralDigits - std::max(integerDigits, 1) + (magnitude < 1 ? 1 : 0));
    std::string text = FixedText(value, decimals);
    // Zeros are trimmed only behind a point; without this test 10000000000, printed with no
    // decimals, would shrink to 1.
    if (text.find('.') != std::string::npos)
    {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// A comma follows a digit when the number of digits still to come is a multiple of three: in
// "1234567" six remain after the 1 and three after the 4, giving 1,234,567. Padding zeros count as
// digits, so "0005" becomes 0,005.
std::string GroupThousands(const std::string& digits)
{
    std::string grouped;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i)
    {
        grouped += digits[i];
        const size_t left = count - i - 1;
        if (left > 0 && left % 3 == 0)
            grouped += ',';
    }
    return grouped;
}

// Works in passes: find the parts of the format, scale and round the value, lay the digits into
// their places, then print the tokens in order. The size of the value alone is used; a minus
// appears only if withSign asks for it, and FormatWithSections adds its own.
std::string FormatNumber(double value, const Section& section, bool withSign)
{
    const std::vector<Token>& tokens = section.tokens;
    // Where the parts of the number are in the format.
    size_t point = tokens.size();
    // Like point, this equals tokens.size() when the format has no such part, so tests such as "i
    // < point" then hold for every token.
    size_t exponent = tokens.size();
    int integerPlaces = 0;
    int fractionPlaces = 0;
    bool grouping = false;
    int scaling = 0;
    int percents = 0;
    size_t lastDigit = 0;
    bool anyDigit = false;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Piece piece = tokens[i].piece;
        const bool digit = piece == Piece::Zero || piece == Piece::Hash || piece == Piece::Question;
        if (piece == Piece::Point && point == tokens.size() && exponent == tokens.size())
            point = i;
        else if (piece == Piece::Exponent)
            exponent = i;
        else if (digit && exponent == tokens.size())
        {
            (i < point ? integerPlaces : fractionPlaces)++;
            lastDigit = i;
            anyDigit = true;
        }
        else if (piece == Piece::Percent)
            ++percents;
    }
    // A second pass is needed because a comma's meaning depends on where the last digit is. In
    // "#,##0," the first comma lies between digits and asks for grouping, while the last one
    // divides by 1000: 1234567 becomes 1234.567 and shows as 1,235.
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].piece == Piece::Comma)
        {
            const bool betweenDigits = anyDigit && i < lastDigit && i < point;
            if (betweenDigits)
                grouping = true;
            else if (anyDigit && i > lastDigit && i <= point)
                ++scaling;
        }
    value = std::fabs(value) * std::pow(100.0, percents) / std::pow(1000.0, scaling);

    int power = 0;
    // Zero is left out because its logarithm is minus infinity; its power stays 0.
    if (exponent != tokens.size() && value != 0)
    {
        // Picks the power that leaves as many integer digits as the format has integer places, at
        // least one. For 12345 in "0.00E+00" the power is 4 and the value becomes 1.2345, shown as
        // 1.23E+04.
        power = static_cast<int>(std::floor(std::log10(value))) - (std::max(integerPlaces, 1) - 1);
        value /= std::pow(10.0, power);
    }
    std::string rounded = FixedText(value, std::min(fractionPlaces, static_cast<int>(kMostDigits)));
    if (exponent != tokens.size() &&
        rounded.substr(0, rounded.find('.')).size() > static_cast<size_t>(std::max(integerPlaces, 1)))
    {
        // Rounding carried into another digit: 9.99 as 1.0E+01.
        value /= 10;
        ++power;
        rounded = FixedText(value, fractionPlaces);
    }
    const size_t dot = rounded.find('.');
    std::string integerDigits = rounded.substr(0, dot);
    std::string fractionDigits = dot == std::string::npos ? std::string() : rounded.substr(dot + 1);
    // A lone zero is not a digit to place: "#.00" shows 0.5 as .50, and in "0.00" the "0" place
    // supplies the zero itself.
    if (integerDigits == "0")
        integerDigits.clear();

    // Integer places take the digits from the right; the first one takes all that are left over.
    std::string integerText;
    {
        const int digitCount = static_cast<int>(integerDigits.size());
        std::string placed;
        int place = 0;
        for (size_t i = 0; i < point && i < exponent && i < tokens.size(); ++i)
        {
            const Piece piece = tokens[i].piece;
            if (piece != Piece::Zero && piece != Piece::Hash && piece != Piece::Question)
                continue;
            // The digit that belongs to this place, negative where the number is too short. For 7
            // in "000" the indexes are -2, -1 and 0, giving 007; for 1234 in "0" the first index
            // is 3, so "123" is put in before the 4.
            const int index = digitCount - integerPlaces + place;
            if (place == 0 && index > 0)
                placed += integerDigits.substr(0, static_cast<size_t>(index));
            if (index >= 0)
                placed += integerDigits[static_cast<size_t>(index)];
            else if (piece == Piece::Zero)
                placed += '0';
            else if (piece == Piece::Question)
                placed += ' ';
            ++place;
        }
        if (integerPlaces == 0)
            placed = integerDigits;
        // Grouping comes after the padding, so that filled-in zeros are grouped as well.
        integerText = grouping ? GroupThousands(placed) : placed;
    }

    // Fraction places: "#" drops trailing zeros, "?" turns them into blanks.
    std::string fractionText;
    {
        size_t keep = fractionDigits.size();
        int place = fractionPlaces - 1;
        // Walks the fraction places from the right and stops at the first that must show. For 1.5
        // in "0.0#" the digits are "50": the "#" drops the zero and the "0" place ends the walk,
        // leaving "5". Without a point the loop does not run.
        for (size_t i = exponent == tokens.size() ? tokens.size() : exponent; i-- > point + 1;)
        {
            const Piece piece = tokens[i].piece;
            if (piece != Piece::Zero && piece != Piece::Hash && piece != Piece::Question)
                continue;
            if (piece == Piece::Zero || fractionDigits[static_cast<size_t>(place)] != '0' ||
                keep != static_cast<size_t>(place) + 1)
                break;
            keep = static_cast<size_t>(place);
            if (piece == Piece::Question)
                fractionDigits[static_cast<size_t>(place)] = ' ', keep = static_cast<size_t>(place) + 1;
            --place;
        }
        fractionText = fractionDigits.substr(0, keep);
    }

    std::string out;
    if (withSign)
        out += '-';
    bool integerDone = false;
    bool fractionDone = false;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens[i];
        const bool digit = token.piece == Piece::Zero || token.piece == Piece::Hash || token.piece == Piece::Question;
        if (i == exponent)
        {
            const int exponentPlaces =
                static_cast<int>(std::count_if(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end(),
                                               [](const Token& t) { return t.piece == Piece::Zero; }));
            std::string digits = std::to_string(std::abs(power));
            while (digits.size() < static_cast<size_t>(std::max(exponentPlaces, 1)))
                digits.insert(digits.begin(), '0');
            out += "E";
            // With "E+" a positive power shows its plus, and with "E-" only a negative power has a
            // sign: power 4 gives E+04 for "E+00" and E04 for "E-00".
            out += power < 0 ? "-" : (token.text == "+" ? "+" : "");
            out += digits;
            break;
        }
        if (digit && i < point)
        {
            // The digits were placed and grouped together above, so the first integer place prints
            // them all and the later ones print nothing. The fraction places work the same way.
            if (!integerDone)
                out += integerText;
            integerDone = true;
            continue;
        }
        if (digit)
        {
            if (!fractionDone)
                out += fractionText;
            fractionDone = true;
            continue;
        }
        switch (token.piece)
        {
        case Piece::Point:
            // The point is printed even if all fraction digits were dropped: 5 in "0.##" shows as
            // "5.".
            if (i == point)
                out += '.';
            break;
        // Grouping and scaling have already been applied, so the comma itself leaves no text.
        case Piece::Comma:
            break;
        case Piece::Percent:
            out += '%';
            break;
        default:
            out += token.text;
        }
    }
    if (!anyDigit && out.empty())
        return integerText;
    return out;
}

// The width is a minimum and longer numbers are not cut, which lets elapsed hours run past 99.
std::string Padded(int value, size_t width)
{
    std::string text = std::to_string(value);
    while (text.size() < width)
        text.insert(text.begin(), '0');
    return text;
}

std::string FormatDate(double serial, const Section& section, bool dates1904)
{
    bool twelveHour = false;
    int fractionDigits = 0;
    // Looks ahead over all tokens first, because AM/PM usually stands after the hour that it
    // changes, and the number of second decimals must be known before rounding.
    for (const Token& token : section.tokens)
    {
        if (token.text == "AM/PM" || token.text == "A/P")
            twelveHour = true;
        if (token.piece == Piece::Date && token.text.starts_with('.'))
            fractionDigits = static_cast<int>(token.text.size()) - 1;
    }
    const double unit = std::pow(10.0, fractionDigits);
    // Rounds to the smallest unit shown before the date is split, so that a carry reaches the
    // minute, hour and day. Serial 0.999999 is 86399.91 seconds; without decimals it rounds to
    // 86400 and shows midnight of the next day rather than 60 seconds.
    const double rounded = std::round(serial * 86'400 * unit) / (86'400 * unit);
    const std::optional<DateTime> date = DateFromSerial(rounded, dates1904);
    if (!date)
        return std::string(255, '#').substr(0, 10);
    // Rounded once more because the division above may leave the product just under a whole unit,
    // and the floors below would then lose one.
    const double totalSeconds = std::round(rounded * 86'400 * unit) / unit;
    std::string out;
    const std::vector<Token>& tokens = section.tokens;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens[i];
        if (token.piece != Piece::Date)
        {
            out += token.piece == Piece::Text ? std::string() : token.text;
            continue;
        }
        std::string lower;
        for (const char c : token.text)
            lower += Lower(c);
        const size_t n = lower.size();
        // Elapsed time counts from serial 0 and does not wrap at a day: 1.5 in "[h]" is 129600
        // seconds, shown as 36. The two brackets are taken off the length to get the width.
        if (lower.starts_with("[h"))
            out += Padded(static_cast<int>(std::floor(totalSeconds / 3600)), n - 2);
        else if (lower.starts_with("[m"))
            out += Padded(static_cast<int>(std::floor(totalSeconds / 60)), n - 2);
        else if (lower.starts_with("[s"))
            out += Padded(static_cast<int>(std::floor(totalSeconds)), n - 2);
        else if (lower == "am/pm")
            out += date->hour < 12 ? "AM" : "PM";
        else if (lower == "a/p")
            out += date->hour < 12 ? "A" : "P";
        else if (lower[0] == 'y' || lower[0] == 'e')
            out += n <= 2 && lower[0] == 'y' ? Padded(date->year % 100, 2) : std::to_string(date->year);
        else if (lower[0] == 'd')
        {
            if (n <= 2)
                out += Padded(date->day, n);
            else
            {
                // The added number lines the serial up with Sunday as 0. In the 1900 system serial
                // 45292 gives 45298 mod 7 = 1, Monday; in the 1904 system serial 0 gives 5,
                // Friday.
                const int weekday = static_cast<int>(std::fmod(std::floor(serial) + (dates1904 ? 5 : 6), 7));
                const std::string_view name = kDayNames[static_cast<size_t>((weekday + 7) % 7)];
                out += n == 3 ? std::string(name.substr(0, 3)) : std::string(name);
            }
        }
        else if (lower[0] == 'h')
        {
            int hour = date->hour;
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += Padded(hour, std::min<size_t>(n, 2));
        }
        else if (lower[0] == 's')
            out += Padded(static_cast<int>(std::floor(date->second)), std::min<size_t>(n, 2));
        else if (lower[0] == '.')
        {
            const double fraction = date->second - std::floor(date->second);
            out += "." + Padded(static_cast<int>(std::round(fraction * unit)), n - 1);
        }
        else if (lower[0] == 'm')
        {
            // Minutes after hours or before seconds; months otherwise.
            bool minutes = false;
            // The nearest date token on each side decides, and literals between are passed over.
            // In "h:mm" the token before is "h" and in "mm:ss" the one after is "ss", so both mean
            // minutes; in "d/m/yyyy" neither fits and the month is shown.
            for (size_t back = i; back-- > 0;)
                if (tokens[back].piece == Piece::Date)
                {
                    const char previous = Lower(tokens[back].text.back());
                    minutes = previous == 'h' || previous == ']';
                    break;
                }
            for (size_t ahead = i + 1; ahead < tokens.size() && !minutes; ++ahead)
                if (tokens[ahead].piece == Piece::Date)
                {
                    minutes = Lower(tokens[ahead].text[0]) == 's' || tokens[ahead].text.starts_with("[s");
                    break;
                }
            // Only one or two letters can mean minutes; "mmm" and longer runs name the month even
            // next to hours.
            if (minutes && n <= 2)
                out += Padded(date->minute, n);
            else if (n <= 2)
                out += Padded(date->month, n);
            else
            {
                const std::string_view name = kMonthNames[static_cast<size_t>(date->month - 1)];
                out += n == 3   ? std::string(name.substr(0, 3))
                       : n == 4 ? std::string(name)
                                : std::string(name.substr(0, 1));
            }
        }
    }
    return out;
}

bool Meets(const std::pair<std::string, double>& condition, double value)
{
    const auto& [op, limit] = condition;
    if (op == "<")
        return value < limit;
    if (op == "<=")
        return value <= limit;
    if (op == ">")
        return value > limit;
    if (op == ">=")
        return value >= limit;
    if (op == "<>")
        return value != limit;
    // Whatever is not matched above, such as "=", tests for equality.
    return value == limit;
}

/// A format code cut into its sections and read once: a sheet formats many cells with few codes.
struct ParsedCode
{
    // Runs parallel to sections: texts[i] is the source of sections[i]. These are copies because
    // the views from SplitSections point into the caller's string, which may be gone while the
    // entry is still cached.
    std::vector<std::string> texts;
    std::vector<Section> sections;
};

const ParsedCode& Parsed(std::string_view code)
{
    constexpr std::size_t kMostCodes = 256;
    // One cache for each thread, so no lock is needed. Adding entries to an unordered_map leaves
    // references to its elements valid, but clear() below ends them all, so a caller must finish
    // with its result before it calls Parsed again.
    thread_local std::unordered_map<std::string, ParsedCode> known;
    if (const auto found = known.find(std::string(code)); found != known.end())
        return found->second;
    // Bounds the memory by dropping the whole cache once it is full; codes still in use are simply
    // parsed again.
    if (known.size() >= kMostCodes)
        known.clear();
    ParsedCode parsed;
    for (const std::string_view text : SplitSections(code))
    {
        parsed.texts.emplace_back(text);
        parsed.sections.push_back(ParseSection(text));
    }
    return known.emplace(std::string(code), std::move(parsed)).first->second;
}

std::string FormatWithSections(double value, std::string_view code, bool dates1904)
{
    const ParsedCode& parsed = Parsed(code);
    const std::vector<std::string>& texts = parsed.texts;
    const std::vector<Section>& sections = parsed.sections;

    size_t chosen = 0;
    bool sign = value < 0;
    const bool conditional = sections[0].condition.has_value();
    if (conditional)
    {
        // Where neither of the first two conditions holds, the third section applies, or the last
        // if there are fewer. With "[<100]0;[<1000]0.0;0.00" the value 500 takes the second
        // section and 5000 the third.
        chosen = sections.size() > 2 ? 2 : sections.size() - 1;
        for (size_t i = 0; i < sections.size() && i < 2; ++i)
            if (sections[i].condition && Meets(*sections[i].condition, value))
            {
                chosen = i;
                break;
            }
        sign = value < 0 && !sections[chosen].condition;
    }
    else if (value < 0 && sections.size() >= 2 && !sections[1].hasText)
    {
        chosen = 1;
        sign = false;
    }
    else if (value == 0 && sections.size() >= 3 && !sections[2].hasText)
        chosen = 2;
    const Section& section = sections[chosen];
    const std::string_view sectionText = texts[chosen];
    const bool general = std::any_of(section.tokens.begin(), section.tokens.end(),
                                     [](const Token& token) { return token.piece == Piece::General; });
    if (general || sectionText.empty())
    {
        std::string out = sign ? "-" : "";
        for (const Token& token : section.tokens)
            out += token.piece == Piece::General ? GeneralNumber(std::fabs(value)) : token.text;
        return sectionText.empty() ? out + GeneralNumber(std::fabs(value)) : out;
    }
    if (section.isDate)
        return value < 0 ? std::string(10, '#') : FormatDate(value, section, dates1904);
    // A sign only for a value that still shows as not zero.
    std::string text = FormatNumber(value, section, false);
    // Looks at the finished text, since rounding may have removed all that was left: -0.001 in
    // "0.00" shows as 0.00, not -0.00.
    const bool allZero = std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
    return (sign && !allZero ? "-" : "") + text;
}

} // namespace

std::string FormatValue(const CellValue& value, std::string_view formatCode, bool dates1904)
{
    if (std::holds_alternative<std::monostate>(value))
        return {};
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? "TRUE" : "FALSE";
    if (const auto* error = std::get_if<CellError>(&value))
        return std::string(ErrorText(*error));
    if (const auto* text = std::get_if<std::string>(&value))
    {
        const std::vector<Section>& sections = Parsed(formatCode).sections;
        // The fourth section is the one for text; with fewer sections the first is tried. If it
        // has no "@", as in "0.00", the text is returned as it stands.
        const Section& section = sections.size() >= 4 ? sections[3] : sections[0];
        if (!section.hasText)
            return *text;
        std::string out;
        // Each "@" is replaced by the whole text and literals are kept, so "abc" in "Note: "@ with
        // the words quoted becomes Note: abc; digit places print nothing.
        for (const Token& token : section.tokens)
            out += token.piece == Piece::Text ? *text : token.piece == Piece::Literal ? token.text : std::string();
        return out;
    }
    return FormatWithSections(std::get<double>(value), formatCode.empty() ? "General" : formatCode, dates1904);
}

// Decided by the first section alone. Times and elapsed times count as dates here, so "h:mm" and
// "[h]:mm" are both true.
bool IsDateFormat(std::string_view formatCode)
{
    return ParseSection(SplitSections(formatCode)[0]).isDate;
}

bool IsCurrencyFormat(std::string_view formatCode)
{
    const Section section = ParseSection(SplitSections(formatCode)[0]);
    return std::any_of(section.tokens.begin(), section.tokens.end(), [](const Token& token) {
        // The dollar must be the whole literal, while the UTF-8 bytes of the euro and pound signs
        // may stand anywhere in it. "[$€-407]" yields the literal "€" and counts.
        return token.piece == Piece::Literal &&
               (token.text == "$" || token.text.find("\xE2\x82\xAC") != std::string::npos ||
                token.text.find("\xC2\xA3") != std::string::npos);
    });
}

// Matches the plain "@" code only; a code that adds other characters around "@" is not counted,
// though FormatValue still fills text into it.
bool IsTextFormat(std::string_view formatCode)
{
    return formatCode == "@";
}

} // namespace Office
