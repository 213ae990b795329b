/*
 * Keeps one sheet's cells, formulas, styles and remaining XML elements, and answers what each
 * place holds or shows. The kind of a cell decides what its aux means: a string index, a truth
 * value, an error code or a slot in m_formulas. Code that overwrites or drops a cell therefore
 * calls Release first or on the removed copy, so that a formula's slot can be used again. A style
 * comes from the cell, else from its row, else from its column; StyleAt reads that order and
 * ChangeStyle has to respect it. Edits of contents, styles and elements set m_changed, which tells
 * the writer to write the sheet again.
 */
#include "office/workbook/worksheet.h"

#include "office/workbook/shared_strings.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <pugixml.hpp>

namespace Office
{
namespace
{

// Used where the sheet's sheetFormatPr element is missing or doesn't give the size.
constexpr double kDefaultRowHeight = 15;
constexpr double kDefaultColumnWidth = 8.43;
// Formatting more whole rows than this formats the columns instead, as the rows would not fit in a file.
constexpr int64_t kMostRowFormats = 65'536;

// The order in which the children of a worksheet element must appear. SheetElementRank takes its
// ranks from the positions here, so moving an entry changes where new elements go.
constexpr std::array<std::string_view, 39> kElementOrder{"sheetPr",
                                                         "dimension",
                                                         "sheetViews",
                                                         "sheetFormatPr",
                                                         "cols",
                                                         "sheetData",
                                                         "sheetCalcPr",
                                                         "sheetProtection",
                                                         "protectedRanges",
                                                         "scenarios",
                                                         "autoFilter",
                                                         "sortState",
                                                         "dataConsolidate",
                                                         "customSheetViews",
                                                         "mergeCells",
                                                         "phoneticPr",
                                                         "conditionalFormatting",
                                                         "dataValidations",
                                                         "hyperlinks",
                                                         "printOptions",
                                                         "pageMargins",
                                                         "pageSetup",
                                                         "headerFooter",
                                                         "rowBreaks",
                                                         "colBreaks",
                                                         "customProperties",
                                                         "cellWatches",
                                                         "ignoredErrors",
                                                         "smartTags",
                                                         "drawing",
                                                         "legacyDrawing",
                                                         "legacyDrawingHF",
                                                         "drawingHF",
                                                         "picture",
                                                         "oleObjects",
                                                         "controls",
                                                         "webPublishItems",
                                                         "tableParts",
                                                         "extLst"};

/// A change of styles that is worked out once for each run of cells of one style: neighbouring cells mostly wear
/// the same, and a change gives every cell of a style the same new one.
class LastChange
{
public:
    explicit LastChange(const std::function<uint32_t(uint32_t)>& change) : m_change(change) {}

