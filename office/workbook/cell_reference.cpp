/*
 * Converts between cell names and one-based row and column numbers, for single cells and for
 * ranges. Parsing splits a name into letters and digits and checks each part against the sheet's
 * limits; inside, 0 stands for a part that failed, and the public parsers turn it into an empty
 * optional.
 */
#include "office/workbook/cell_reference.h"

#include <algorithm>

namespace Office
{
namespace
{

constexpr int32_t kLettersInAlphabet = 26;
constexpr size_t kMaxColumnLetters = 3;

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Expects a letter, as IsLetter accepts it: 'A' and 'a' give 1, 'Z' and 'z' give 26.
int32_t LetterValue(char c)
{
    return (c >= 'a' ? c - 'a' : c - 'A') + 1;
}

// Reads a run of digits as a row number; 0 when it is none or out of the sheet.
int32_t RowFromDigits(std::string_view digits)
{
    // Seven digits are enough for the last row, and the limit keeps the sum below at 9,999,999 or
    // less, so it cannot overflow.
    if (digits.empty() || digits.size() > 7 || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return 0;
    int32_t row = 0;
    for (const char c : digits)
        row = row * 10 + (c - '0');
    return row >= 1 && row <= kMaxRows ? row : 0;
}

std::string_view WithoutDollar(std::string_view text)
{
    return text.starts_with('$') ? text.substr(1) : text;
}

} // namespace

bool CellRange::Contains(CellAddress cell) const
{
    return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column && cell.column <= last.column;
}

int64_t CellRange::CellCount() const
{
    // The row count is widened before multiplying: a whole sheet has 17,179,869,184 cells, too
    // many for 32 bits.
    return int64_t{last.row - first.row + 1} * (last.column - first.column + 1);
}

int32_t ColumnFromLetters(std::string_view letters)
{
    if (letters.empty() || letters.size() > kMaxColumnLetters || !std::all_of(letters.begin(), letters.end(), IsLetter))
        return 0;
    int32_t column = 0;
    // There is no zero digit. "XFD" runs 24, then 24 * 26 + 6 = 630, then 630 * 26 + 4 = 16,384,
    // the last column; "XFE" is one too many and gives 0.
    for (const char c : letters)
        column = column * kLettersInAlphabet + LetterValue(c);
    return column <= kMaxColumns ? column : 0;
}

std::string ColumnLetters(int32_t column)
{
    std::string letters;
    while (column > 0)
    {
        // Taking 1 off first lets Z stand for 26: column 28 gives 27 % 26 = 1, "B", then 27 / 26 =
        // 1, "A", so "AB". Zero or less gives an empty text.
        const int32_t digit = (column - 1) % kLettersInAlphabet;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / kLettersInAlphabet;
    }
    return letters;
}

std::optional<CellAddress> ParseCellAddress(std::string_view text)
{
    text = WithoutDollar(text);
    size_t split = 0;
    while (split < text.size() && IsLetter(text[split]))
        ++split;
    const int32_t column = ColumnFromLetters(text.substr(0, split));
    const int32_t row = RowFromDigits(WithoutDollar(text.substr(split)));
    if (column == 0 || row == 0)
        return std::nullopt;
    return CellAddress{row, column};
}

std::optional<CellRange> ParseCellRange(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
    {
        const std::optional<CellAddress> cell = ParseCellAddress(text);
        return cell ? std::optional<CellRange>(CellRange::Of(*cell)) : std::nullopt;
    }
    const std::string_view left = WithoutDollar(text.substr(0, colon));
    const std::string_view right = WithoutDollar(text.substr(colon + 1));
    const std::optional<CellAddress> first = ParseCellAddress(left);
    const std::optional<CellAddress> last = ParseCellAddress(right);
    // The corners may come in any order: "C9:B7" becomes B7:C9.
    if (first && last)
        return CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                         {std::max(first->row, last->row), std::max(first->column, last->column)}};
    // Without two cells, both sides must be columns or both rows; "B:D" covers every row, while
    // "B:7" falls through to nothing.
    if (const int32_t a = ColumnFromLetters(left), b = ColumnFromLetters(right); a && b)
        return CellRange{{1, std::min(a, b)}, {kMaxRows, std::max(a, b)}};
    if (const int32_t a = RowFromDigits(left), b = RowFromDigits(right); a && b)
        return CellRange{{std::min(a, b), 1}, {std::max(a, b), kMaxColumns}};
    return std::nullopt;
}

std::string CellName(CellAddress cell)
{
    return ColumnLetters(cell.column) + std::to_string(cell.row);
}

std::string RangeName(const CellRange& range)
{
    if (range.first == range.last)
        return CellName(range.first);
    return CellName(range.first) + ":" + CellName(range.last);
}

} // namespace Office
