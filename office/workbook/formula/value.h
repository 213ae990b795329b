#pragma once

#include "office/workbook/formula/formula.h"

#include <string>

namespace Office::Formula
{

/// A cell's value, or what a formula gives.
struct Value
{
    enum class Type : uint8_t
    {
        Empty,
        Number,
        Text,
        Boolean,
        Error,
        /// Not computed here (a function we don't evaluate, another workbook, a circular reference): the cell must be
        /// saved without a value and calculated when it is opened.
        Unknown,
    };

    Type type = Type::Empty;
    double number = 0;
    bool boolean = false;
    ErrorCode error = ErrorCode::Value;
    std::string text;

    static Value OfNumber(double number);
    static Value OfText(std::string text);
    static Value OfBoolean(bool boolean);
    static Value OfError(ErrorCode error);
    static Value OfUnknown();

    bool operator==(const Value&) const = default;
};

/// Rounds half away from zero at `digits` decimals (negative: left of the point), on the fifteen significant
/// digits that Excel keeps, so that 2.675 rounds to 2.68.
double RoundHalfAwayFromZero(double number, int digits);

} // namespace Office::Formula
