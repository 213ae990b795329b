#include "office/workbook/column_fit.h"

#include "office/workbook/number_format.h"
#include "office/workbook/shared_strings.h"
#include "office/workbook/workbook.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Office
{
namespace
{

constexpr double kDefaultFontSize = 11;
constexpr double kBoldWidening = 1.1;
constexpr double kPadding = 0.71; // the margin Excel leaves beside a column's text
constexpr double kWidestColumn = 255;

// Characters, not bytes; a line break starts a new line, and the longest line counts.
double LongestLine(std::string_view text)
{
    size_t longest = 0;
    size_t current = 0;
    for (const char c : text)
    {
        if (c == '\n')
        {
            longest = std::max(longest, current);
            current = 0;
        }
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++current;
    }
    return static_cast<double>(std::max(longest, current));
}

/// What a style shows a value with, worked out once for all the cells that wear it.
struct StyleMeasure
{
    std::string formatCode;
    double scale = 1;
    /// The longest line of each shared text in this style, as far as measured; kNotMeasured for the others.
    std::vector<int32_t> textLengths;
};

constexpr int32_t kNotMeasured = -1;

/// A column as measured so far: its widest cell, and the figure measured last.
struct ColumnMeasure
{
    bool used = false;
    double width = 0;
    bool figureKnown = false;
    uint32_t figureStyle = 0;
    CellValue figure;
    double figureLength = 0;
};

/// The value that a stored cell shows, as the sheet reads it.
CellValue ShownValue(const Worksheet& sheet, const Cell& cell)
{
    switch (cell.kind)
    {
    case CellKind::Number:
        return cell.number;
    case CellKind::Boolean:
        return cell.aux != 0;
    case CellKind::Error:
        return static_cast<CellError>(cell.aux);
    case CellKind::Formula:
        return sheet.FormulaOf(cell).cached;
    default:
        return {};
    }
}

} // namespace

void FitColumns(Workbook& workbook, Worksheet& sheet, int32_t first, int32_t last)
{
    const std::optional<CellRange> bounds = sheet.Cells().Bounds();
    if (!bounds || bounds->last.column < first || bounds->first.column > last)
        return;
    first = std::max(first, bounds->first.column);
    last = std::min(last, bounds->last.column);
    std::vector<ColumnMeasure> columns(static_cast<size_t>(last - first + 1));
    const StyleSheet& styles = workbook.Styles();
    const SharedStrings& strings = sheet.Strings();
    const double baseSize = styles.Font(0).size > 0 ? styles.Font(0).size : kDefaultFontSize;
    std::unordered_map<uint32_t, StyleMeasure> measures;
    sheet.Cells().ForEachIn({{1, first}, {kMaxRows, last}}, [&](CellAddress at, const Cell& cell) {
        if (cell.kind == CellKind::Blank)
            return;
        // A merged area's text is not one column's to fit.
        if (!sheet.Merges().empty())
            if (const CellRange area = sheet.MergeAreaOf(at); area.first != area.last)
                return;
        auto [found, added] = measures.try_emplace(cell.style);
        StyleMeasure& measure = found->second;
        if (added)
        {
            const FontFormat& font = styles.Font(styles.Format(cell.style).font);
            measure.formatCode = styles.FormatCodeOf(cell.style);
            measure.scale = font.size / baseSize * (font.bold ? kBoldWidening : 1);
        }
        ColumnMeasure& column = columns[static_cast<size_t>(at.column - first)];
        double length = 0;
        if (cell.kind == CellKind::Text)
        {
            // A report repeats its texts down a column: each is measured once in each style it wears.
            if (cell.aux >= measure.textLengths.size())
                measure.textLengths.resize(std::max<size_t>(strings.Count(), cell.aux + 1), kNotMeasured);
            int32_t& known = measure.textLengths[cell.aux];
            if (known == kNotMeasured)
                known = static_cast<int32_t>(
                    LongestLine(FormatValue(strings.Text(cell.aux), measure.formatCode, workbook.Uses1904Dates())));
            length = known;
        }
        else
        {
            // Dates and other repeated figures often follow the same one down the column.
            CellValue value = ShownValue(sheet, cell);
            if (!column.figureKnown || column.figureStyle != cell.style || column.figure != value)
            {
                column.figureLength = LongestLine(FormatValue(value, measure.formatCode, workbook.Uses1904Dates()));
                column.figure = std::move(value);
                column.figureStyle = cell.style;
                column.figureKnown = true;
            }
            length = column.figureLength;
        }
        column.used = true;
        column.width = std::max(column.width, length * measure.scale + kPadding);
    });
    bool changed = false;
    for (int32_t index = first; index <= last; ++index)
    {
        const ColumnMeasure& column = columns[static_cast<size_t>(index - first)];
        if (!column.used)
            continue;
        sheet.Columns().Update(index, index, [&](ColumnSpan& span) {
            span.width = std::min(column.width, kWidestColumn);
            span.customWidth = true;
            span.bestFit = true;
        });
        changed = true;
    }
    if (changed)
        sheet.MarkChanged();
}

} // namespace Office
