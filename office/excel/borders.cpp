/*
 * Maps the border properties of automation to the line names and cell formats of the workbook
 * model. A border index is turned into one edge and the block of cells that carry it; writing then
 * goes through ChangeEdge, which swaps shared styles for changed copies, and reading through
 * EdgeOf, which looks at a single cell. The model has one name for a line where automation has a
 * style and a weight, so setting either one looks up the other from the current name. The
 * collection does its work through short-lived single borders.
 */
#include "office/excel/borders.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/colors.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"

#include <array>
#include <optional>

namespace ExcelServer
{

namespace
{

/// A line as automation describes it, and as the file names it.
struct LineName
{
    int32_t style;
    int32_t weight;
    std::string_view name;
};

// The order matters: when a style has no entry for the wanted weight, NameOf takes the first entry
// of that style. The thin variants therefore stand before the heavier ones.
constexpr std::array kLines{
    LineName{Excel::xlContinuous, Excel::xlThin, "thin"},   LineName{Excel::xlContinuous, Excel::xlMedium, "medium"},
    LineName{Excel::xlContinuous, Excel::xlThick, "thick"}, LineName{Excel::xlContinuous, Excel::xlHairline, "hair"},
    LineName{Excel::xlDash, Excel::xlThin, "dashed"},       LineName{Excel::xlDash, Excel::xlMedium, "mediumDashed"},
    LineName{Excel::xlDot, Excel::xlThin, "dotted"},        LineName{Excel::xlDouble, Excel::xlThick, "double"},
};

constexpr std::array kEdges{Excel::xlEdgeLeft, Excel::xlEdgeTop, Excel::xlEdgeBottom, Excel::xlEdgeRight};

const LineName* LineOf(std::string_view name)
{
    // A name that isn't in the table, the empty one included, gives null, and callers then use
    // their own default.
    for (const LineName& line : kLines)
        if (line.name == name)
            return &line;
    return nullptr;
}

std::string_view NameOf(int32_t style, int32_t weight)
{
    if (style == Excel::xlLineStyleNone)
        return "";
    for (const LineName& line : kLines)
        if (line.style == style && line.weight == weight)
            return line.name;
    // No exact match, so the style wins over the weight: a dash with weight thick becomes
    // "dashed", which reads back as thin. Only a style without any entry is refused.
    for (const LineName& line : kLines)
        if (line.style == style)
            return line.name;
    Refuse("Unable to set the LineStyle property of the Border class");
}

/// The edge of each cell that a border of the range is drawn on, with the cells that carry it.
struct EdgeCells
{
    // A pointer to member, so that one piece of code can read or change whichever edge the index
    // selects.
    Office::BorderEdge Office::BorderFormat::*edge;
    Office::CellRange cells;
};

std::optional<EdgeCells> CellsOf(int32_t index, const Office::CellRange& area)
{
    using Edges = Office::BorderFormat;
    // Outer edges lie on a strip one cell wide. For rows 2 to 5 and columns 2 to 4, the right edge
    // is column 4 in rows 2 to 5, and the bottom edge is row 5 in columns 2 to 4.
    const Office::CellRange& a = area;
    switch (index)
    {
    case Excel::xlEdgeLeft:
        return EdgeCells{&Edges::left, {a.first, {a.last.row, a.first.column}}};
    case Excel::xlEdgeRight:
        return EdgeCells{&Edges::right, {{a.first.row, a.last.column}, a.last}};
    case Excel::xlEdgeTop:
        return EdgeCells{&Edges::top, {a.first, {a.first.row, a.last.column}}};
    case Excel::xlEdgeBottom:
        return EdgeCells{&Edges::bottom, {{a.last.row, a.first.column}, a.last}};
    case Excel::xlInsideVertical:
        // Lines between columns are stored as the right edge of every column but the last: columns
        // 2 to 4 give cells in columns 2 and 3. A single column has no such line, and without this
        // check the block would end before it starts. Rows work the same way with bottom edges.
        if (a.first.column == a.last.column)
            return std::nullopt;
        return EdgeCells{&Edges::right, {a.first, {a.last.row, a.last.column - 1}}};
    case Excel::xlInsideHorizontal:
        if (a.first.row == a.last.row)
            return std::nullopt;
        return EdgeCells{&Edges::bottom, {a.first, {a.last.row - 1, a.last.column}}};
    case Excel::xlDiagonalDown:
    case Excel::xlDiagonalUp:
        // Both diagonals share one line in the model; which of them is drawn is kept in two flags
        // that ChangeEdge sets.
        return EdgeCells{&Edges::diagonal, a};
    default:
        Refuse("The border index is out of range");
    }
}

/// Changes one border of every area of the range.
template <class Change>
void ChangeEdge(Range& range, int32_t index, Change change)
{
    // Comes first, so that a range that can't be written is turned down before any area has been
    // changed.
    range.CheckWritable();
    Office::Worksheet& sheet = range.Sheet();
    Office::StyleSheet& styles = range.Book().Model().Styles();
    for (const Office::CellRange& area : range.Areas())
    {
        const std::optional<EdgeCells> target = CellsOf(index, area);
        // An area too narrow for an inside line is passed over, while the other areas are still
        // changed.
        if (!target)
            continue;
        // The callback receives a style number and returns the one to use instead. Formats and
        // borders are shared between cells, so it edits copies and interns them; changing them in
        // place would alter other cells with the same style.
        sheet.ChangeStyle(target->cells, [&](uint32_t style) {
            Office::CellFormat format = styles.Format(style);
            Office::BorderFormat border = styles.Border(format.border);
            change(border.*(target->edge));
            // The flag follows the line: it is set when the diagonal now has a style and cleared
            // when the style is empty. The flag of the other diagonal is left alone.
            if (index == Excel::xlDiagonalDown)
                border.diagonalDown = !(border.diagonal.style.empty());
            if (index == Excel::xlDiagonalUp)
                border.diagonalUp = !(border.diagonal.style.empty());
            // Clearing borders that a cell doesn't have, as an update does over whole columns, changes nothing.
            if (border == styles.Border(format.border))
                return style;
            format.border = styles.InternBorder(border);
            return styles.Intern(format);
        });
    }
    sheet.MarkChanged();
    range.Book().Changed();
}

/// The border as the first cell of the range shows it.
Office::BorderEdge EdgeOf(Range& range, int32_t index)
{
    // Only the first area counts, and in it the first cell of the edge's strip. For B2:D5 the
    // right edge is read from D2 and the bottom edge from B5, even if other cells differ.
    const Office::CellRange& area = range.Areas().front();
    const std::optional<EdgeCells> target = CellsOf(index, area);
    // A missing inside line reads as an empty edge, so the getters report no line rather than
    // fail.
    if (!target)
        return {};
    Office::StyleSheet& styles = range.Book().Model().Styles();
    const Office::CellFormat& format = styles.Format(range.Sheet().StyleAt(target->cells.first));
    return styles.Border(format.border).*(target->edge);
}

/// A colour given to an edge without a line draws one, as in Excel.
void ColourEdge(Range& range, int32_t index, const Office::StyleColor& color)
{
    ChangeEdge(range, index, [&](Office::BorderEdge& edge) {
        edge.color = color;
        // Only an empty style is replaced; an existing medium or dashed line keeps its look and
        // changes colour only.
        if (edge.style.empty())
            edge.style = "thin";
    });
}

} // namespace

const Com::DispatchTable<Borders>& Borders::Table()
{
    using B = Borders;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<B> table{
        ServerClass(),
        Com::Getter<&B::Item>(Id::kItem, "Item"),
        Com::Property<&B::LineStyle, &B::SetLineStyle>(Id::kLineStyle, "LineStyle"),
        Com::Property<&B::Weight, &B::SetWeight>(Id::kWeight, "Weight"),
    };
    return table;
}

Borders::Borders(_com_ptr_t<Range> range) : m_range(std::move(range)) {}

IDispatchPtr Borders::Item(int32_t index)
{
    m_range->Sheet();
    // Relies on the eight index constants being consecutive, from xlDiagonalDown, 5, to
    // xlInsideHorizontal, 12.
    if (index < Excel::xlDiagonalDown || index > Excel::xlInsideHorizontal)
        Refuse("The border index is out of range");
    return IDispatchPtr(static_cast<Excel::Border*>(Com::Make<Border>(m_range, index).GetInterfacePtr()));
}

_variant_t Borders::LineStyle()
{
    // The top edge answers for the whole collection; the other edges aren't compared with it.
    return Border(m_range, Excel::xlEdgeTop).LineStyle();
}

void Borders::SetLineStyle(int32_t style)
{
    // Sets the four outer edges and both kinds of inside line, but not the diagonals. Each edge
    // keeps its own weight where the new style has it, so edges that differed in weight may still
    // differ afterwards.
    for (const int32_t edge : kEdges)
        Border(m_range, edge).SetLineStyle(style);
    Border(m_range, Excel::xlInsideVertical).SetLineStyle(style);
    Border(m_range, Excel::xlInsideHorizontal).SetLineStyle(style);
}

_variant_t Borders::Weight()
{
    return Border(m_range, Excel::xlEdgeTop).Weight();
}

void Borders::SetWeight(int32_t weight)
{
    for (const int32_t edge : kEdges)
        Border(m_range, edge).SetWeight(weight);
    Border(m_range, Excel::xlInsideVertical).SetWeight(weight);
    Border(m_range, Excel::xlInsideHorizontal).SetWeight(weight);
}

const Com::DispatchTable<Border>& Border::Table()
{
    using B = Border;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<B> table{
        ServerClass(),
        Com::Property<&B::LineStyle, &B::SetLineStyle>(Id::kLineStyle, "LineStyle"),
        Com::Property<&B::Weight, &B::SetWeight>(Id::kWeight, "Weight"),
        Com::Property<&B::Color, &B::SetColor>(Id::kColor, "Color"),
        Com::Property<&B::ColorIndex, &B::SetColorIndex>(Id::kColorIndex, "ColorIndex"),
    };
    return table;
}

Border::Border(_com_ptr_t<Range> range, int32_t index) : m_range(std::move(range)), m_index(index) {}

_variant_t Border::LineStyle()
{
    m_range->Sheet();
    const LineName* line = LineOf(EdgeOf(*m_range, m_index).style);
    return _variant_t(line ? line->style : Excel::xlLineStyleNone);
}

void Border::SetLineStyle(int32_t style)
{
    m_range->Sheet();
    ChangeEdge(*m_range, m_index, [&](Office::BorderEdge& edge) {
        // The weight comes from the present line: a continuous style set on "mediumDashed" gives
        // "medium". Without a known line the weight is thin.
        const LineName* line = LineOf(edge.style);
        edge.style = NameOf(style, line ? line->weight : Excel::xlThin);
    });
}

_variant_t Border::Weight()
{
    m_range->Sheet();
    const LineName* line = LineOf(EdgeOf(*m_range, m_index).style);
    return _variant_t(line ? line->weight : Excel::xlThin);
}

void Border::SetWeight(int32_t weight)
{
    m_range->Sheet();
    // Checked before ChangeEdge because NameOf would accept an unknown weight and fall back to the
    // style's first entry.
    if (weight != Excel::xlHairline && weight != Excel::xlThin && weight != Excel::xlMedium && weight != Excel::xlThick)
        Refuse("Unable to set the Weight property of the Border class");
    ChangeEdge(*m_range, m_index, [&](Office::BorderEdge& edge) {
        // A weight given to an edge without a line draws a continuous one: thick on an empty edge
        // gives "thick". On a double line any weight leaves "double", its only entry.
        const LineName* line = LineOf(edge.style);
        edge.style = NameOf(line ? line->style : Excel::xlContinuous, weight);
    });
}

_variant_t Border::Color()
{
    m_range->Sheet();
    return _variant_t(BgrOf(EdgeOf(*m_range, m_index).color, 0));
}

void Border::SetColor(int32_t bgr)
{
    m_range->Sheet();
    ColourEdge(*m_range, m_index, ColorOfBgr(bgr));
}

_variant_t Border::ColorIndex()
{
    m_range->Sheet();
    return _variant_t(ColorIndexOf(EdgeOf(*m_range, m_index).color));
}

void Border::SetColorIndex(int32_t index)
{
    m_range->Sheet();
    // Automatic and none aren't palette entries, so they keep the default-constructed colour and
    // skip the lookup.
    Office::StyleColor color;
    if (index != Excel::xlAutomatic && index != Excel::xlNone)
        color = ColorOfIndex(index);
    ColourEdge(*m_range, m_index, color);
}

} // namespace ExcelServer
