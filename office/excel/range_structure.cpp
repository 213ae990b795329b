/*
 * Changes the rows and columns under a range: inserts, deletes, hides, sizes, fits, filters and
 * outlines them. The methods work on the range's areas, and many first ask whether an area spans
 * whole rows or whole columns, as that decides which of the two is changed. Columns are kept as
 * spans and rows as a sparse map, so a column or row without an entry has the sheet's defaults.
 * Getters feed each item to Common, which answers with the shared value or VT_NULL. Changing
 * methods call CheckWritable before anything else and tell the workbook at the end that it
 * changed.
 */
#include "office/excel/calculation.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/server_settings.h"
#include "office/excel/workbook.h"
#include "office/workbook/column_fit.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/sheet_settings.h"
#include "office/workbook/sheet_structure.h"

#include <cmath>
#include <map>
#include <optional>

namespace ExcelServer
{

namespace
{

/// Column widths count characters of the default font's widest digit, 7 pixels, plus 5 pixels of padding that the
/// file's widths include.
constexpr double kDigitPixels = 7;
constexpr double kPaddingPixels = 5;
// Stored widths are cut down to whole 256ths of a character.
constexpr double kWidthSteps = 256;
/// Points in a pixel of a screen of 96 pixels to the inch.
constexpr double kPointsPerPixel = 0.75;
// The largest width in characters that SetColumnWidth takes; the limit itself is allowed.
constexpr double kMostWidth = 255;
constexpr double kMostHeight = 409;
/// Setting the height of more rows than this changes only the rows that exist, as the others keep the default.
constexpr int32_t kMostRowsToMake = 65'536;

// Turns a width in characters into the padded width the file keeps. For 10 characters: (70 + 5) /
// 7 is 10.714, which cut down to 256ths is 2742 / 256 = 10.7109375.
double StoredWidth(double characters)
{
    return std::trunc((characters * kDigitPixels + kPaddingPixels) / kDigitPixels * kWidthSteps) / kWidthSteps;
}

double CharacterWidth(double stored)
{
    constexpr double kHundredths = 100;
    return std::round((stored * kDigitPixels - kPaddingPixels) / kDigitPixels * kHundredths) / kHundredths;
}

_variant_t Null()
{
    _variant_t null;
    null.vt = VT_NULL;
    return null;
}

bool WholeRows(const Office::CellRange& area)
{
    return area.first.column == 1 && area.last.column == Office::kMaxColumns;
}

// The last row comes from the settings, not from a constant as the last column does, so the same
// area may count as whole columns under one setting and not under another.
bool WholeColumns(const Office::CellRange& area)
{
    return area.first.row == 1 && area.last.row == Settings().sheetRows;
}

/// The same value for every item, or VT_NULL.
class Common
{
public:
    // Comparing with the latest value is enough: the first difference sets m_mixed, and nothing
    // resets it.
    void Offer(double value)
    {
        if (m_value && *m_value != value)
            m_mixed = true;
        m_value = value;
    }
    // VT_NULL also stands for no value offered at all, as for a range without areas.
    _variant_t Result() const { return m_mixed || !m_value ? Null() : _variant_t(*m_value); }

private:
    std::optional<double> m_value;
    bool m_mixed = false;
};

} // namespace

_variant_t Range::Insert(const VARIANT&, const VARIANT&)
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    // The index is used unchecked, so the sheet must belong to this workbook's model.
    const size_t index = *model.IndexOf(sheet);
    for (const Office::CellRange& area : m_areas)
    {
        // Rows are asked about first, so an area covering the entire sheet is treated as rows.
        if (WholeRows(area))
        {
            const int32_t count = area.last.row - area.first.row + 1;
            // Cells that the new rows would push off the sheet would be lost.
            const std::optional<Office::CellRange> bounds = sheet.Cells().Bounds();
            // With 100 rows on the sheet and 3 to insert, the last used row may be 97 at most. The
            // place of insertion needs no check: an area within the sheet starts at row 98 or
            // above, so a used row beyond 97 would always be among those moved.
            if (bounds && bounds->last.row > Settings().sheetRows - count)
                Refuse("To prevent possible loss of data, cells can't be shifted off the sheet.");
            Office::ChangeStructure(model, index, Office::StructureChange::InsertRows, area.first.row, count);
        }
        else if (WholeColumns(area))
        {
            const int32_t count = area.last.column - area.first.column + 1;
            const std::optional<Office::CellRange> bounds = sheet.Cells().Bounds();
            if (bounds && bounds->last.column > Office::kMaxColumns - count)
                Refuse("To prevent possible loss of data, cells can't be shifted off the sheet.");
            Office::ChangeStructure(model, index, Office::StructureChange::InsertColumns, area.first.column, count);
        }
        else
            Refuse("Insert method of Range class failed: only whole rows and columns are inserted");
    }
    m_workbook->Changed();
    return _variant_t(true);
}

