#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Office::Formula
{

/// The size of a worksheet.
inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

/// A cell position, 1-based.
struct Cell
{
    int32_t row = 1;
    int32_t column = 1;
    bool operator==(const Cell&) const = default;
};

/// A rectangle of cells, 1-based and inclusive.
struct Area
{
    int32_t firstRow = 1;
    int32_t firstColumn = 1;
    int32_t lastRow = 1;
    int32_t lastColumn = 1;
    bool operator==(const Area&) const = default;
};

/// "A" for 1, "XFD" for 16384.
std::string ColumnLetters(int32_t column);
void AppendColumnLetters(std::string& text, int32_t column);

/// The column of letters in either case, or nothing when they name no column of a sheet.
std::optional<int32_t> ColumnFromLetters(std::string_view letters);

/// Reads "B3", "$B$3", "B3:C9" or "$D:$D" / "12:12" (the last two as whole columns and rows). Dollars are allowed
/// and ignored. Nothing when the text is anything else.
std::optional<Area> ParseArea(std::string_view text);

/// "B3", or "B3:C9" for more than one cell.
std::string AreaText(const Area& area);

/// Sheet names compare without regard to case, as Excel compares them.
bool SameSheetName(std::string_view a, std::string_view b);

/// A sheet name as it stands before "!" in a formula: quoted when it isn't a plain identifier or when it could be
/// read as a reference or a value.
std::string SheetQualifier(std::string_view sheet);
void AppendSheetQualifier(std::string& text, std::string_view sheet);

} // namespace Office::Formula
