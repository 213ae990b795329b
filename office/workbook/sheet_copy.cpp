/*
 * Copies a worksheet within a workbook or into another one. Styles, shared texts and relationship
 * ids are numbered separately in each workbook or part, so they are looked up in the source and
 * entered anew in the target where the numbers differ. CopySheet first adds the sheet and gives it
 * a part, then carries over cells, columns, merges, elements, notes, text boxes and the names that
 * belong to the sheet. Formulas and names that mention the original sheet are rewritten to mention
 * the copy.
 */
#include "office/workbook/sheet_copy.h"

#include "office/package/xml.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/sheet_drawing.h"
#include "office/workbook/spreadsheet_types.h"
#include "office/workbook/workbook.h"
#include "office/workbook/xml_text.h"

#include <unordered_map>

namespace Office
{
namespace
{

constexpr size_t kMostSheetNameLength = 31;

// Elements that point into the original's own relationships, and so can't come along as they are.
bool BelongsToOriginal(std::string_view name)
{
    return name == "drawing" || name == "legacyDrawing" || name == "legacyDrawingHF" || name == "tableParts" ||
           name == "picture" || name == "oleObjects" || name == "controls" || name == "drawingHF";
}

// Turns style numbers of the source into those of the target and remembers each result, so that a
// style used by thousands of cells is interned once. It holds references to both style sheets, so
// the workbooks must outlive it.
class StyleTranslation
{
public:
    StyleTranslation(const Workbook& source, Workbook& target)
        : m_same(&source == &target), m_from(source.Styles()), m_to(target.Styles())
    {
    }