_variant_t Range::Delete(const VARIANT&)
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    const size_t index = *model.IndexOf(sheet);
    // From the last area back, so that each deletion leaves the places of the ones before it alone.
    for (auto area = m_areas.rbegin(); area != m_areas.rend(); ++area)
    {
        // As in Insert, an area covering the entire sheet counts as rows.
        if (WholeRows(*area))
            Office::ChangeStructure(model, index, Office::StructureChange::DeleteRows, area->first.row,
                                    area->last.row - area->first.row + 1);
        else if (WholeColumns(*area))
            Office::ChangeStructure(model, index, Office::StructureChange::DeleteColumns, area->first.column,
                                    area->last.column - area->first.column + 1);
        else
            Refuse("Delete method of Range class failed: only whole rows and columns are deleted");
    }
    m_workbook->Changed();
    return _variant_t(true);
}

// Reads the flag column by column for whole columns or a range of columns, and row by row for any
// other area. Common compares numbers, so the flags go in as 1 and 0 and become a boolean again at
// the end.
_variant_t Range::Hidden()
{
    Office::Worksheet& sheet = Sheet();
    Common common;
    for (const Office::CellRange& area : m_areas)
        if (WholeColumns(area) || m_span == RangeSpan::Columns)
            for (int32_t column = area.first.column; column <= area.last.column; ++column)
            {
                // A column without a span was never given a format of its own and counts as
                // visible; the same goes for rows without an entry.
                const Office::ColumnSpan* span = sheet.Columns().Find(column);
                common.Offer(span && span->hidden ? 1 : 0);
            }
        else
            for (int32_t row = area.first.row; row <= area.last.row; ++row)
            {
                const Office::Row* stored = sheet.Cells().FindRow(row);
                common.Offer(stored && stored->format.hidden ? 1 : 0);
            }
    const _variant_t result = common.Result();
    // VT_NULL has to be passed on before the conversion, as it has no number to compare with 0.
    return result.vt == VT_NULL ? result : _variant_t(static_cast<double>(result) != 0);
}

void Range::SetHidden(bool hidden)
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    // Columns are asked about first here, unlike in Insert and Delete, so an area covering the
    // entire sheet hides its columns.
    for (const Office::CellRange& area : m_areas)
        if (WholeColumns(area))
            sheet.Columns().Update(area.first.column, area.last.column,
                                   [&](Office::ColumnSpan& span) { span.hidden = hidden; });
        else if (WholeRows(area))
            for (int32_t row = area.first.row; row <= area.last.row; ++row)
                sheet.Cells().ObtainRow(row).format.hidden = hidden;
        else
            Refuse("Unable to set the Hidden property of the Range class");
    sheet.MarkChanged();
    m_workbook->Changed();
}

