#include "office/workbook/column_fit.h"

#include "office/workbook/number_format.h"
#include "office/workbook/shared_strings.h"
#include "office/workbook/workbook.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <thread>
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
// Below this many rows for each, more threads cost more than they save; more than this many gain nothing.
constexpr size_t kRowsPerThread = 8192;
constexpr unsigned kMostThreads = 8;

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
    /// The longest line of each shared text measured in this style.
    std::unordered_map<uint32_t, double> textLengths;
};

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

/// Measures the cells of some rows: a thread's share of a sheet.
class RowsMeasure
{
public:
    using Rows = std::map<int32_t, Row>::const_iterator;

    RowsMeasure(const Workbook& workbook, const Worksheet& sheet, int32_t first, int32_t last)
        : m_workbook(workbook), m_sheet(sheet), m_first(first), m_last(last),
          m_columns(static_cast<size_t>(last - first + 1)),
          m_baseSize(workbook.Styles().Font(0).size > 0 ? workbook.Styles().Font(0).size : kDefaultFontSize)
    {
    }

    std::vector<ColumnMeasure> Measure(Rows begin, Rows end)
    {
        for (Rows row = begin; row != end; ++row)
        {
            const std::vector<Cell>& cells = row->second.cells;
            const auto start = std::lower_bound(cells.begin(), cells.end(), m_first,
                                                [](const Cell& cell, int32_t wanted) { return cell.column < wanted; });
            for (auto cell = start; cell != cells.end() && cell->column <= m_last; ++cell)
                MeasureCell({row->first, cell->column}, *cell);
        }
        return std::move(m_columns);
    }

private:
    void MeasureCell(CellAddress at, const Cell& cell)
    {
        if (cell.kind == CellKind::Blank)
            return;
        // A merged area's text is not one column's to fit.
        if (!m_sheet.Merges().empty())
            if (const CellRange area = m_sheet.MergeAreaOf(at); area.first != area.last)
                return;
        const StyleSheet& styles = m_workbook.Styles();
        auto [found, added] = m_measures.try_emplace(cell.style);
        StyleMeasure& measure = found->second;
        if (added)
        {
            const FontFormat& font = styles.Font(styles.Format(cell.style).font);
            measure.formatCode = styles.FormatCodeOf(cell.style);
            measure.scale = font.size / m_baseSize * (font.bold ? kBoldWidening : 1);
        }
        ColumnMeasure& column = m_columns[static_cast<size_t>(at.column - m_first)];
        double length = 0;
        if (cell.kind == CellKind::Text)
        {
            // A report repeats its texts down a column: each is measured once in each style it wears.
            auto [known, fresh] = measure.textLengths.try_emplace(cell.aux);
            if (fresh)
                known->second = LongestLine(
                    FormatValue(m_sheet.Strings().Text(cell.aux), measure.formatCode, m_workbook.Uses1904Dates()));
            length = known->second;
        }
        else
        {
            // Dates and other repeated figures often follow the same one down the column.
            CellValue value = ShownValue(m_sheet, cell);
            if (!column.figureKnown || column.figureStyle != cell.style || column.figure != value)
            {
                column.figureLength = LongestLine(FormatValue(value, measure.formatCode, m_workbook.Uses1904Dates()));
                column.figure = std::move(value);
                column.figureStyle = cell.style;
                column.figureKnown = true;
            }
            length = column.figureLength;
        }
        column.used = true;
        column.width = std::max(column.width, length * measure.scale + kPadding);
    }

    const Workbook& m_workbook;
    const Worksheet& m_sheet;
    int32_t m_first;
    int32_t m_last;
    std::vector<ColumnMeasure> m_columns;
    double m_baseSize;
    std::unordered_map<uint32_t, StyleMeasure> m_measures;
};

/// The rows cut into about equal shares, one for each thread that a sheet of this many rows is worth. The shares are
/// cut by row number, each found in the map, so that this thread, which the others then wait for, doesn't walk a
/// long sheet's rows to count them.
std::vector<RowsMeasure::Rows> Shares(const std::map<int32_t, Row>& rows)
{
    const RowsMeasure::Rows begin = rows.lower_bound(1);
    const RowsMeasure::Rows end = rows.upper_bound(kMaxRows);
    std::vector<RowsMeasure::Rows> bounds{begin};
    if (begin == end)
        return bounds;
    const size_t threads = std::clamp<size_t>(
        rows.size() / kRowsPerThread, 1, std::max(1u, std::min(kMostThreads, std::thread::hardware_concurrency())));
    const int64_t firstRow = begin->first;
    const int64_t span = std::prev(end)->first - firstRow + 1;
    for (size_t share = 1; share < threads; ++share)
    {
        const auto cut = rows.lower_bound(
            static_cast<int32_t>(firstRow + span * static_cast<int64_t>(share) / static_cast<int64_t>(threads)));
        if (cut != bounds.back())
            bounds.push_back(cut);
    }
    bounds.push_back(end);
    return bounds;
}

} // namespace

void FitColumns(Workbook& workbook, Worksheet& sheet, int32_t first, int32_t last)
{
    const std::optional<CellRange> bounds = sheet.Cells().Bounds();
    if (!bounds || bounds->last.column < first || bounds->first.column > last)
        return;
    first = std::max(first, bounds->first.column);
    last = std::min(last, bounds->last.column);
    // Each share of the rows is measured on a thread of its own, which only reads; the widest of each column wins.
    const Worksheet& measured = sheet;
    const std::vector<RowsMeasure::Rows> shares = Shares(measured.Cells().Rows());
    std::vector<std::future<std::vector<ColumnMeasure>>> parts;
    for (size_t share = 0; share + 1 < shares.size(); ++share)
        parts.push_back(std::async(std::launch::async, [&, share] {
            return RowsMeasure(workbook, measured, first, last).Measure(shares[share], shares[share + 1]);
        }));
    std::vector<ColumnMeasure> columns(static_cast<size_t>(last - first + 1));
    for (std::future<std::vector<ColumnMeasure>>& part : parts)
    {
        const std::vector<ColumnMeasure> measuredPart = part.get();
        for (size_t index = 0; index < columns.size(); ++index)
        {
            columns[index].used = columns[index].used || measuredPart[index].used;
            columns[index].width = std::max(columns[index].width, measuredPart[index].width);
        }
    }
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
