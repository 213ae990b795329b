/*
 * Computes one step of a formula at a time on values: type conversions, prefix, percent and binary
 * operators, and functions whose arguments are already values. Arithmetic converts its operands to
 * doubles, calculates, and sends the outcome through NumberResult, which turns overflow and NaN
 * into #NUM!. Errors and Unknown travel as ordinary values, so a conversion's result is tested
 * with IsFailure before its number or text is read. Where Excel's own answer can't be predicted
 * with confidence, the result is Unknown rather than a guess. No state is kept between calls.
 */
#include "office/workbook/formula/operations.h"

#include "office/workbook/formula/characters.h"
#include "office/workbook/formula/tokenizer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Office::Formula
{

namespace
{

using Type = Value::Type;

constexpr double kPercent = 100;
// Below this share of its operands, a sum or difference is rounding noise that Excel may show as 0: we don't guess.
constexpr double kCancellation = 1e-15;
constexpr int kSignificant = 15;

struct FunctionName
{
    std::string_view name;
    Function function;
};

constexpr std::array kFunctions{
    FunctionName{"SUM", Function::Sum},   FunctionName{"ROUND", Function::Round},
    FunctionName{"IF", Function::If},     FunctionName{"ABS", Function::Abs},
    FunctionName{"SIGN", Function::Sign}, FunctionName{"ISNUMBER", Function::IsNumber},
};

bool IsFailure(const Value& value)
{
    return value.type == Type::Error || value.type == Type::Unknown;
}

// A text as a number: plain decimal notation gives its number, a text without digits #VALUE!. Anything else
// (dates, amounts with currency signs) Excel might read in ways that we don't model, so it stays Unknown.
Value TextToNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool digits = false;
    for (const char c : text)
        digits = digits || IsAsciiDigit(c);
    // Besides giving #VALUE!, this guards what follows: a text of spaces is empty by now, and a
    // lone "-" would be empty once its sign is removed, so front() below needs at least one digit
    // to be there.
    if (!digits)
        return Value::OfError(ErrorCode::Value);
    std::string_view number = text;
    double sign = 1;
    // from_chars accepts a leading minus but no plus, so either sign is taken off by hand.
    if (number.front() == '-' || number.front() == '+')
    {
        sign = number.front() == '-' ? -1 : 1;
        number.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed: "12 EUR" stops after 12 and stays Unknown. The second sign
    // needs its own test, because from_chars would read the "-5" left over from "+-5".
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || number.front() == '-' ||
        number.front() == '+')
        return Value::OfUnknown();
    return NumberResult(sign * value);
}

Value ToText(const Value& value)
{
    switch (value.type)
    {
    case Type::Empty:
        return Value::OfText({});
    case Type::Text:
        return value;
    case Type::Boolean:
        return Value::OfText(value.boolean ? "TRUE" : "FALSE");
    case Type::Number: {
        // Excel writes the number as the General format would; we can vouch for that only between these bounds.
        constexpr double kSmallest = 1e-5;
        constexpr double kLargest = 1e15;
        const double magnitude = std::fabs(value.number);
        // Zero is exempt from the lower bound. 0.00001 itself still converts, 1e15 no longer does.
        if (magnitude != 0 && (magnitude < kSmallest || magnitude >= kLargest))
            return Value::OfUnknown();
        std::string text;
        AppendNumber(text, value.number);
        return Value::OfText(std::move(text));
    }
    default:
        return value;
    }
}

// Rounds to fifteen significant digits. For 1234.5 the logarithm's floor is 3, so 14 - 3 = 11
// decimals join the four digits before the point. The number must not be zero, whose logarithm is
// infinite and can't be cast to int.
double Round15(double number)
{
    return RoundHalfAwayFromZero(number,
                                 kSignificant - 1 - static_cast<int>(std::floor(std::log10(std::fabs(number)))));
}

char Fold(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSimpleText(std::string_view text)
{
    for (const char c : text)
    {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != ' ')
            return false;
    }
    return true;
}

// -1, 0 or 1, or nothing when Excel's ordering of these texts isn't one we can vouch for.
std::optional<int> CompareTexts(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    bool ascii = true;
    for (size_t i = 0; i < common; ++i)
    {
        ascii = ascii && !IsNonAscii(a[i]) && !IsNonAscii(b[i]);
        if (Fold(a[i]) != Fold(b[i]))
        {
            // An order is given only between texts of ASCII letters, digits and spaces: "abc"
            // against "ABD" differs at the third character and gives -1.
            if (!IsSimpleText(a) || !IsSimpleText(b))
                return std::nullopt;
            return Fold(a[i]) < Fold(b[i]) ? -1 : 1;
        }
    }
    // Here the texts differ at most in the case of ASCII letters. "a-b" equals "A-B" in spite of
    // its punctuation, but once a non-ASCII byte occurs, only identical bytes count as equal.
    if (a.size() == b.size())
        return ascii || a == b ? std::optional<int>(0) : std::nullopt;
    if (!IsSimpleText(a) || !IsSimpleText(b))
        return std::nullopt;
    // One text is the beginning of the other, and the shorter sorts first.
    return a.size() < b.size() ? -1 : 1;
}

// Values of different types compare by type alone: any number is below any text, any text below a
// boolean, so 99 < "1" is true. Compare replaces empty cells before it asks, and failures don't
// get that far.
int TypeRank(Type type)
{
    return type == Type::Number ? 0 : type == Type::Text ? 1 : 2;
}

// An empty cell compares as the other side's kind of nothing.
Value EmptyAs(const Value& other)
{
    switch (other.type)
    {
    case Type::Text:
        return Value::OfText({});
    case Type::Boolean:
        return Value::OfBoolean(false);
    default:
        return Value::OfNumber(0);
    }
}

Value Compare(Operator op, Value left, Value right)
{
    if (left.type == Type::Empty)
        left = EmptyAs(right);
    // This sees the left side as already replaced, so two empty cells become 0 and 0 and are
    // equal.
    if (right.type == Type::Empty)
        right = EmptyAs(left);
    std::optional<int> order;
    if (left.type != right.type)
        order = TypeRank(left.type) < TypeRank(right.type) ? -1 : 1;
    else if (left.type == Type::Number)
    {
        // 0.1+0.2 and 0.3 differ as doubles but agree to fifteen digits, so no order is claimed.
        // The tests against zero keep it away from Round15, which can't take it.
        if (left.number != right.number && left.number != 0 && right.number != 0 &&
            Round15(left.number) == Round15(right.number))
            return Value::OfUnknown(); // equal to Excel's fifteen digits, unequal to ours
        order = left.number < right.number ? -1 : left.number > right.number ? 1 : 0;
    }
    else if (left.type == Type::Boolean)
        order = left.boolean == right.boolean ? 0 : left.boolean ? 1 : -1;
    else
        order = CompareTexts(left.text, right.text);
    if (!order)
        return Value::OfUnknown();
    switch (op)
    {
    case Operator::Equal:
        return Value::OfBoolean(*order == 0);
    case Operator::NotEqual:
        return Value::OfBoolean(*order != 0);
    case Operator::Less:
        return Value::OfBoolean(*order < 0);
    case Operator::LessEqual:
        return Value::OfBoolean(*order <= 0);
    case Operator::Greater:
        return Value::OfBoolean(*order > 0);
    // Only GreaterEqual is left: ApplyBinary passes no other operators than the six comparisons.
    default:
        return Value::OfBoolean(*order >= 0);
    }
}

Value Arithmetic(Operator op, double a, double b)
{
    switch (op)
    {
    case Operator::Add:
    case Operator::Subtract: {
        const double result = op == Operator::Add ? a + b : a - b;
        // With 0.1+0.2 as a and 0.3 as b, the difference is about 5.6e-17, below the limit of
        // about 3e-16, so it gives Unknown. An exact zero is kept.
        if (result != 0 && std::fabs(result) < kCancellation * std::max(std::fabs(a), std::fabs(b)))
            return Value::OfUnknown();
        return NumberResult(result);
    }
    case Operator::Multiply:
        return NumberResult(a * b);
    case Operator::Divide:
        // Tested first, because the infinity of 1/0 would otherwise come out of NumberResult as
        // #NUM!.
        if (b == 0)
            return Value::OfError(ErrorCode::DivisionByZero);
        return NumberResult(a / b);
    default:
        // Power. std::pow would give 1 for 0^0 and infinity for 0^-1, so both are answered
        // beforehand. A negative base with a fractional exponent gives NaN and so #NUM!.
        if (a == 0 && b == 0)
            return Value::OfError(ErrorCode::Number);
        if (a == 0 && b < 0)
            return Value::OfError(ErrorCode::DivisionByZero);
        return NumberResult(std::pow(a, b));
    }
}

} // namespace