_variant_t Range::ColumnWidth()
{
    Office::Worksheet& sheet = Sheet();
    // The default width is already in characters, so it is offered as it is, while a span's width
    // includes padding and goes through CharacterWidth.
    const double standard = sheet.DefaultColumnWidth();
    Common common;
    for (const Office::CellRange& area : m_areas)
        for (int32_t column = area.first.column; column <= area.last.column; ++column)
        {
            const Office::ColumnSpan* span = sheet.Columns().Find(column);
            // A hidden column reads as 0 even when its span still holds a width.
            if (span && span->hidden)
                common.Offer(0);
            else if (span && span->width > 0)
                common.Offer(CharacterWidth(span->width));
            else
                common.Offer(standard);
        }
    return common.Result();
}

double Range::Width()
{
    Office::Worksheet& sheet = Sheet();
    if (m_areas.empty())
        return 0;
    // Brought to the padded scale of the spans' widths, so that both can be multiplied by the same
    // pixels per digit below.
    const double standard = StoredWidth(sheet.DefaultColumnWidth());
    const Office::CellRange& area = m_areas.front();
    double pixels = 0;
    for (int32_t column = area.first.column; column <= area.last.column; ++column)
    {
        const Office::ColumnSpan* span = sheet.Columns().Find(column);
        if (span && span->hidden)
            continue;
        // Rounded for each column and not for the sum, as a column takes up whole pixels on the
        // screen.
        pixels += std::round((span && span->width > 0 ? span->width : standard) * kDigitPixels);
    }
    return pixels * kPointsPerPixel;
}

void Range::SetColumnWidth(double width)
{
    CheckWritable();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(width >= 0 && width <= kMostWidth))
        Refuse("Unable to set the ColumnWidth property of the Range class");
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
        sheet.Columns().Update(area.first.column, area.last.column, [&](Office::ColumnSpan& span) {
            // A width of 0 hides the column and leaves the width in its span alone, so the old
            // width is still there when the column is shown again.
            if (width == 0)
                span.hidden = true;
            else
            {
                span.width = StoredWidth(width);
                span.customWidth = true;
            }
        });
    sheet.MarkChanged();
    m_workbook->Changed();
}

// Visits only the rows that exist, which keeps a range of whole columns cheap, and lets a single
// offer of the default height stand for all the others.
_variant_t Range::RowHeight()
{
    Office::Worksheet& sheet = Sheet();
    const double standard = sheet.DefaultRowHeight();
    Common common;
    for (const Office::CellRange& area : m_areas)
    {
        const auto& rows = sheet.Cells().Rows();
        int32_t stored = 0;
        for (auto it = rows.lower_bound(area.first.row); it != rows.end() && it->first <= area.last.row; ++it)
        {
            ++stored;
            const Office::RowFormat& format = it->second.format;
            // A height counts only when it was set on purpose; a row with a height but without
            // customHeight reads as the default.
            common.Offer(format.hidden ? 0 : format.customHeight && format.height > 0 ? format.height : standard);
        }
        // Fewer entries than rows means that some rows have the default height. With 3 entries in
        // rows 1 to 10, the default is offered once for the other 7, and the result is mixed if a
        // stored height differs.
        if (stored < area.last.row - area.first.row + 1)
            common.Offer(standard);
    }
    return common.Result();
}

void Range::SetRowHeight(double height)
{
    CheckWritable();
    if (!(height >= 0 && height <= kMostHeight))
        Refuse("Unable to set the RowHeight property of the Range class");
    Office::Worksheet& sheet = Sheet();
    // A height of 0 hides the row and keeps its earlier height; a positive one shows the row again
    // and marks the height as set on purpose.
    const auto apply = [&](Office::RowFormat& format) {
        format.hidden = height == 0;
        if (height > 0)
        {
            format.height = height;
            format.customHeight = true;
        }
    };
    for (const Office::CellRange& area : m_areas)
    {
        // The difference is one less than the number of rows, so rows 1 to 65,536 are still all
        // made, and one more row switches to changing only those that exist.
        if (area.last.row - area.first.row >= kMostRowsToMake)
        {
            auto& rows = sheet.Cells().Rows();
            for (auto it = rows.lower_bound(area.first.row); it != rows.end() && it->first <= area.last.row; ++it)
                apply(it->second.format);
            continue;
        }
        for (int32_t row = area.first.row; row <= area.last.row; ++row)
            apply(sheet.Cells().ObtainRow(row).format);
    }
    sheet.MarkChanged();
    m_workbook->Changed();
}

