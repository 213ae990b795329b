/*
 * Turns 1-based column and row numbers into A1 references, and quotes sheet names for formulas.
 */
#include "src/reportdraw/lhexcel/cell_address.h"

namespace ReportDraw
{

namespace
{

constexpr int32_t kLetters = 26;

} // namespace

std::string ColumnLetters(int32_t column)
{
    // Letters have no zero digit, hence the minus 1 in both steps: 28 gives B, then 27 / 26 leaves
    // 1 for A, making AB. Zero or less gives an empty text.
    std::string letters;
    for (int32_t rest = column; rest > 0; rest = (rest - 1) / kLetters)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % kLetters));
    return letters;
}

std::string CellText(int32_t column, int32_t row)
{
    return ColumnLetters(column) + std::to_string(row);
}

std::string RangeText(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow)
{
    return CellText(firstColumn, firstRow) + ":" + CellText(lastColumn, lastRow);
}

std::string QuotedSheetName(const std::string& name)
{
    std::string quoted = "'";
    for (const char c : name)
    {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

} // namespace ReportDraw