Value NumberResult(double number)
{
    if (!std::isfinite(number))
        return Value::OfError(ErrorCode::Number);
    return Value::OfNumber(number == 0 ? 0 : number); // no negative zero
}

Function FindFunction(std::string_view name)
{
    for (const auto& known : kFunctions)
    {
        if (SameSheetName(known.name, name))
            return known.function;
    }
    return Function::Other;
}

Value ToNumber(const Value& value)
{
    switch (value.type)
    {
    case Type::Empty:
        return Value::OfNumber(0);
    case Type::Boolean:
        return Value::OfNumber(value.boolean ? 1 : 0);
    case Type::Text:
        return TextToNumber(value.text);
    default:
        return value;
    }
}

// Any number but 0 is true. Unlike in ToNumber, a text of digits isn't read as a number: "1" gives
// #VALUE!.
Value ToCondition(const Value& value)
{
    switch (value.type)
    {
    case Type::Empty:
        return Value::OfBoolean(false);
    case Type::Number:
        return Value::OfBoolean(value.number != 0);
    case Type::Text:
        if (SameSheetName(value.text, "TRUE") || SameSheetName(value.text, "FALSE"))
            return Value::OfBoolean(SameSheetName(value.text, "TRUE"));
        return Value::OfError(ErrorCode::Value);
    default:
        return value;
    }
}

