#include "office/workbook/column_fit.h"

#include "office/workbook/cell_text.h"
#include "office/workbook/workbook.h"

#include <algorithm>
#include <map>

namespace Office
{
namespace
{

constexpr double kDefaultFontSize = 11;
constexpr double kBoldWidening = 1.1;
constexpr double kPadding = 0.71; // the margin Excel leaves beside a column's text
constexpr double kWidestColumn = 255;

// Characters, not bytes; a line break starts a new line, and the longest line counts.
double LongestLine(const std::string& text)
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

} // namespace

void FitColumns(Workbook& workbook, Worksheet& sheet, int32_t first, int32_t last)
{
    std::map<int32_t, double> widths;
    const StyleSheet& styles = workbook.Styles();
    const double baseSize = styles.Font(0).size > 0 ? styles.Font(0).size : kDefaultFontSize;
    sheet.Cells().ForEachIn({{1, first}, {kMaxRows, last}}, [&](CellAddress at, const Cell& cell) {
        if (cell.kind == CellKind::Blank)
            return;
        // A merged area's text is not one column's to fit.
        if (!sheet.Merges().empty())
            if (const CellRange area = sheet.MergeAreaOf(at); area.first != area.last)
                return;
        const FontSpec& font = styles.Font(styles.Format(cell.style).font);
        const double scale = font.size / baseSize * (font.bold ? kBoldWidening : 1);
        const double needed = LongestLine(TextOf(workbook, sheet, at)) * scale + kPadding;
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
