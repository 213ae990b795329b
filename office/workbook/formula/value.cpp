/*
 * Builds Value objects and rounds numbers on their decimal digits instead of in binary. Each
 * factory starts from a default Value and sets the type and at most one payload field, so the
 * unused fields stay equal when two values are compared. RoundHalfAwayFromZero prints the number,
 * edits its digits as text and reads the result back through ReadDecimal.
 */
#include "office/workbook/formula/value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Office::Formula
{

Value Value::OfNumber(double number)
{
    Value value;
    value.type = Type::Number;
    value.number = number;
    return value;
}

Value Value::OfText(std::string text)
{
    Value value;
    value.type = Type::Text;
    value.text = std::move(text);
    return value;
}

Value Value::OfBoolean(bool boolean)
{
    Value value;
    value.type = Type::Boolean;
    value.boolean = boolean;
    return value;
}

Value Value::OfError(ErrorCode error)
{
    Value value;
    value.type = Type::Error;
    value.error = error;
    return value;
}

// No payload is set, so any two unknown values compare equal.
Value Value::OfUnknown()
{
    Value value;
    value.type = Type::Unknown;
    return value;
}

namespace
{

// from_chars ignores the locale, so the point is the decimal mark on any machine.
double ReadDecimal(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

double RoundHalfAwayFromZero(double number, int digits)
{
    constexpr int kSignificant = 15;
    // Zero needs no rounding, and infinity and NaN print without the "e" that is searched for
    // below.
    if (number == 0 || !std::isfinite(number))
        return number;
    // d.dddddddddddddde±x: the fifteen digits that Excel holds.
    constexpr size_t kLongestNumber = 32; // d.dddddddddddddde-308
    std::array<char, kLongestNumber> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                       std::chars_format::scientific, kSignificant - 1);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t e = text.find('e');
    int exponent = 0;
    // from_chars rejects a leading plus, so the "+" of "e+05" is stepped over; a minus is
    // accepted.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    std::string mantissa;
    mantissa += text[0];
    mantissa += text.substr(2, e - 2);      // fifteen digits, the point after the first
    const int keep = exponent + 1 + digits; // digits kept, counted from the first
    const double sign = number < 0 ? -1 : 1;
    // All fifteen digits are kept, yet the result is read from the printed text, so digits past
    // the fifteenth are still dropped.
    if (keep >= kSignificant)
        return sign * ReadDecimal(text);
    // The first digit is too far right to round up: 0.04 at 0 digits has exponent -2, so keep is
    // -1.
    if (keep < 0)
        return 0;
    // 2.675 at 2 digits has the digits 267500000000000 and keep 3: "267" is kept, the next digit 5
    // rounds it up to "268", and shift -2 makes that 2.68.
    std::string kept = mantissa.substr(0, static_cast<size_t>(keep));
    const bool up = mantissa[static_cast<size_t>(keep)] >= '5';
    const int shift = exponent + 1 - keep; // the power of ten of the digit after the last kept one, plus one
    if (up)
    {
        size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        // The carry ran off the left end, or nothing was kept. 9.99 at 1 digit turns "99" into
        // "00" and then "100", read as 100e-1 = 10; 0.6 at 0 digits turns "" into "1".
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    if (kept.empty())
        return 0;
    const std::string decimal = kept + "e" + std::to_string(shift);
    return sign * ReadDecimal(decimal);
}

} // namespace Office::Formula
