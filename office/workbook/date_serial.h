#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Office
{

struct DateTime
{
    int32_t year = 1900;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    double second = 0;
};

/// Date serial numbers as workbooks count them. In the 1900 system day 1 is 1900-01-01 and day 60 is the
/// 29 February 1900 that never was, kept for the sake of old files; in the 1904 system day 0 is 1904-01-01.
double SerialFromDate(const DateTime& date, bool system1904);
/// Nothing for a serial outside the years 1900 (1904) to 9999.
std::optional<DateTime> DateFromSerial(double serial, bool system1904);
/// Reads "2024-03-15", "2024-03-15T10:30:00" and "2024-03-15T10:30:00Z" as stored in files.
std::optional<DateTime> ParseIsoDate(std::string_view text);
/// The days in a month of a year.
int32_t DaysInMonth(int32_t year, int32_t month);

} // namespace Office
