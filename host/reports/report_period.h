#pragma once

#include "host/company/values/date.h"

#include <optional>
#include <string>
#include <vector>

namespace Host::Reports
{

/// A run of days; either end may be open.
struct Period
{
    std::optional<Date> from;
    std::optional<Date> through;

    bool Holds(const Date& day) const { return (!from || *from <= day) && (!through || day <= *through); }
};

/// The period of equal length just before this one, which needs both ends.
Period PreviousPeriod(const Date& from, const Date& through);

/// The calendar months that a closed period touches, each cut to the period.
std::vector<Period> MonthsOf(const Date& from, const Date& through);

/// "Jan 2026".
std::string MonthTitle(const Date& day);
/// "January 1 through March 31, 2026", "From ...", "Through ...", "All Transactions".
std::string PeriodText(const Period& period);
/// "As of March 31, 2026", or "All Transactions" without an end.
std::string AsOfText(const std::optional<Date>& through);
/// A period short enough to head a column of figures: "Apr - Jun 2026", "Jun 2026" or "Nov 2025 - Jan 2026" when it
/// is made of whole months, else "12/31/2025 - 03/31/2026".
std::string ShortPeriodText(const Date& from, const Date& through);

} // namespace Host::Reports
