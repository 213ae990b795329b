#pragma once

// Dates as text: MM/DD/YYYY, with a time "h:mm:ss AM" when it has one, and the serial dates of variants (days
// since 12/30/1899, the time as the fraction; before that day the fraction still counts forward from midnight).

#include "include/platform/windows/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace Com::DateText
{

/// The range of a variant date: 01/01/0100 to 12/31/9999 23:59:59.
constexpr DATE kFirstDay = -657434.0;
constexpr DATE kLastDay = 2958465.0;

/// Whether a serial lies within that range, with any time of its first and last day.
constexpr bool InRange(DATE date)
{
    return date > kFirstDay - 1 && date < kLastDay + 1;
}

/// "03/15/2024", "03/15/2024 2:30:00 PM", or "2:30:00 PM" for a time on 12/30/1899.
std::u16string Format(DATE date);

/// Reads "3/15/2024", "03/15/24", "2024-03-15", each with an optional time "14:30", "2:30:15 PM", or a time alone.
/// Two-digit years 00 to 29 are read as 2000 to 2029, 30 to 99 as 1930 to 1999. Empty for anything else.
std::optional<DATE> Parse(std::u16string_view text);

/// The serial date of a day; the month and day must be valid.
DATE FromCivil(int year, int month, int day);

} // namespace Com::DateText
