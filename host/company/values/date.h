#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Host
{

/// A calendar day. The company file stores it as "YYYY-MM-DD", which sorts as the days do.
class Date
{
public:
    /// Reads "YYYY-MM-DD" exactly: four, two and two digits, a real day of years 1 to 9999.
    static std::optional<Date> FromIso(std::string_view text);
    static Date FromDays(std::int32_t daysSinceEpoch);
    static Date Today();

    std::string Iso() const;
    /// "MM/DD/YYYY", as the host shows a date.
    std::string Shown() const;
    std::int32_t DaysSinceEpoch() const { return m_days; }
    Date AddDays(std::int32_t days) const { return FromDays(m_days + days); }
    int Year() const;
    int Month() const;
    int Day() const;

    auto operator<=>(const Date&) const = default; // NOLINT(modernize-use-nullptr): no pointer is compared

private:
    explicit Date(std::int32_t days) : m_days(days) {}
    std::int32_t m_days = 0;
};

} // namespace Host
