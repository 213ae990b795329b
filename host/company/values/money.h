#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Host
{

/// An amount of money in cents of the company's currency. Money is never a floating-point number here.
using Cents = std::int64_t;

/// Reads "1,234.50", "-12.5", "(5.00)" or "7". At most two decimals; a comma only between groups of three digits.
/// Nothing else is accepted: no currency sign, no blanks inside, no exponent.
std::optional<Cents> ParseMoney(std::string_view text);

/// "1,234.50", "-0.05": the form of every amount that the host shows.
std::string FormatMoney(Cents amount);

/// "1234.50": the plain form of a machine-readable file.
std::string FormatPlainMoney(Cents amount);

} // namespace Host
