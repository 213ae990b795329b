#pragma once

#include "office/workbook/cell.h"

#include <string>
#include <string_view>

namespace Office
{

/// What a text written into a cell becomes, as a user typing it would get it.
struct TypedInput
{
    enum class Kind
    {
        Clear,   ///< an empty text empties the cell
        Value,   ///< a number, text, truth value or error
        Formula, ///< text starting with "="; `formula` holds it without the "="
    };

    Kind kind = Kind::Clear;
    CellValue value;
    std::string formula;
    /// The number format that the text implies ("$#,##0.00", "m/d/yyyy"); empty to keep the cell's.
    std::string numberFormat;
    /// A leading apostrophe made the text literal: the cell keeps it as its "quote prefix".
    bool quoted = false;
};

/// The one place where written text is typed. In a cell whose format is "@" everything stays text, "=..." too;
/// a format is only implied when the cell's own is General.
TypedInput TypeWrittenText(std::string_view text, std::string_view currentFormat, bool dates1904);

} // namespace Office
