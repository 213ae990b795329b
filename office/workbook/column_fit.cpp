#include "office/workbook/column_fit.h"

#include "office/workbook/number_format.h"
#include "office/workbook/shared_strings.h"
#include "office/workbook/workbook.h"

#include <algorithm>
#include <map>
#include <unordered_map>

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
};

/// The figure measured last in a column.
struct LastFigure
{
    bool known = false;
    uint32_t style = 0;
    CellValue value;
    double length = 0;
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
    std::map<int32_t, double> widths;
    const StyleSheet& styles = workbook.Styles();
    const SharedStrings& strings = sheet.Strings();
    const double baseSize = styles.Font(0).size > 0 ? styles.Font(0).size : kDefaultFontSize;
    std::unordered_map<uint32_t, StyleMeasure> measures;
    // A report repeats its texts down a column: each text is measured once in each style it wears.
    std::unordered_map<uint64_t, double> textLengths;
    std::unordered_map<int32_t, LastFigure> lastFigures;
    sheet.Cells().ForEachIn({{1, first}, {kMaxRows, last}}, [&](CellAddress at, const Cell& cell) {
        if (cell.kind == CellKind::Blank)
            return;
        // A merged area's text is not one column's to fit.
        if (!sheet.Merges().empty())
            if (const CellRange area = sheet.MergeAreaOf(at); area.first != area.last)
                return;
        auto [measure, added] = measures.try_emplace(cell.style);
        if (added)
        {
            const FontSpec& font = styles.Font(styles.Format(cell.style).font);
            measure->second.formatCode = styles.FormatCodeOf(cell.style);
            measure->second.scale = font.size / baseSize * (font.bold ? kBoldWidening : 1);
        }
        double length = 0;
        if (cell.kind == CellKind::Text)
        {
            auto [known, fresh] = textLengths.try_emplace(static_cast<uint64_t>(cell.style) << 32 | cell.aux);
            if (fresh)
                known->second = LongestLine(
                    FormatValue(strings.Text(cell.aux), measure->second.formatCode, workbook.Uses1904Dates()));
            length = known->second;
        }
        else
        {
            // Dates and other repeated figures often follow the same one down the column.
            const CellValue value = ShownValue(sheet, cell);
            LastFigure& before = lastFigures[at.column];
            if (!before.known || before.style != cell.style || before.value != value)
                before = {true, cell.style, value,
                          LongestLine(FormatValue(value, measure->second.formatCode, workbook.Uses1904Dates()))};
            length = before.length;
        }
        const double needed = length * measure->second.scale + kPadding;
        double& width = widths[at.column];
        width = std::max(width, needed);
    });
    for (const auto& [column, needed] : widths)
        sheet.Columns().Update(column, column, [&, width = needed](ColumnSpan& span) {
            span.width = std::min(width, kWidestColumn);
            span.customWidth = true;
            span.bestFit = true;
        });
    if (!widths.empty())
        sheet.MarkChanged();
}

} // namespace Office
