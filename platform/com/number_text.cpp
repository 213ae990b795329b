/*
 * Converts between number texts, doubles, decimals and currency through one shared form: a string
 * of decimal digits, a power of ten and a sign. Parse and the From functions produce that form,
 * and Whole, Real and ToDecimal turn it into values. Normalise strips zeros from both ends, and
 * the rounding in Whole relies on there being none at the end of a fraction. No binary floating
 * point is involved on the way from a text to a decimal, so its digits stay exact.
 */
#include "platform/com/number_text.h"
#include "platform/com/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Com::NumberText
{
namespace
{

// The largest number of 38 digits is below 2^127, about 1.7 * 10^38, so it fits a signed 128-bit
// integer.
constexpr int kMaximumWholeDigits = 38;
// The mantissa of a DECIMAL has 96 bits, so it must be less than this.
constexpr unsigned __int128 kDecimalLimit = static_cast<unsigned __int128>(1) << 96;
constexpr int kHexadecimal = 16;
constexpr int kOctal = 8;
constexpr int kDecimalBase = 10;
// Exponents beyond this make every number zero or too large, whatever its digits.
constexpr int kExponentLimit = 100000;

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

class Reader
{
public:
    explicit Reader(std::u16string_view text) : m_text(text) {}

    bool AtEnd() const { return m_position >= m_text.size(); }
    char16_t Peek(std::size_t ahead = 0) const
    {
        // Looking beyond the end gives a zero character, which is no digit, sign or marker, so
        // callers can peek without checking the length.
        return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : u'\0';
    }
    bool Take(char16_t c)
    {
        if (Peek() != c)
            return false;
        ++m_position;
        return true;
    }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++m_position;
    }
    void Advance() { ++m_position; }

private:
    std::u16string_view m_text;
    std::size_t m_position = 0;
};

void Normalise(Digits& number)
{
    // An empty string and one of zeros alone both count as zero and reset the whole number, its
    // exponent and sign included.
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
    {
        number = Digits{};
        return;
    }
    number.digits.erase(0, first);
    const auto last = number.digits.find_last_not_of('0');
    // Zeros cut from the end move into the exponent: "00120" becomes "12" with exponent 1. The
    // count must be taken before they are erased.
    number.exponent += static_cast<int>(number.digits.size() - last - 1);
    number.digits.erase(last + 1);
}

std::optional<Digits> ParseRadix(Reader& reader, int radix)
{
    unsigned __int128 value = 0;
    bool any = false;
    while (true)
    {
        const int digit = Text::HexDigitValue(reader.Peek());
        // The first character that isn't a digit of this radix ends the number, such as an 8 in
        // octal; Parse then refuses it unless it may follow a number.
        if (digit < 0 || digit >= radix)
            break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // Checked after each digit: the value was below 2^64 before, so one more hexadecimal digit
        // can't overflow 128 bits.
        if (value >> 64)
            return std::nullopt;
        any = true;
        reader.Advance();
    }
    if (!any)
        return std::nullopt;
    Digits number;
    // The value is turned into decimal digits to reach the shared form: &H64 is 100, which becomes
    // "1" with exponent 2.
    const std::u16string text = FormatInteger(static_cast<__int128>(value));
    number.digits.assign(text.begin(), text.end());
    Normalise(number);
    return number;
}

bool ReadDigits(Reader& reader, std::string& digits, bool allowSeparators)
{
    bool any = false;
    while (true)
    {
        const char16_t c = reader.Peek();
        if (IsDigit(c))
        {
            digits.push_back(static_cast<char>(c));
            // A comma is skipped only between two digits, so "1,234" reads as 1234 while "1,,2"
            // stops at the first comma. The size of the groups isn't checked: "1,23" gives 123.
            any = true;
        }
        else if (c == u',' && allowSeparators && any && IsDigit(reader.Peek(1)))
            ;
        else
            return any;
        reader.Advance();
    }
}

std::optional<int> ReadExponent(Reader& reader)
{
    const char16_t marker = reader.Peek();
    // No marker means an exponent of zero, which differs from the empty answer for a marker
    // without digits, as in "1e". The letter d works like e.
    if (marker != u'e' && marker != u'E' && marker != u'd' && marker != u'D')
        return 0;
    reader.Advance();
    const bool negative = reader.Take(u'-');
    if (!negative)
        reader.Take(u'+');
    std::string digits;
    if (!ReadDigits(reader, digits, false))
        return std::nullopt;
    long value = 0;
    // Capped at every digit, so a long exponent can't overflow: the largest step is 100000 * 10 +
    // 9.
    for (char d : digits)
        value = std::min<long>(value * kDecimalBase + (d - '0'), kExponentLimit);
    return static_cast<int>(negative ? -value : value);
}

// The digits of a number (not zero, without its sign) with the decimal point in its place.
std::string Fixed(const Digits& number)
{
    if (number.exponent >= 0)
        return number.digits + std::string(static_cast<std::size_t>(number.exponent), '0');
    // The number of digits before the point: "12345" with exponent -2 has 3 and gives "123.45".
    const int wholeDigits = static_cast<int>(number.digits.size()) + number.exponent;
    if (wholeDigits > 0)
    {
        const auto split = static_cast<std::size_t>(wholeDigits);
        return number.digits.substr(0, split) + "." + number.digits.substr(split);
    }
    // With no whole digits, zeros fill the gap after the point: "5" with exponent -3 gives
    // "0.005".
    const auto zeros = static_cast<std::size_t>(-wholeDigits);
    return "0." + std::string(zeros, '0') + number.digits;
}

std::u16string Widen(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

} // namespace

std::optional<Digits> Parse(std::u16string_view text)
{
    Reader reader(text);
    reader.SkipBlanks();
    const bool parenthesised = reader.Take(u'(');
    reader.SkipBlanks();
    bool negative = false;
    const auto takeSign = [&] {
        if (reader.Take(u'-'))
            negative = true;
        else
            reader.Take(u'+');
    };
    takeSign();
    // The sign may stand on either side of the currency mark, "-$5" or "$-5". After a minus no
    // second sign is taken, so "-$-5" fails.
    if (reader.Take(u'$') && !negative)
        takeSign();
    // Parentheses already mean a negative number, so "(-5)" is refused.
    if (parenthesised && negative)
        return std::nullopt;

    std::optional<Digits> number;
    if (reader.Peek() == u'&')
    {
        // The letter is read before both characters are skipped. With any letter other than h or o
        // the number stays empty and parsing fails.
        const char16_t kind = reader.Peek(1);
        reader.Advance();
        reader.Advance();
        if (kind == u'h' || kind == u'H')
            number = ParseRadix(reader, kHexadecimal);
        else if (kind == u'o' || kind == u'O')
            number = ParseRadix(reader, kOctal);
        if (!number)
            return std::nullopt;
    }
    else
    {
        Digits parsed;
        const bool whole = ReadDigits(reader, parsed.digits, true);
        bool fraction = false;
        if (reader.Take(u'.'))
        {
            // Fraction digits join the whole ones and the exponent records how many there are:
            // "1.25" becomes "125" with exponent -2.
            const std::size_t before = parsed.digits.size();
            fraction = ReadDigits(reader, parsed.digits, false);
            parsed.exponent = -static_cast<int>(parsed.digits.size() - before);
        }
        // One side of the point is enough, so "5." and ".5" are numbers and "." alone is not.
        if (!whole && !fraction)
            return std::nullopt;
        const auto exponent = ReadExponent(reader);
        if (!exponent)
            return std::nullopt;
        // The written exponent adds to that of the fraction: "1.25e3" has -2 + 3 = 1, which is
        // 1250.
        parsed.exponent = std::clamp(parsed.exponent + *exponent, -kExponentLimit, kExponentLimit);
        Normalise(parsed);
        number = parsed;
    }
    reader.SkipBlanks();
    if (parenthesised && !reader.Take(u')'))
        return std::nullopt;
    reader.SkipBlanks();
    // Anything left over makes the whole text invalid; a number is never read from just the start
    // of a text.
    if (!reader.AtEnd())
        return std::nullopt;
    // Zero never carries a sign, so "-0" and "(0)" both give plain zero.
    number->negative = (negative || parenthesised) && !number->digits.empty();
    return number;
}

// Gives the number times ten to the power of the shift, rounded to a whole number with halves
// going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Empty when the result needs more than
// 38 digits.
std::optional<__int128> Whole(const Digits& number, int shift)
{
    if (number.digits.empty())
        return 0;
    const long exponent = static_cast<long>(number.exponent) + shift;
    const long length = static_cast<long>(number.digits.size());
    // The sum is the count of digits before the point. Testing it first keeps the loop below from
    // overflowing and the padding with zeros short.
    if (length + exponent > kMaximumWholeDigits)
        return std::nullopt;
    std::string wholePart;
    std::string fractionPart;
    if (exponent >= 0)
        wholePart = number.digits + std::string(static_cast<std::size_t>(exponent), '0');
    else if (-exponent < length)
    {
        // Splits the digits at the decimal point: "12345" with exponent -2 gives "123" and "45".
        wholePart = number.digits.substr(0, static_cast<std::size_t>(length + exponent));
        fractionPart = number.digits.substr(static_cast<std::size_t>(length + exponent));
    }
    else
        fractionPart = std::string(static_cast<std::size_t>(-exponent - length), '0') + number.digits;

    __int128 value = 0;
    for (char d : wholePart)
        value = value * kDecimalBase + (d - '0');
    if (!fractionPart.empty())
    {
        const char first = fractionPart.front();
        // Digits carry no trailing zeros, so a fraction longer than one digit is more than its first digit.
        const bool aboveHalf = first > '5' || (first == '5' && fractionPart.size() > 1);
        // An exact half is a lone 5. The zeros put before a small fraction keep this right: 0.05
        // has the fraction "05", whose first digit is 0, so it rounds down.
        const bool half = first == '5' && fractionPart.size() == 1;
        if (aboveHalf || (half && value % 2 != 0))
            ++value;
    }
    // The sign is applied after rounding, so -2.5 gives -2 just as 2.5 gives 2.
    return number.negative ? -value : value;
}

std::optional<double> Real(const Digits& number)
{
    if (number.digits.empty())
        return 0.0;
    // The digits and exponent form a text such as "125e-2", and from_chars makes the nearest
    // double of it, 1.25, whatever the locale.
    const std::string text = number.digits + "e" + std::to_string(number.exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same error reports both directions, so the size decides: 1e400 has 1 + 400 > 0 and
    // fails, while 1e-400 has 1 - 400 and becomes zero.
    if (error == std::errc::result_out_of_range)
    {
        // Too small to tell from zero is zero; too large fails.
        if (static_cast<long>(number.digits.size()) + number.exponent > 0)
            return std::nullopt;
        value = 0;
    }
    return number.negative ? -value : value;
}

Digits FromDecimal(const DECIMAL& value)
{
    // At most 96 bits are in use, so the value stays positive when it is cast to a signed integer.
    const unsigned __int128 mantissa = static_cast<unsigned __int128>(value.Hi32) << 64 | value.Lo64;
    Digits number;
    const std::u16string text = FormatInteger(static_cast<__int128>(mantissa));
    number.digits.assign(text.begin(), text.end());
    // The scale is a negative power of ten: a mantissa of 1250 with scale 2 becomes "125" with
    // exponent -1, which is 12.5.
    number.exponent = -static_cast<int>(value.scale);
    Normalise(number);
    // Set after Normalise, which resets the sign of a zero; a negative zero comes out as plain
    // zero.
    number.negative = (value.sign & DECIMAL_NEG) != 0 && !number.digits.empty();
    return number;
}

// Rounds to the given number of significant digits by way of the scientific form. The value must
// be finite, because the text is split at its exponent.
Digits FromReal(double value, int significantDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Digits number;
    for (char c : text.substr(0, e))
        if (c != '.')
            number.digits.push_back(c);
    // The digits are taken without their point, so the exponent drops by the places after it: 0.15
    // to three digits is "1.50e-01", giving "150" with -1 - 2 = -3, then "15" with -2.
    number.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) - (significantDigits - 1);
    Normalise(number);
    number.negative = value < 0 && !number.digits.empty();
    return number;
}

std::optional<DECIMAL> ToDecimal(const Digits& number)
{
    // Starts with as many decimal places as the number has, up to the type's limit, and gives up
    // one at a time until the mantissa fits. A whole number starts at zero places and gets a
    // single try.
    int scale = std::min(std::max(-number.exponent, 0), static_cast<int>(kDecimalMaxScale));
    for (; scale >= 0; --scale)
    {
        // Each try rounds the original digits, not the result of the try before, so no rounding
        // error builds up.
        const auto whole = Whole(number, scale);
        if (!whole)
            continue;
        const unsigned __int128 magnitude = static_cast<unsigned __int128>(*whole < 0 ? -*whole : *whole);
        if (magnitude >= kDecimalLimit)
            continue;
        DECIMAL result{};
        result.scale = static_cast<BYTE>(scale);
        // The sign comes from the rounded value, so a tiny negative number that rounds to zero
        // isn't marked negative.
        result.sign = *whole < 0 ? DECIMAL_NEG : 0;
        result.Hi32 = static_cast<ULONG>(magnitude >> 64);
        result.Lo64 = static_cast<ULONGLONG>(magnitude);
        return result;
    }
    return std::nullopt;
}

std::u16string FormatInteger(__int128 value)
{
    const bool negative = value < 0;
    // Negating as an unsigned number is defined even for the lowest value, whose magnitude has no
    // signed counterpart.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::u16string text;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do
    {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + static_cast<int>(magnitude % kDecimalBase)));
        magnitude /= kDecimalBase;
    } while (magnitude != 0);
    if (negative)
        text.insert(text.begin(), u'-');
    return text;
}