    uint32_t operator()(uint32_t style)
    {
        // m_known lets the first call through even for style 0, which m_style already equals
        // before anything was worked out.
        if (!m_known || style != m_style)
        {
            m_changed = m_change(style);
            m_style = style;
            m_known = true;
        }
        return m_changed;
    }

private:
    // Only a reference is held, so the function must outlive this object.
    const std::function<uint32_t(uint32_t)>& m_change;
    bool m_known = false;
    uint32_t m_style = 0;
    uint32_t m_changed = 0;
};

} // namespace

// Ranks count from 1, so sheetPr is 1 and sheetData is 6; 0 means the name isn't in the list.
int SheetElementRank(std::string_view name)
{
    const auto found = std::find(kElementOrder.begin(), kElementOrder.end(), name);
    return found == kElementOrder.end() ? 0 : static_cast<int>(found - kElementOrder.begin()) + 1;
}

Worksheet::Worksheet(SheetKind kind, std::string name, uint32_t id, SharedStrings& strings)
    : m_id(id), m_kind(kind), m_name(std::move(name)), m_strings(strings)
{
}

// A missing cell and a blank one both give the empty value. A formula gives its cached result,
// which is empty if none is stored; nothing is calculated here.
CellValue Worksheet::Value(CellAddress address) const
{
    const Cell* cell = m_cells.Find(address);
    if (!cell)
        return {};
    switch (cell->kind)
    {
    case CellKind::Number:
        return cell->number;
    case CellKind::Text:
        return m_strings.Text(cell->aux);
    case CellKind::Boolean:
        return cell->aux != 0;
    case CellKind::Error:
        return static_cast<CellError>(cell->aux);
    case CellKind::Formula:
        return m_formulas[cell->aux].cached;
    default:
        return {};
    }
}

// Null unless the cell exists and holds a formula. The pointer leads into m_formulas, where
// releasing the cell empties the entry.
const CellFormula* Worksheet::FormulaAt(CellAddress address) const
{
    const Cell* cell = m_cells.Find(address);
    return cell && cell->kind == CellKind::Formula ? &m_formulas[cell->aux] : nullptr;
}

// Replaces the contents but leaves the style and the extra attributes. An empty value matches none
// of the branches and leaves the cell blank.
void Worksheet::SetCellValue(Cell& cell, const CellValue& value)
{
    // Has to come before aux is reset, since aux is the only link to the formula's slot.
    Release(cell);
    cell.kind = CellKind::Blank;
    cell.aux = 0;
    cell.number = 0;
    if (const auto* number = std::get_if<double>(&value))
    {
        cell.kind = CellKind::Number;
        cell.number = *number;
    }
    else if (const auto* text = std::get_if<std::string>(&value))
    {
        cell.kind = CellKind::Text;
        cell.aux = m_strings.Intern(*text);
    }
    else if (const auto* truth = std::get_if<bool>(&value))
    {
        cell.kind = CellKind::Boolean;
        cell.aux = *truth ? 1 : 0;
    }
    else if (const auto* error = std::get_if<CellError>(&value))
    {
        cell.kind = CellKind::Error;
        cell.aux = static_cast<uint32_t>(*error);
    }
}

// A stored cell hides the style of its row and column. In a column of style 7, a new cell left at
// style 0 would lose the format that the place showed before.
Cell& Worksheet::CellToWrite(CellAddress address)
{
    // A cell made for a value takes the style that its place shows; one that exists keeps its own.
    if (Cell* cell = m_cells.Find(address))
        return *cell;
    return m_cells.Obtain(address, StyleAt(address));
}

void Worksheet::SetValue(CellAddress address, const CellValue& value)
{
    m_changed = true;
    // An empty value goes through ClearContents, so a place without a cell doesn't get one just to
    // hold nothing.
    if (std::holds_alternative<std::monostate>(value))
    {
        ClearContents(CellRange::Of(address));
        return;
    }
    SetCellValue(CellToWrite(address), value);
}

// Does for text what SetValue does, without first wrapping it in a CellValue. An empty text still
// makes a text cell and clears nothing.
void Worksheet::SetText(CellAddress address, std::string_view text)
{
    m_changed = true;
    Cell& cell = CellToWrite(address);
    Release(cell);
    cell.kind = CellKind::Text;
    cell.aux = m_strings.Intern(text);
    cell.number = 0;
}

// The formula is passed by value, so one copied from this very cell survives the Release below.
// The slot freed there is the one AddFormula takes next: a formula in slot 4 is replaced in slot
// 4.
void Worksheet::SetFormula(CellAddress address, CellFormula formula)
{
    m_changed = true;
    Cell& cell = CellToWrite(address);
    Release(cell);
    cell.kind = CellKind::Formula;
    cell.aux = AddFormula(std::move(formula));
}

// Empties the cells but keeps those that still carry a style or extra attributes; the rest are
// removed.
void Worksheet::ClearContents(const CellRange& range)
{
    m_changed = true;
    // Cells are only noted during the walk and erased after it, so that the storage doesn't change
    // under ForEachIn.
    std::vector<CellAddress> emptied;
    m_cells.ForEachIn(range, [&](CellAddress at, Cell& cell) {
        Release(cell);
        cell.kind = CellKind::Blank;
        cell.aux = 0;
        cell.number = 0;
        if (cell.style == 0 && cell.extra == 0)
            emptied.push_back(at);
    });
    for (const CellAddress at : emptied)
        m_cells.Erase(at);
}

// Removes the cells with their styles, unlike ClearContents. The places then show the style of
// their row or column.
void Worksheet::Clear(const CellRange& range)
{
    m_changed = true;
    std::vector<CellAddress> removed;
    m_cells.ForEachIn(range, [&](CellAddress at, const Cell&) { removed.push_back(at); });
    // Erase hands back the removed cell, which still names the formula slot to release.
    for (const CellAddress at : removed)
        if (const std::optional<Cell> cell = m_cells.Erase(at))
            Release(*cell);
}

// A row's style counts only when customFormat is set; otherwise the column's is used, and 0 if
// there is none.
uint32_t Worksheet::StyleAt(CellAddress address) const
{
    if (const Cell* cell = m_cells.Find(address))
        return cell->style;
    if (const Row* row = m_cells.FindRow(address.row); row && row->format.customFormat)
        return row->format.style;
    if (const ColumnSpan* column = m_columns.Find(address.column))
        return column->style;
    return 0;
}

// Applies a change to the style of every place in the range, storing as little as it can. Whole
// rows change the rows, a range down to the last row changes the columns, and any other block
// changes or makes single cells.
void Worksheet::ChangeStyle(const CellRange& range, const std::function<uint32_t(uint32_t)>& givenChange)
{
    LastChange change(givenChange);
    m_changed = true;
    const bool allColumns = range.first.column == 1 && range.last.column == kMaxColumns;
    const bool toBottom = range.last.row == kMaxRows;
    const int64_t rowCount = range.last.row - range.first.row + 1;

    // Whole rows that end above the last row are done one by one, however many they are. Those
    // that reach the bottom are done so only up to 65,536 rows; from 65,537 on the columns take
    // the format.
    if (allColumns && !(toBottom && rowCount > kMostRowFormats))
    {
        for (int32_t index = range.first.row; index <= range.last.row; ++index)
        {
            RowFormat& format = m_cells.ObtainRow(index).format;
            format.style = change(format.customFormat ? format.style : 0);
            // Without this flag StyleAt would pass over the row's style.
            format.customFormat = true;
        }
        m_cells.ForEachIn(range, [&](CellAddress, Cell& cell) { cell.style = change(cell.style); });
        return;
    }
    if (toBottom)
    {
        // Cells above the range keep what they showed, the columns take the new format, and rows with a format of
        // their own get cells where they cross the columns.
        for (int32_t row = 1; row < range.first.row; ++row)
            for (int32_t column = range.first.column; column <= range.last.column; ++column)
            {
                const CellAddress at{row, column};
                if (m_cells.Find(at))
                    continue;
                const uint32_t old = StyleAt(at);
                // The columns' new style would show through above the range. For a range that
                // starts in row 3, empty places in rows 1 and 2 get cells that hold the old style,
                // but only where the change would make a difference.
                if (change(old) != old)
                    m_cells.Obtain(at, old);
            }
        // Collected first, because the loop after it obtains rows and cells and mustn't do so
        // while the rows are being walked.
        std::vector<std::pair<int32_t, uint32_t>> formattedRows;
        for (const auto& [index, row] : m_cells.Rows())
            if (index >= range.first.row && row.format.customFormat)
                formattedRows.emplace_back(index, row.format.style);
        for (const auto& [index, style] : formattedRows)
        {
            // Across the full width the row's own style is changed. Otherwise the new cells take
            // the row's old style, and the last pass over the cells changes it, so the change is
            // applied once and not twice.
            if (allColumns)
                m_cells.ObtainRow(index).format.style = change(style);
            else
                for (int32_t column = range.first.column; column <= range.last.column; ++column)
                    m_cells.Obtain({index, column}, style);
        }
        // Must follow the steps above, as StyleAt has to see the columns' old styles there.
        m_columns.Update(range.first.column, range.last.column,
                         [&](ColumnSpan& span) { span.style = change(span.style); });
        m_cells.ForEachIn(range, [&](CellAddress, Cell& cell) { cell.style = change(cell.style); });
        return;
    }
    // Row by row, walking the stored cells beside the columns: a place without a cell shows its row's or its
    // column's style, and gets a cell only where the change gives it another.
    const int32_t columns = range.last.column - range.first.column + 1;
    // The column styles are looked up once for all rows; index 0 stands for the first column of
    // the range.
    std::vector<uint32_t> columnStyles(static_cast<size_t>(columns));
    for (int32_t column = range.first.column; column <= range.last.column; ++column)
    {
        const ColumnSpan* span = m_columns.Find(column);
        columnStyles[static_cast<size_t>(column - range.first.column)] = span ? span->style : 0;
    }
    std::vector<std::pair<int32_t, uint32_t>> made;
    for (int32_t row = range.first.row; row <= range.last.row; ++row)
    {
        made.clear();
        Row* stored = m_cells.FindRow(row);
        // A row that isn't stored has neither cells nor a format, so only the column styles count.
        if (!stored)
        {
            for (int32_t column = range.first.column; column <= range.last.column; ++column)
            {
                const uint32_t old = columnStyles[static_cast<size_t>(column - range.first.column)];
                if (const uint32_t changed = change(old); changed != old)
                    made.emplace_back(column, changed);
            }
        }
        else
        {
            // Kept as an optional so that a row whose own style is 0 still wins over its column.
            const std::optional<uint32_t> rowStyle =
                stored->format.customFormat ? std::optional<uint32_t>(stored->format.style) : std::nullopt;
            // Relies on the cells being sorted by column, and then moves along with the loop. For
            // columns 3 to 5 with cells stored at 2 and 4, it starts at 4: columns 3 and 5 are
            // gaps, and 4 is changed in place.
            auto cell = std::lower_bound(stored->cells.begin(), stored->cells.end(), range.first.column,
                                         [](const Cell& at, int32_t wanted) { return at.column < wanted; });
            for (int32_t column = range.first.column; column <= range.last.column; ++column)
            {
                if (cell != stored->cells.end() && cell->column == column)
                {
                    cell->style = change(cell->style);
                    ++cell;
                    continue;
                }
                const uint32_t old = rowStyle.value_or(columnStyles[static_cast<size_t>(column - range.first.column)]);
                if (const uint32_t changed = change(old); changed != old)
                    made.emplace_back(column, changed);
            }
        }
        // New cells are added only after the walk, as adding them to the row earlier could
        // invalidate the iterator. They are in rising column order.
        m_cells.AddBlankCells(row, made);
    }
}

// A cell outside every merge is its own area of one cell, so the result always contains the cell
// asked for.
CellRange Worksheet::MergeAreaOf(CellAddress cell) const
{
    for (const CellRange& merge : m_merges)
        if (merge.Contains(cell))
            return merge;
    return CellRange::Of(cell);
}

// Parses a formula on first use and keeps the outcome by slot. A failure is kept too, as an empty
// entry, so unreadable text is tried once and gives null from then on. The cell must hold a
// formula, since aux is taken as its slot.
Formula::Formula* Worksheet::ParsedFormulaOf(const Cell& cell)
{
    auto found = m_parsed.find(cell.aux);
    if (found == m_parsed.end())
    {
        std::optional<Formula::Formula> parsed;
        try
        {
            // The text is stored without the equals sign that the parser is given.
            parsed = Formula::Formula::Parse("=" + m_formulas[cell.aux].text);
        }
        catch (const Formula::FormulaError&)
        {
            // A formula we can't read is kept as it was written.
        }
        found = m_parsed.emplace(cell.aux, std::move(parsed)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// Takes the slot released last before growing the list, and returns the slot for the cell's aux. A
// parse left from the slot's former formula is dropped, or ParsedFormulaOf would return the wrong
// one.
uint32_t Worksheet::AddFormula(CellFormula formula)
{
    if (!m_freeFormulas.empty())
    {
        const uint32_t slot = m_freeFormulas.back();
        m_freeFormulas.pop_back();
        m_formulas[slot] = std::move(formula);
        m_parsed.erase(slot);
        return slot;
    }
    m_formulas.push_back(std::move(formula));
    return static_cast<uint32_t>(m_formulas.size() - 1);
}

// The number in a cell counts from 1, as 0 means no extra attributes: extra 3 is m_extras[2]. The
// empty string is static so that the returned reference stays valid.
const std::string& Worksheet::ExtraOf(const Cell& cell) const
{
    static const std::string kNone;
    return cell.extra == 0 ? kNone : m_extras[cell.extra - 1];
}

// The size after adding is the new entry's number counted from 1, just as ExtraOf expects.
uint32_t Worksheet::AddExtra(std::string attributes)
{
    m_extras.push_back(std::move(attributes));
    return static_cast<uint32_t>(m_extras.size());
}

// Frees the formula's slot but leaves the cell as it is. The caller must overwrite or drop the
// cell and not release it twice, or the slot would be listed as free twice and two later formulas
// would share it.
void Worksheet::Release(const Cell& cell)
{
    if (cell.kind == CellKind::Formula)
    {
        m_formulas[cell.aux] = CellFormula{};
        m_parsed.erase(cell.aux);
        m_freeFormulas.push_back(cell.aux);
    }
}

// Gives the first element of that name as a copy, or an empty string if the sheet has none.
std::string Worksheet::ElementXml(std::string_view name) const
{
    for (const SheetElement& element : m_elements)
        if (element.name == name)
            return element.xml;
    return {};
}

// Replaces, adds or removes an element kept as text. Empty XML means removal, and does nothing to
// the elements if there is none of that name.
void Worksheet::SetElementXml(std::string_view name, std::string xml)
{
    m_changed = true;
    const auto found =
        std::find_if(m_elements.begin(), m_elements.end(), [&](const SheetElement& e) { return e.name == name; });
    if (found != m_elements.end())
    {
        if (xml.empty())
            m_elements.erase(found);
        else
            found->xml = std::move(xml);
        return;
    }
    if (xml.empty())
        return;
    // A new element goes before the first one of a higher rank, which keeps the list in file
    // order. With pageMargins (21) present, mergeCells (15) is put before it; without a later
    // element it goes last.
    const int rank = SheetElementRank(name);
    const auto later = std::find_if(m_elements.begin(), m_elements.end(),
                                    [&](const SheetElement& e) { return SheetElementRank(e.name) > rank; });
    m_elements.insert(later, SheetElement{std::string(name), std::move(xml)});
}

// Parses the element at each call, so a change made through SetElementXml shows at once. If there
// is no XML the document stays empty, and pugixml's null nodes lead to the default given to
// as_double.
double Worksheet::DefaultRowHeight() const
{
    pugi::xml_document format;
    const std::string xml = ElementXml("sheetFormatPr");
    format.load_buffer(xml.data(), xml.size());
    return format.document_element().attribute("defaultRowHeight").as_double(kDefaultRowHeight);
}

double Worksheet::DefaultColumnWidth() const
{
    pugi::xml_document format;
    const std::string xml = ElementXml("sheetFormatPr");
    format.load_buffer(xml.data(), xml.size());
    const pugi::xml_node node = format.document_element();
    // Tested by presence, so a width of 0 that is written down is returned as 0 and not replaced
    // by the default.
    if (node.attribute("defaultColWidth"))
        return node.attribute("defaultColWidth").as_double();
    return kDefaultColumnWidth;
}

} // namespace Office
