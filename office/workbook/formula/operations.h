#pragma once

#include "office/workbook/formula/value.h"

namespace Office::Formula
{

/// The functions that evaluation computes; any other gives Unknown.
enum class Function : uint8_t
{
    Sum,
    Round,
    If,
    Abs,
    Sign,
    IsNumber,
    Other,
};

Function FindFunction(std::string_view name);

/// A value as an operator takes a number: booleans count 1 and 0, an empty cell 0, a text its number.
Value ToNumber(const Value& value);
/// IF's condition: a boolean, an error or Unknown.
Value ToCondition(const Value& value);

Value ApplyPrefix(Operator op, const Value& operand);
Value ApplyPercent(const Value& operand);
Value ApplyBinary(Operator op, const Value& left, const Value& right);
/// A function whose arguments are all values; SUM and IF are the evaluator's.
Value ApplyFunction(Function function, const Value* arguments, size_t count);

/// A finite number, or #NUM!.
Value NumberResult(double number);

} // namespace Office::Formula
