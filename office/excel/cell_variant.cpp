/*
 * Converts cell values to variants and back, with the number format deciding what a number becomes
 * on the way out and the variant's type deciding the implied format on the way in. Dates pass
 * through the two serial helpers, which undo each other except at the 1900 system's extra day.
 * VariantToCell answers nullopt for what it can't take, texts included, so a caller has to deal
 * with those itself.
 */
#include "office/excel/cell_variant.h"

#include "include/platform/com/variant_value.h"
#include "office/workbook/number_format.h"

#include <cmath>

namespace ExcelServer
{

namespace
{

constexpr SCODE kErrorBase = static_cast<SCODE>(0x800A0000);
/// In the 1900 system serials below this one count the day that never was; variants' dates don't.
constexpr double kFirstRealLeapDay = 61;
/// Days from the 1900 system's start to the 1904 system's.
constexpr double kDays1904 = 1462;
constexpr std::string_view kDateFormat = "m/d/yyyy";
constexpr std::string_view kCurrencyFormat = "\"$\"#,##0.00";

// Variant dates run one ahead of 1900 serials before March 1900: serial 1, 1 January 1900, is date
// 2, and serial 59 is date 60. From 61 on they agree. Serial 60, the day that never was, gives 61
// like its successor and so doesn't come back as 60.
DATE DateFromSerial(double serial, bool dates1904)
{
    if (dates1904)
        return serial + kDays1904;
    return serial < kFirstRealLeapDay ? serial + 1 : serial;
}

double SerialFromDate(DATE date, bool dates1904)
{
    if (dates1904)
        return date - kDays1904;
    return date < kFirstRealLeapDay ? date - 1 : date;
}

} // namespace

SCODE ErrorCode(Office::CellError error)
{
    return kErrorBase | static_cast<SCODE>(error);
}

_variant_t CellToVariant(const Office::CellValue& value, std::string_view format, bool dates1904, ValueKind kind)
{
    _variant_t result;
    if (const auto* number = std::get_if<double>(&value))
    {
        // Date is tested before currency, and Plain skips both tests, so the format then has no
        // effect.
        if (kind == ValueKind::Typed && Office::IsDateFormat(format))
            Com::SetValue(result, Com::Date{DateFromSerial(*number, dates1904)});
        else if (kind == ValueKind::Typed && Office::IsCurrencyFormat(format) && std::abs(*number) < 9e14)
            Com::SetValue(result, CY{std::llround(*number * kCurrencyScale)});
        else
            Com::SetValue(result, *number);
    }
    else if (const auto* text = std::get_if<std::string>(&value))
        Com::SetValue(result, *text);
    else if (const auto* boolean = std::get_if<bool>(&value))
        Com::SetValue(result, *boolean);
    else if (const auto* error = std::get_if<Office::CellError>(&value))
    {
        result.vt = VT_ERROR;
        result.scode = ErrorCode(*error);
    }
    return result;
}

std::optional<VariantCell> VariantToCell(const VARIANT& given, bool dates1904)
{
    // Scripts often pass a variable as a reference to a variant, so one such level is followed
    // first.
    const VARIANT& value = given.vt == (VT_BYREF | VT_VARIANT) ? *given.pvarVal : given;
    // The mask takes off VT_BYREF, so a value and a reference to one share a case.
    switch (value.vt & VT_TYPEMASK)
    {
    case VT_EMPTY:
    case VT_NULL:
        return VariantCell{};
    case VT_BOOL:
        return VariantCell{Com::ValueAs<bool>(value)};
    case VT_DATE:
        return VariantCell{SerialFromDate(Com::ValueAs<Com::Date>(value).value, dates1904), kDateFormat};
    case VT_CY:
        return VariantCell{Com::ValueAs<double>(value), kCurrencyFormat};
    case VT_ERROR: {
        const SCODE code = (value.vt & VT_BYREF) ? *value.pscode : value.scode;
        // This code marks an optional argument that was left out, which is not an error value to
        // store.
        if (code == DISP_E_PARAMNOTFOUND)
            return std::nullopt;
        const auto cellError = static_cast<Office::CellError>(code & 0xFFFF);
        // The low 16 bits could be any number. Going to text and back yields the same error only
        // for one that the text functions know, so other codes are turned away.
        if (Office::ErrorFromText(Office::ErrorText(cellError)) != cellError)
            return std::nullopt;
        return VariantCell{cellError};
    }
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_DECIMAL: {
        const double number = Com::ValueAs<double>(value);
        // Infinity and NaN can't be held as a cell's number.
        if (!std::isfinite(number))
            return std::nullopt;
        return VariantCell{number};
    }
    default:
        return std::nullopt;
    }
}

} // namespace ExcelServer
