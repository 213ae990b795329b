#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Office
{

enum class CellKind : uint8_t
{
    Blank, ///< no value; the cell may still carry a format
    Number,
    Text,
    Boolean,
    Error,
    Formula,
};

/// Error values, numbered as automation reports them (VT_ERROR with these codes).
enum class CellError : uint16_t
{
    Null = 2000,
    Div0 = 2007,
    Value = 2015,
    Ref = 2023,
    Name = 2029,
    Num = 2036,
    NA = 2042,
    GettingData = 2043,
    Spill = 2045,
    Calc = 2050,
};

std::string_view ErrorText(CellError error);
/// "#DIV/0!" and the others, in any letter case.
std::optional<CellError> ErrorFromText(std::string_view text);

/// A value as the user sees it in a cell: nothing, a number, a text, a truth value or an error.
using CellValue = std::variant<std::monostate, double, std::string, bool, CellError>;

enum class FormulaKind : uint8_t
{
    Normal,
    Shared, ///< one text on the first cell serves the others of its range
    Array,  ///< one text over a range, entered as an array
    DataTable,
};

/// A formula as stored: its text without the leading "=", and the result saved with it.
struct CellFormula
{
    std::string text;
    FormulaKind kind = FormulaKind::Normal;
    std::string ref; ///< the range of a shared or array formula, on the cell that holds the text
    int32_t sharedIndex = -1;
    std::string attributes; ///< other attributes of the formula, as written (" ca=\"1\"")
    /// The saved result; nothing (monostate) when it must be calculated again before anyone trusts it.
    CellValue cached;
};

/// One stored cell. Its value lives here or, for texts and formulas, in the sheet's pools.
struct Cell
{
    int32_t column = 0;
    uint32_t style = 0;
    CellKind kind = CellKind::Blank;
    uint32_t aux = 0;   ///< text: shared string; formula: formula slot; truth value: 0 or 1; error: its code
    uint32_t extra = 0; ///< 1 + the slot of other attributes as written ("cm", "vm", "ph"); 0 for none
    double number = 0;
};

} // namespace Office