    uint32_t operator()(uint32_t style)
    {
        // Style 0 becomes the target's own style 0; within one workbook the numbers already fit.
        if (m_same || style == 0)
            return style;
        const auto found = m_done.find(style);
        if (found != m_done.end())
            return found->second;
        CellFormat format = m_from.Format(style);
        // Font, fill, border and number format are indexes themselves, so each is resolved in the
        // source and interned in the target before the format as a whole.
        format.font = m_to.InternFont(m_from.Font(format.font));
        format.fill = m_to.InternFill(m_from.Fill(format.fill));
        format.border = m_to.InternBorder(m_from.Border(format.border));
        format.numberFormat = m_to.InternNumberFormat(m_from.NumberFormatCode(format.numberFormat));
        format.styleFormat = 0;
        const uint32_t translated = m_to.Intern(format);
        m_done.emplace(style, translated);
        return translated;
    }

private:
    bool m_same;
    const StyleSheet& m_from;
    StyleSheet& m_to;
    std::unordered_map<uint32_t, uint32_t> m_done;
};

void CopyCells(const Worksheet& from, Worksheet& to, StyleTranslation& translate, std::string_view oldName)
{
    for (const auto& [index, row] : from.Cells().Rows())
    {
        Row& copy = to.Cells().ObtainRow(index);
        copy.format = row.format;
        copy.format.style = translate(row.format.style);
        for (const Cell& cell : row.cells)
        {
            Cell& made = to.Cells().Obtain({index, cell.column}, 0);
            // The assignment also brings over extra and aux, which for extras, texts and formulas
            // point into the source's tables; the lines below replace them. Cells of other kinds
            // keep their aux.
            made = cell;
            made.style = translate(cell.style);
            made.extra = cell.extra == 0 ? 0 : to.AddExtra(from.ExtraOf(cell));
            // A plain text shares an entry with equal ones, while a formatted text gets a new
            // entry each time, since Intern takes no markup.
            if (cell.kind == CellKind::Text)
                made.aux =
                    from.Strings().RichMarkup(cell.aux).empty()
                        ? to.Strings().Intern(from.Strings().Text(cell.aux))
                        : to.Strings().AddRead(from.Strings().Text(cell.aux), from.Strings().RichMarkup(cell.aux));
            else if (cell.kind == CellKind::Formula)
            {
                CellFormula formula = from.FormulaOf(cell);
                // The copy's references to its original sheet name the copy instead, as they do in Excel.
                if (std::optional<std::string> renamed = Formula::RenameSheetInText(formula.text, oldName, to.Name()))
                    formula.text = *renamed;
                made.aux = to.AddFormula(std::move(formula));
            }
        }
    }
    to.Cells().Touch();
}

std::string CopiedHyperlinks(const Workbook& source, const Worksheet& from, Workbook& target, Worksheet& to,
                             const std::string& xml)
{
    pugi::xml_document fragment;
    if (!fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        return {};
    const Package& fromParts = const_cast<Workbook&>(source).Parts();
    for (pugi::xml_node link : fragment.document_element().children())
    {
        pugi::xml_attribute id = AttributeNamed(link, "id");
        if (!id)
            continue;
        const Relationship* relationship =
            from.PartName().empty() ? nullptr : fromParts.RelationshipsOf(from.PartName()).ById(id.value());
        // The link itself stays, without an id that would lead nowhere in the copy.
        if (!relationship)
        {
            link.remove_attribute(id);
            continue;
        }
        id.set_value(target.Parts()
                         .RelationshipsOf(to.PartName())
                         .Add(relationship->type, relationship->target, relationship->external)
                         .c_str());
    }
    return NodeXml(fragment.document_element());
}

void CopyTextBoxes(Workbook& source, Worksheet& from, Workbook& target, Worksheet& to)
{
    SheetDrawing original(source, from);
    bool any = false;
    for (size_t index = 0; index < original.Count(); ++index)
        any = any || original.Shape(index).kind == "textBox";
    if (!any)
        return;
    SheetDrawing copy(target, to);
    for (size_t index = 0; index < original.Count(); ++index)
    {
        const DrawingShape shape = original.Shape(index);
        if (shape.kind == "textBox")
            copy.SetTextBox(shape.name, original.TextOf(index), shape.hidden);
    }
    copy.Save();
}

} // namespace

// Counts up from 2 until a name is free: "Sales" gives "Sales (2)", then "Sales (3)". The original
// is cut to make room for the suffix, so a name of 31 characters keeps 27 before " (2)" and 26
// before " (10)".
std::string CopyName(const Workbook& target, std::string_view original)
{
    for (int number = 2;; ++number)
    {
        const std::string suffix = " (" + std::to_string(number) + ")";
        std::string name(original.substr(0, kMostSheetNameLength - suffix.size()));
        name += suffix;
        if (!const_cast<Workbook&>(target).FindSheet(name))
            return name;
    }
}

Worksheet& CopySheet(Workbook& source, size_t index, Workbook& target, size_t position, std::string_view name)
{
    Worksheet& from = source.Sheet(index);
    // Checked before the target is touched, so that a refused copy leaves no empty sheet behind.
    if (from.Kind() != SheetKind::Worksheet)
        throw std::invalid_argument("only worksheets can be copied");
    Worksheet& to = target.AddSheet(name, position);
    // A part name now, so that the copy's relationships have a source.
    target.GivePart(to);
    to.SetVisibility(from.Visibility());
    StyleTranslation translate(source, target);
    CopyCells(from, to, translate, from.Name());
    for (ColumnSpan span : from.Columns().Spans())
    {
        span.style = translate(span.style);
        const ColumnSpan copied = span;
        // Each span handed over keeps its own bounds and takes everything else from the original,
        // so that pieces of a range don't all claim the whole of it.
        to.Columns().Update(span.first, span.last, [&](ColumnSpan& each) {
            const int32_t first = each.first;
            const int32_t last = each.last;
            each = copied;
            each.first = first;
            each.last = last;
        });
    }
    to.Merges() = from.Merges();
    to.Elements().clear();
    for (const SheetElement& element : from.Elements())
    {
        if (BelongsToOriginal(element.name))
            continue;
        std::string xml =
            element.name == "hyperlinks" ? CopiedHyperlinks(source, from, target, to, element.xml) : element.xml;
        // Two selected tabs would group the sheets, and the user's edits would go into both.
        if (element.name == "sheetViews")
            for (size_t at = xml.find(" tabSelected=\"1\""); at != std::string::npos;
                 at = xml.find(" tabSelected=\"1\""))
                xml.erase(at, std::string_view(" tabSelected=\"1\"").size());
        if (!xml.empty())
            to.Elements().push_back({element.name, xml});
    }
    // The copied elements use the original's prefixes, so the root that declares them has to come
    // along.
    to.SetRootStart(from.RootStart());
    to.SetPrefix(from.Prefix());
    to.Comments() = from.Comments();
    // The original's legacyDrawing stayed behind, and WriteComments skips a sheet whose notes are
    // not marked as changed, so this mark is what gets the copy its own comments part and note
    // shapes.
    if (!to.Comments().empty())
        to.MarkCommentsChanged();
    CopyTextBoxes(source, from, target, to);

    // Collected before any is set, because source and target can be the same workbook, and Set
    // would then change the names while ForEach walks them.
    std::vector<DefinedName> names;
    source.Names().ForEach([&](const DefinedName& defined) {
        if (defined.sheet == from.Id())
            names.push_back(defined);
    });
    for (DefinedName& defined : names)
    {
        defined.sheet = to.Id();
        if (std::optional<std::string> renamed = Formula::RenameSheetInText(defined.formula, from.Name(), to.Name()))
            defined.formula = *renamed;
        target.Names().Set(std::move(defined));
    }
    to.MarkChanged();
    return to;
}

} // namespace Office