std::u16string FormatReal(double value, int significantDigits)
{
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value < 0 ? u"-Infinity" : u"Infinity";
    // Catches negative zero too, which would otherwise be written as "-0".
    if (value == 0)
        return u"0";
    // The general form is Automation's: fixed from 1E-04 up to the digits' reach, else an exponent of at least two
    // digits, and no trailing zeros.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, significantDigits);
    // to_chars writes no terminator, so the end of the text comes from the pointer it returns.
    std::u16string result(text, written.ptr);
    for (char16_t& c : result)
        if (c == u'e')
            c = u'E';
    return result;
}

std::u16string FormatCurrency(LONGLONG tenThousandths)
{
    Digits number;
    // Widened before the sign is changed, because the lowest 64-bit value has no positive
    // counterpart in its own type.
    const std::u16string whole = FormatInteger(tenThousandths < 0 ? -static_cast<__int128>(tenThousandths)
                                                                  : static_cast<__int128>(tenThousandths));
    number.digits.assign(whole.begin(), whole.end());
    // An amount of 12500 is 1.25: the digits get exponent -4, and FormatDecimal drops the trailing
    // zeros.
    number.exponent = -4;
    number.negative = tenThousandths < 0;
    // This always has a value: at most 19 digits with four places fit the mantissa without
    // rounding.
    DECIMAL asDecimal = *ToDecimal(number);
    return FormatDecimal(asDecimal);
}

std::u16string FormatDecimal(const DECIMAL& value)
{
    const Digits number = FromDecimal(value);
    // Zero has no digits in the shared form and Fixed needs at least one, so it is answered here,
    // whatever its scale.
    if (number.digits.empty())
        return u"0";
    return Widen((number.negative ? "-" : "") + Fixed(number));
}

} // namespace Com::NumberText
