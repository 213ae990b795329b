#pragma once

// Cell values as variants, both ways: dates and currency by the cell's number format, errors as VT_ERROR codes.

#include "include/platform/com/variant_t.h"
#include "office/workbook/cell.h"

#include <optional>
#include <string_view>

namespace ExcelServer
{

/// How a value is read: Value gives dates and currency by format; Value2 gives plain numbers.
enum class ValueKind
{
    Typed,
    Plain,
};

_variant_t CellToVariant(const Office::CellValue& value, std::string_view format, bool dates1904, ValueKind kind);

/// A variant that is not a text, as a cell value; and the number format it implies for a General cell ("m/d/yyyy"
/// for a date, a currency format for currency). Nothing for a variant that can't be a cell value.
struct VariantCell
{
    Office::CellValue value;
    std::string_view impliedFormat;
};
std::optional<VariantCell> VariantToCell(const VARIANT& value, bool dates1904);

/// The number of an error code as a variant carries it (0x800A07E7 for #DIV/0!).
SCODE ErrorCode(Office::CellError error);

} // namespace ExcelServer