void Range::SetUseStandardWidth(bool standard)
{
    CheckWritable();
    // False asks for nothing: a width of one's own comes only from SetColumnWidth.
    if (!standard)
        return;
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
        sheet.Columns().Update(area.first.column, area.last.column, [](Office::ColumnSpan& span) {
            // Width 0 is what ColumnWidth and Width take as a sign to use the sheet's default.
            span.width = 0;
            span.customWidth = false;
        });
    sheet.MarkChanged();
    m_workbook->Changed();
}

void Range::SetUseStandardHeight(bool standard)
{
    CheckWritable();
    if (!standard)
        return;
    Office::Worksheet& sheet = Sheet();
    auto& rows = sheet.Cells().Rows();
    // Rows without an entry already have the default height, so none are made here.
    for (const Office::CellRange& area : m_areas)
        for (auto it = rows.lower_bound(area.first.row); it != rows.end() && it->first <= area.last.row; ++it)
        {
            it->second.format.height = 0;
            it->second.format.customHeight = false;
        }
    sheet.MarkChanged();
    m_workbook->Changed();
}

void Range::AutoFit()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
    {
        // An area covering the entire sheet passes both tests; excluding whole columns here sends
        // it to the column fitting below.
        if (WholeRows(area) && !WholeColumns(area))
        {
            // Rows fit their text when they keep no height of their own.
            auto& rows = sheet.Cells().Rows();
            // The old height may stay in the format, as RowHeight ignores it once customHeight is
            // off.
            for (auto it = rows.lower_bound(area.first.row); it != rows.end() && it->first <= area.last.row; ++it)
                it->second.format.customHeight = false;
            sheet.MarkChanged();
        }
        else if (WholeColumns(area) || m_span == RangeSpan::Columns)
        {
            // The fitting measures the results stored with the formulas, which are otherwise worked out only when
            // the workbook is saved: a total just written would measure as empty.
            m_workbook->Results().StoreResultsIn(*m_workbook->Model().IndexOf(sheet), area.first.column,
                                                 area.last.column);
            Office::FitColumns(m_workbook->Model(), sheet, area.first.column, area.last.column);
        }
        else
            Refuse("AutoFit method of Range class failed: fit whole rows or columns");
    }
    m_workbook->Changed();
}

// Without a field this is a switch: it takes off the filter the sheet has, or puts one on. With a
// field it only changes that field's arrow, in FilterField.
_variant_t Range::AutoFilter(const VARIANT& field, const VARIANT& criteria, const VARIANT&, const VARIANT& criteria2,
                             const VARIANT& visibleDropDown)
{
    CheckWritable();
    if (!IsMissing(field))
        return FilterField(field, criteria, criteria2, visibleDropDown);
    Office::Worksheet& sheet = Sheet();
    if (Office::AutoFilterOf(sheet))
        Office::SetAutoFilter(m_workbook->Model(), sheet, std::nullopt);
    else
    {
        // A filter covers the cells in use below and beside a single cell, as the user's click on one does.
        Office::CellRange range = First();
        // On a sheet with no cells in use there are no bounds, and the filter covers just the
        // given cell.
        if (range.first == range.last)
            range = sheet.Cells().Bounds().value_or(range);
        Office::SetAutoFilter(m_workbook->Model(), sheet, range);
    }
    m_workbook->Changed();
    return _variant_t(true);
}

