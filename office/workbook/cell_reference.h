#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Office
{

/// Rows and columns count from 1, as the user sees them.
inline constexpr int32_t kMaxRows = 1'048'576;
inline constexpr int32_t kMaxColumns = 16'384;

struct CellAddress
{
    int32_t row = 1;
    int32_t column = 1;

    auto operator<=>(const CellAddress&) const = default; // NOLINT(modernize-use-nullptr): no pointer is compared
};

/// A rectangle of cells, corners included.
struct CellRange
{
    CellAddress first;
    CellAddress last;

    static CellRange Of(CellAddress cell) { return {cell, cell}; }
    bool Contains(CellAddress cell) const;
    int64_t CellCount() const;
    bool operator==(const CellRange&) const = default;
};

/// "A" is 1, "XFD" is 16384; 0 when the text is not column letters within the sheet.
int32_t ColumnFromLetters(std::string_view letters);
std::string ColumnLetters(int32_t column);

/// "B7", "$B$7" (the dollars are ignored here); nothing when the text is not one cell of a sheet.
std::optional<CellAddress> ParseCellAddress(std::string_view text);
/// "B7:C9", "B7", "B:B", "7:7"; nothing when it is not one.
std::optional<CellRange> ParseCellRange(std::string_view text);
std::string CellName(CellAddress cell);
/// "B7:C9", or "B7" for one cell.
std::string RangeName(const CellRange& range);

} // namespace Office