Value ApplyPrefix(Operator op, const Value& operand)
{
    if (op == Operator::Add)
        return operand; // a leading plus changes nothing, not even a text
    Value number = ToNumber(operand);
    if (IsFailure(number))
        return number;
    return NumberResult(-number.number);
}

Value ApplyPercent(const Value& operand)
{
    Value number = ToNumber(operand);
    if (IsFailure(number))
        return number;
    return NumberResult(number.number / kPercent);
}

Value ApplyBinary(Operator op, const Value& left, const Value& right)
{
    // Excel reports the left operand's error first; an Unknown on the left could have been an error too.
    if (IsFailure(left))
        return left;
    if (IsFailure(right))
        return right;
    switch (op)
    {
    case Operator::Concatenate: {
        Value a = ToText(left);
        Value b = ToText(right);
        if (IsFailure(a))
            return a;
        if (IsFailure(b))
            return b;
        return Value::OfText(a.text + b.text);
    }
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual:
        return Compare(op, left, right);
    case Operator::Add:
    case Operator::Subtract:
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Power: {
        const Value a = ToNumber(left);
        if (IsFailure(a))
            return a;
        const Value b = ToNumber(right);
        if (IsFailure(b))
            return b;
        return Arithmetic(op, a.number, b.number);
    }
    default:
        return Value::OfUnknown();
    }
}

Value ApplyFunction(Function function, const Value* arguments, size_t count)
{
    constexpr size_t kRoundArguments = 2;
    // Handled ahead of the common path, which would convert the argument and return its error.
    // ISNUMBER of an error is FALSE, and of the text "5" too, but an Unknown might have been a
    // number and stays Unknown.
    if (function == Function::IsNumber)
    {
        if (count != 1)
            return Value::OfUnknown();
        if (arguments[0].type == Type::Unknown)
            return arguments[0];
        return Value::OfBoolean(arguments[0].type == Type::Number);
    }
    const size_t wanted = function == Function::Round ? kRoundArguments : 1;
    // This also bounds the loop below: numbers has room for two.
    if (count != wanted)
        return Value::OfUnknown();
    std::array<double, kRoundArguments> numbers{};
    for (size_t i = 0; i < count; ++i)
    {
        const Value number = ToNumber(arguments[i]);
        if (IsFailure(number))
            return number;
        numbers[i] = number.number;
    }
    switch (function)
    {
    case Function::Abs:
        return NumberResult(std::fabs(numbers[0]));
    case Function::Sign:
        return Value::OfNumber(numbers[0] > 0 ? 1 : numbers[0] < 0 ? -1 : 0);
    case Function::Round: {
        constexpr double kMostDigits = 400;
        // The digits are cut, not rounded: 2.9 counts as 2, -1.5 as -1.
        const double digits = std::trunc(numbers[1]);
        // A double reaches from about 1e-324 to 1e308, so beyond 400 places rounding either
        // changes nothing or leaves 0. The limit also keeps the cast to int in range.
        if (std::fabs(digits) > kMostDigits)
            return digits > 0 ? NumberResult(numbers[0]) : Value::OfNumber(0);
        return NumberResult(RoundHalfAwayFromZero(numbers[0], static_cast<int>(digits)));
    }
    default:
        return Value::OfUnknown();
    }
}

} // namespace Office::Formula
