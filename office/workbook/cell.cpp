/*
 * Translates error codes to their texts and back by scanning one table, so both directions agree
 * on every entry.
 */
#include "office/workbook/cell.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Office
{
namespace
{

constexpr std::array<std::pair<CellError, std::string_view>, 10> kErrorTexts{{
    {CellError::Null, "#NULL!"},
    {CellError::Div0, "#DIV/0!"},
    {CellError::Value, "#VALUE!"},
    {CellError::Ref, "#REF!"},
    {CellError::Name, "#NAME?"},
    {CellError::Num, "#NUM!"},
    {CellError::NA, "#N/A"},
    {CellError::GettingData, "#GETTING_DATA"},
    {CellError::Spill, "#SPILL!"},
    {CellError::Calc, "#CALC!"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Folds only a to z, by subtracting 32, so 'n' (110) meets 'N' (78) under any
               // locale and "#n/a" is found as "#N/A".
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

} // namespace

std::string_view ErrorText(CellError error)
{
    for (const auto& [code, text] : kErrorTexts)
        if (code == error)
            return text;
    // Reached by a code outside the table, such as a number cast to the enum; the caller still
    // gets a text.
    return "#VALUE!";
}

std::optional<CellError> ErrorFromText(std::string_view text)
{
    for (const auto& [code, name] : kErrorTexts)
        if (SameIgnoringCase(name, text))
            return code;
    return std::nullopt;
}

} // namespace Office
