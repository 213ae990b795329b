#pragma once

// Numbers as text, in the one fixed form of the conversions: read as a user in the United States writes them,
// written as Automation writes them.

#include "include/platform/com/variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace Com::NumberText
{

/// A number read from text, exactly: digits × 10^exponent.
struct Digits
{
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    int exponent = 0;
};

/// Reads "1,234.50", " -5 ", "(5)", "$5", "-$1.5E+3", "&H1F", "&O17". Blanks around the number, a sign or
/// parentheses, a dollar sign, thousands separators, a decimal point and an exponent are allowed; nothing else.
std::optional<Digits> Parse(std::u16string_view text);

/// The whole number nearest to digits × 10^shift, a half to the even one; empty when it has more than 38 digits.
std::optional<__int128> Whole(const Digits& number, int shift = 0);

/// The nearest double; empty when it is out of the double's range.
std::optional<double> Real(const Digits& number);

/// The digits of a DECIMAL or of a double (15 significant digits, as Automation converts one).
Digits FromDecimal(const DECIMAL& value);
Digits FromReal(double value, int significantDigits);

/// The DECIMAL nearest to the number (at most 29 digits, scale up to 28); empty when it is too large.
std::optional<DECIMAL> ToDecimal(const Digits& number);

std::u16string FormatInteger(__int128 value);
/// With `significantDigits` digits at most (15 for doubles, 7 for floats): "0.1", "1234.5", "1E+20", "1.5E-07".
std::u16string FormatReal(double value, int significantDigits);
/// Up to four decimals, without trailing zeros: "1234.5".
std::u16string FormatCurrency(LONGLONG tenThousandths);
/// With the decimal's own scale: "1.50".
std::u16string FormatDecimal(const DECIMAL& value);

} // namespace Com::NumberText
