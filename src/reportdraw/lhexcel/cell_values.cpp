/*
 * Converts the host's printed figures into the doubles a sheet stores, and gives the number format
 * that shows them again. CellNumber chooses the reader by cell type: DateNumber for dates,
 * PlainNumber for the rest, with percentages scaled down to fractions. An empty optional means
 * that the text is not such a figure, and the caller must then decide what to do with the text.
 */
#include "src/reportdraw/lhexcel/cell_values.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace ReportDraw
{

namespace
{

constexpr double kPercent = 100.0;
/// Day 0 of a sheet's dates.
constexpr std::chrono::sys_days kSerialEpoch = std::chrono::year{1899} / 12 / 30;

struct FormatRow
{
    CellDataType type;
    const char* format;
};

// The part after the semicolon formats negative numbers. A percent format multiplies by 100 for
// display, which is why CellNumber stores "12.5%" as 0.125.
constexpr FormatRow kFormats[] = {
    {kCellAmount, "#,##0.00;-#,##0.00"},
    {kCellInteger, "#,##0;-#,##0"},
    {kCellDate, "mm/dd/yyyy"},
    {kCellDateTime, "mm/dd/yyyy hh:mm"},
    {kCellText, "@"},
    {kCellPercent, "0.0%;-0.0%"},
    {kCellQuantity, "#,##0.#####;-#,##0.#####"},
    {kCellDuration, "[h]:mm"},
};

std::optional<double> PlainNumber(std::string_view text)
{
    bool negative = false;
    // Accounting brackets mean a negative figure: "(12.00)" gives -12. They must be the outermost
    // characters, since a bracket left inside makes the parse fail.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    // The figure without the marks that only group or dress it.
    std::string digits(text.size(), '\0');
    digits.erase(std::remove_copy_if(text.begin(), text.end(), digits.begin(),
                                     [](char c) { return c == ',' || c == ' ' || c == '$'; }),
                 digits.end());
    if (digits.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12abc" is refused instead of read as 12.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return negative ? -value : value;
}

/// Reads up to `most` digits at `at`; nothing when there are none.
std::optional<unsigned> Digits(std::string_view text, std::size_t& at, std::size_t most)
{
    // Moves `at` past the digits it reads, so the caller finds the separator there. The limit also
    // keeps value from overflowing.
    unsigned value = 0;
    const std::size_t start = at;
    while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + static_cast<unsigned>(text[at++] - '0');
    return at == start ? std::nullopt : std::optional<unsigned>(value);
}

/// The date of the host's plain "mm/dd/yyyy", the form nearly every date cell has; nothing for any other form.
std::optional<std::chrono::year_month_day> PlainDate(std::string_view text)
{
    constexpr std::size_t kDayDigits = 2;
    constexpr std::size_t kYearDigits = 4;
    std::size_t at = 0;
    const auto month = Digits(text, at, kDayDigits);
    if (!month || at >= text.size() || text[at++] != '/')
        return std::nullopt;
    const auto day = Digits(text, at, kDayDigits);
    if (!day || at >= text.size() || text[at++] != '/')
        return std::nullopt;
    const auto year = Digits(text, at, kYearDigits);
    if (!year)
        return std::nullopt;
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(*year)}, std::chrono::month{*month},
                                       std::chrono::day{*day}};
}

std::optional<double> DateNumber(const std::string& text)
{
    // A text of this form with an impossible date, such as "02/30/2026", ends here and is not
    // tried again below. Whatever follows the year is not read, so the result is whole days:
    // "12/31/2026" gives 46387.
    if (const auto plain = PlainDate(text))
    {
        if (!plain->ok())
            return std::nullopt;
        return static_cast<double>((std::chrono::sys_days(*plain) - kSerialEpoch).count());
    }
    unsigned month = 0, day = 0;
    int year = 0;
    char slash1 = 0, slash2 = 0;
    // Catches dates padded with blanks, such as " 1/ 5/2026", because %2u skips leading white
    // space and Digits does not.
    if (std::sscanf(text.c_str(), "%2u%c%2u%c%4d", &month, &slash1, &day, &slash2, &year) != 5 || slash1 != '/' ||
        slash2 != '/')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok())
        return std::nullopt;
    return static_cast<double>((std::chrono::sys_days(date) - kSerialEpoch).count());
}

} // namespace

std::optional<double> CellNumber(const std::string& text, CellDataType type)
{
    switch (type)
    {
    case kCellText:
        return std::nullopt;
    case kCellDate:
    case kCellDateTime:
        return DateNumber(text);
    case kCellPercent: {
        // Without a percent sign the figure is taken as the fraction itself, so "0.5" is shown as
        // 50.0%.
        if (text.empty() || text.back() != '%')
            return PlainNumber(text);
        const auto value = PlainNumber(std::string_view(text).substr(0, text.size() - 1));
        return value ? std::optional<double>(*value / kPercent) : std::nullopt;
    }
    default:
        return PlainNumber(text);
    }
}

const char* NumberFormatOf(CellDataType type)
{
    for (const FormatRow& row : kFormats)
        if (row.type == type)
            return row.format;
    // Reached for types without a row in kFormats.
    return "General";
}

} // namespace ReportDraw