_variant_t Range::FilterField(const VARIANT& field, const VARIANT& criteria, const VARIANT& criteria2,
                              const VARIANT& visibleDropDown)
{
    // A condition counts as absent both when it is left out and when it converts to an empty text.
    const auto isEmpty = [](const VARIANT& value) {
        return IsMissing(value) || Com::ValueAs<std::string>(value).empty();
    };
    // A field's arrow is shown or hidden; the rows it shows stay all of them.
    if (!isEmpty(criteria) || !isEmpty(criteria2))
        Refuse("Filtering by a condition is not offered; a filter is put on or taken off");
    Office::Worksheet& sheet = Sheet();
    // Unlike the switch in AutoFilter, this puts the filter on the first area as given, without
    // widening a single cell.
    if (!Office::AutoFilterOf(sheet))
        Office::SetAutoFilter(m_workbook->Model(), sheet, First());
    const bool visible = IsMissing(visibleDropDown) || Com::ValueAs<bool>(visibleDropDown);
    // Callers count fields from 1 and SetFilterArrow from 0, so field 1 is passed as 0.
    if (!Office::SetFilterArrow(sheet, Com::ValueAs<int32_t>(field) - 1, visible))
        Refuse("AutoFilter method of Range class failed: the filter has no such field");
    m_workbook->Changed();
    return _variant_t(true);
}

void Range::AutoOutline()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    // Each sum over a block of rows above its own row makes that block a group under it; sums of sums nest.
    std::map<int32_t, int32_t> spans; // first detail row -> last detail row
    for (const Office::CellRange& area : m_areas)
        sheet.Cells().ForEachIn(area, [&](Office::CellAddress cell, Office::Cell& stored) {
            if (stored.kind != Office::CellKind::Formula)
                return;
            const Office::Formula::Formula* formula = sheet.ParsedFormulaOf(stored);
            if (!formula)
                return;
            // Any reference within the formula's own sheet counts, whatever function it stands in;
            // references to other sheets and deleted ones are passed over.
            for (const Office::Formula::Token& token : formula->Tokens())
                if (token.kind == Office::Formula::TokenKind::Reference && token.sheet == Office::Formula::kNoSheet &&
                    !token.reference.Has(Office::Formula::Reference::kDeleted))
                {
                    const Office::Formula::Area& target = token.reference.area;
                    // Only blocks of two or more rows that end above the formula qualify. A
                    // reference to rows 2 to 9 in row 10 sets spans[2] to 9. A new entry starts as
                    // 0, so the maximum works at once, and of several blocks with the same first
                    // row the longest is kept.
                    if (target.lastRow < cell.row && target.lastRow > target.firstRow)
                        spans[target.firstRow] = std::max(spans[target.firstRow], target.lastRow);
                }
        });
    if (spans.empty())
        Refuse("AutoOutline method of Range class failed: no sums to outline");
    int32_t deepest = 0;
    // Each span raises its rows by one level, which is how groups nest: with spans 2 to 9 and 6 to
    // 8, row 7 ends at level 2 and row 3 at level 1, if both started at 0. Levels stop at 7.
    for (const auto& [first, last] : spans)
        for (int32_t row = first; row <= last; ++row)
        {
            Office::RowFormat& format = sheet.Cells().ObtainRow(row).format;
            constexpr uint8_t kDeepestOutline = 7;
            format.outlineLevel = static_cast<uint8_t>(std::min<int>(format.outlineLevel + 1, kDeepestOutline));
            deepest = std::max<int32_t>(deepest, format.outlineLevel);
        }
    Office::SetSetting(sheet, "sheetFormatPr", "outlineLevelRow", std::to_string(deepest));
    sheet.MarkChanged();
    m_workbook->Changed();
}

void Range::ClearOutline()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
    {
        auto& rows = sheet.Cells().Rows();
        // Rows without an entry have no outline level, so only the existing ones are visited,
        // while the columns of the area are updated as a whole.
        for (auto it = rows.lower_bound(area.first.row); it != rows.end() && it->first <= area.last.row; ++it)
        {
            it->second.format.outlineLevel = 0;
            it->second.format.collapsed = false;
        }
        sheet.Columns().Update(area.first.column, area.last.column, [](Office::ColumnSpan& span) {
            span.outlineLevel = 0;
            span.collapsed = false;
        });
    }
    Office::SetSetting(sheet, "sheetFormatPr", "outlineLevelRow", "");
    sheet.MarkChanged();
    m_workbook->Changed();
}

} // namespace ExcelServer
