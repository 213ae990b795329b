/*
 * Inserts or deletes whole rows or columns of one sheet and carries the rest of the workbook
 * along, so that references follow the cells they mean. One description of the change is handed
 * through a series of steps: shared formulas are written out, the sheet's own content moves, then
 * formulas, kept XML elements, defined names, tables, drawings and charts are adjusted. Writing
 * out shared formulas has to come first, because it needs the old positions. For other sheets,
 * names and charts, a text search for the changed sheet's name decides what is looked at more
 * closely.
 */
#include "office/workbook/sheet_structure.h"

#include "office/package/xml.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/workbook.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace Office
{
namespace
{

constexpr std::string_view kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

Formula::SheetChange::Kind KindOf(StructureChange change)
{
    switch (change)
    {
    case StructureChange::InsertRows:
        return Formula::SheetChange::Kind::InsertRows;
    case StructureChange::DeleteRows:
        return Formula::SheetChange::Kind::DeleteRows;
    case StructureChange::InsertColumns:
        return Formula::SheetChange::Kind::InsertColumns;
    default:
        return Formula::SheetChange::Kind::DeleteColumns;
    }
}

// A cheap test ahead of parsing. It searches plain text, so for a sheet named Data a formula with
// DataOld passes too, and the formula code has the last word.
bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

// Moves what is stored in the sheet itself.
void MoveContent(Worksheet& sheet, StructureChange change, int32_t first, int32_t count)
{
    const auto release = [&](const Cell& cell) { sheet.Release(cell); };
    CellStore& cells = sheet.Cells();
    switch (change)
    {
    case StructureChange::InsertRows:
        cells.InsertRows(first, count, release);
        break;
    case StructureChange::DeleteRows:
        cells.DeleteRows(first, count, release);
        break;
    case StructureChange::InsertColumns:
        cells.InsertColumns(first, count, release);
        // Column properties are kept apart from the cells and have to move by the same amount. Row
        // formats sit with their cells in the store and need no second step.
        sheet.Columns().InsertColumns(first, count);
        break;
    case StructureChange::DeleteColumns:
        cells.DeleteColumns(first, count, release);
        sheet.Columns().DeleteColumns(first, count);
        break;
    }
}

void MoveComments(Worksheet& sheet, const Formula::SheetChange& change)
{
    if (sheet.Comments().empty())
        return;
    // Comments are keyed by address, so a new map is built instead of changing keys in place.
    // Inserting 2 rows at row 3 takes a comment from row 5 to row 7; one whose cell yields no area
    // any more is dropped.
    std::map<CellAddress, SheetComment> moved;
    for (auto& [cell, comment] : sheet.Comments())
        if (const std::optional<Formula::Area> area =
                Formula::AdjustArea({cell.row, cell.column, cell.row, cell.column}, change))
            moved.emplace(CellAddress{area->firstRow, area->firstColumn}, std::move(comment));
    sheet.Comments() = std::move(moved);
    sheet.MarkCommentsChanged();
}

void MoveMerges(Worksheet& sheet, const Formula::SheetChange& change)
{
    std::vector<CellRange> kept;
    for (const CellRange& merge : sheet.Merges())
    {
        const std::optional<Formula::Area> moved =
            Formula::AdjustArea({merge.first.row, merge.first.column, merge.last.row, merge.last.column}, change);
        // A merge needs at least two cells: A1:A2 with row 2 deleted shrinks to A1 alone and is
        // dropped.
        if (moved && (moved->firstRow != moved->lastRow || moved->firstColumn != moved->lastColumn))
            kept.push_back({{moved->firstRow, moved->firstColumn}, {moved->lastRow, moved->lastColumn}});
    }
    sheet.Merges() = std::move(kept);
}

// A shared formula stands for its cells only as long as they keep their distances to the cell that holds its text;
// before rows or columns move under it, each cell gets its formula written out.
void ExpandSharedFormulas(Worksheet& sheet, const Formula::SheetChange& change)
{
    const bool own = FoldCase(sheet.Name()) == FoldCase(change.sheet);
    // Leads from a shared index to the cell holding the group's text and its parsed formula. On
    // other sheets, groups that do not mention the changed sheet are passed over and stay shared.
    std::map<int32_t, std::pair<CellAddress, Formula::Formula*>> masters;
    for (auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
            if (cell.kind == CellKind::Formula && sheet.FormulaOf(cell).kind == FormulaKind::Shared &&
                !sheet.FormulaOf(cell).text.empty() &&
                (own || ContainsIgnoringCase(sheet.FormulaOf(cell).text, change.sheet)))
                masters[sheet.FormulaOf(cell).sharedIndex] = {{index, cell.column}, sheet.ParsedFormulaOf(cell)};
    if (masters.empty())
        return;
    // Texts are gathered first and stored in a second loop, because reparsing a master could
    // replace the parsed formula from which its members are still to be shifted.
    std::vector<std::pair<const Cell*, std::string>> written;
    for (auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
        {
            if (cell.kind != CellKind::Formula || sheet.FormulaOf(cell).kind != FormulaKind::Shared)
                continue;
            const auto master = masters.find(sheet.FormulaOf(cell).sharedIndex);
            if (master == masters.end() || !master->second.second)
                continue;
            const CellAddress from = master->second.first;
            // With A2*2 held in B2, the member in B5 is 3 rows down and gets A5*2; the master
            // shifts by 0 and keeps its text. substr(1) takes off the leading equals sign, which
            // stored texts do not carry.
            written.emplace_back(
                &cell, master->second.second->Shifted(index - from.row, cell.column - from.column).Text().substr(1));
        }
    for (const auto& [cell, text] : written)
    {
        CellFormula& formula = sheet.FormulaOf(*cell);
        formula.text = text;
        formula.kind = FormulaKind::Normal;
        formula.ref.clear();
        formula.sharedIndex = -1;
        sheet.Reparse(*cell);
    }
    sheet.MarkChanged();
}

// Formulas of one sheet; those of other sheets change only when they name the changed sheet.
void AdjustFormulas(Worksheet& sheet, const Formula::SheetChange& change)
{
    const bool own = FoldCase(sheet.Name()) == FoldCase(change.sheet);
    for (auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
        {
            if (cell.kind != CellKind::Formula)
                continue;
            CellFormula& stored = sheet.FormulaOf(cell);
            // The range a formula covers lies on its own sheet, so a change to another sheet
            // cannot move it.
            if (!stored.ref.empty() && own)
                stored.ref = Formula::AdjustAreaList(stored.ref, change);
            if (stored.text.empty() || (!own && !ContainsIgnoringCase(stored.text, change.sheet)))
                continue;
            Formula::Formula* parsed = sheet.ParsedFormulaOf(cell);
            if (parsed && parsed->Adjust(change, sheet.Name()))
            {
                stored.text = parsed->Text().substr(1);
                // The saved result may belong to cells that moved away: it is worked out again on load.
                stored.cached = std::monostate{};
                sheet.MarkChanged();
            }
        }
}

// Attributes and texts inside kept elements: areas in `sqref` and `ref`, formulas in the element texts named. An
// element whose cells are all deleted goes with them.
bool AdjustElement(pugi::xml_node node, const Formula::SheetChange& change, std::string_view ownSheet, bool own,
                   bool& gone)
{
    // Works from the node down. The result covers the whole subtree, while `gone` speaks of this
    // node alone and leaves its removal to the caller.
    bool changed = false;
    gone = false;
    for (pugi::xml_attribute attribute : node.attributes())
    {
        const std::string_view name = LocalName(std::string_view(attribute.name()));
        // These areas carry no sheet name and mean the sheet the element belongs to, so they move
        // only when that is the changed one.
        if (own && (name == "sqref" || name == "ref"))
        {
            const std::string moved = Formula::AdjustAreaList(attribute.value(), change);
            if (moved != attribute.value())
            {
                attribute.set_value(moved.c_str());
                changed = true;
                // Deleting rows 2 and 3 empties A2:A3, and the node goes. The list "A2:A3 C9"
                // still has its second area, now C7, and the node stays.
                gone = moved.empty();
            }
        }
    }
    const std::string_view local = LocalName(node);
    if (local == "formula" || local == "formula1" || local == "formula2" || local == "f")
    {
        const std::string text = node.text().get();
        if (const std::optional<std::string> moved = Formula::AdjustFormulaText(text, change, ownSheet);
            moved && *moved != text)
        {
            node.text() = moved->c_str();
            changed = true;
        }
    }
    // Removal waits until the loop is over, since taking out a child during the walk would break
    // the iteration.
    std::vector<pugi::xml_node> removed;
    for (pugi::xml_node child : node.children())
    {
        bool childGone = false;
        // The call stands before the || so that it runs for each child element; the other way
        // round, the first change would keep later children from being adjusted.
        if (child.type() == pugi::node_element)
            changed = AdjustElement(child, change, ownSheet, own, childGone) || changed;
        if (childGone)
            removed.push_back(child);
    }
    for (const pugi::xml_node child : removed)
        node.remove_child(child);
    return changed;
}

bool AdjustElement(pugi::xml_node node, const Formula::SheetChange& change, std::string_view ownSheet, bool own)
{
    bool gone = false;
    return AdjustElement(node, change, ownSheet, own, gone);
}

void AdjustElements(Worksheet& sheet, const Formula::SheetChange& change)
{
    const bool own = FoldCase(sheet.Name()) == FoldCase(change.sheet);
    for (SheetElement& element : sheet.Elements())
    {
        const std::string_view name = element.name;
        const bool areas = name == "conditionalFormatting" || name == "dataValidations" || name == "hyperlinks" ||
                           name == "autoFilter" || name == "protectedRanges" || name == "ignoredErrors";
        if (!areas || (!own && !ContainsIgnoringCase(element.xml, change.sheet)))
            continue;
        pugi::xml_document fragment;
        if (!fragment.load_buffer(element.xml.data(), element.xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
            continue;
        bool gone = false;
        if (AdjustElement(fragment.document_element(), change, sheet.Name(), own, gone))
        {
            // A list that lost all its members goes too.
            const pugi::xml_node root = fragment.document_element();
            // The root of a list such as hyperlinks has no area of its own, so `gone` stays false
            // and its members have to be looked for. An autoFilter without children is complete:
            // it has arrows but no conditions.
            const bool empty = !gone && name != "autoFilter" && !root.find_child([](const pugi::xml_node& child) {
                return child.type() == pugi::node_element;
            });
            if (pugi::xml_attribute total = root.attribute("count"))
                total.set_value(static_cast<unsigned>(std::distance(root.children().begin(), root.children().end())));
            // An empty text marks the element for the erase below; erasing inside the loop would
            // invalidate the iteration.
            element.xml = gone || empty ? std::string() : NodeXml(root);
            sheet.MarkChanged();
        }
    }
    std::erase_if(sheet.Elements(), [](const SheetElement& element) { return element.xml.empty(); });
}

void AdjustNames(Workbook& workbook, const Formula::SheetChange& change)
{
    DefinedNames& names = workbook.Names();
    names.ForEach([&](DefinedName& name) {
        if (!ContainsIgnoringCase(name.formula, change.sheet))
            return;
        // In a name limited to one sheet, a reference without a sheet is read against that sheet;
        // a workbook-wide name passes an empty one. The hidden name written by SetAutoFilter
        // spells out its sheet, so it is adjusted here in step with the filter's range.
        Worksheet* scope = name.sheet ? workbook.SheetById(*name.sheet) : nullptr;
        const std::string own = scope ? scope->Name() : std::string();
        if (std::optional<std::string> moved = Formula::AdjustFormulaText(name.formula, change, own);
            moved && *moved != name.formula)
        {
            name.formula = std::move(*moved);
            names.MarkChanged();
        }
    });
}

// Anchors count rows and columns from 0.
bool MoveMarker(pugi::xml_node marker, const Formula::SheetChange& change)
{
    if (!marker)
        return false;
    const bool rows =
        change.kind == Formula::SheetChange::Kind::InsertRows || change.kind == Formula::SheetChange::Kind::DeleteRows;
    pugi::xml_node position = ChildNamed(marker, rows ? "row" : "col");
    // Counts from 1 like the change does, and goes back to 0 when written. Inserting 2 rows at row
    // 3, a stored 4 is row 5, becomes 7 and is written as 6.
    const int32_t at = position.text().as_int() + 1;
    const bool insert = change.kind == Formula::SheetChange::Kind::InsertRows ||
                        change.kind == Formula::SheetChange::Kind::InsertColumns;
    // Deleting rows 3 to 5 turns row 8 into 5 and row 4 into 3, and leaves row 2. The test for
    // positions past the deleted cells comes first, because the last test would match them too.
    int32_t moved = at;
    if (insert && at >= change.first)
        moved = at + change.count;
    else if (!insert && at >= change.first + change.count)
        moved = at - change.count;
    else if (!insert && at >= change.first)
        moved = change.first; // inside the deleted cells: the object stays at their place
    if (moved == at)
        return false;
    position.text() = moved - 1;
    return true;
}

void AdjustPart(Package& package, const std::string& part, const std::function<bool(pugi::xml_document&)>& adjust)
{
    if (!package.Has(part))
        return;
    pugi::xml_document document = package.ReadXml(part);
    // Writing only after a real change leaves the other parts exactly as they were stored.
    if (adjust(document))
        package.Write(part, document);
}

// Columns inserted into a table become columns of it, and deleted ones leave it; each column keeps a unique name.
void FollowTableColumns(pugi::xml_node table, const CellRange& before, const Formula::SheetChange& change)
{
    // `before` has to be the table's range from before the change, because existing columns are
    // found by their distance from its old left edge.
    const bool insert = change.kind == Formula::SheetChange::Kind::InsertColumns;
    if (!insert && change.kind != Formula::SheetChange::Kind::DeleteColumns)
        return;
    pugi::xml_node columns = ChildNamed(table, "tableColumns");
    // A snapshot in column order, so its indexes hold while the tree changes. Deleting columns 5
    // to 8 of a table on 3 to 6 takes out indexes 2 and 3 and passes over the rest.
    std::vector<pugi::xml_node> existing;
    for (pugi::xml_node column : columns.children())
        if (column.type() == pugi::node_element)
            existing.push_back(column);
    const std::string prefix(PrefixOf(columns.name()));
    if (insert)
    {
        // An insertion widens the table only between two of its columns. With a table on columns 3
        // to 6, inserting at 3 shifts it whole, 7 lies outside, and 4 to 6 fall within.
        if (change.first <= before.first.column || change.first > before.last.column)
            return;
        const size_t at = static_cast<size_t>(change.first - before.first.column);
        // Ids go on from the highest in use. Names are compared without regard to case, so an
        // existing "column1" makes the first new name Column2.
        uint32_t nextId = 1;
        std::set<std::string> names;
        for (const pugi::xml_node column : existing)
        {
            nextId = std::max(nextId, column.attribute("id").as_uint() + 1);
            names.insert(FoldCase(column.attribute("name").value()));
        }
        int suffix = 1;
        for (int32_t added = 0; added < change.count; ++added)
        {
            std::string name;
            do
                name = "Column" + std::to_string(suffix++);
            while (names.contains(FoldCase(name)));
            names.insert(FoldCase(name));
            // All new elements go before the same old column, which leaves them in the order they
            // are made.
            pugi::xml_node column = columns.insert_child_before((prefix + "tableColumn").c_str(), existing[at]);
            column.append_attribute("id") = nextId++;
            column.append_attribute("name") = name.c_str();
        }
    }
    else
        for (int32_t column = change.first; column < change.first + change.count; ++column)
            if (column >= before.first.column && column <= before.last.column)
                columns.remove_child(existing[static_cast<size_t>(column - before.first.column)]);
    size_t count = 0;
    for (const pugi::xml_node column : columns.children())
        count += column.type() == pugi::node_element ? 1 : 0;
    if (pugi::xml_attribute total = columns.attribute("count"))
        total.set_value(static_cast<unsigned>(count));
}

void AdjustSheetParts(Workbook& workbook, Worksheet& sheet, const Formula::SheetChange& change)
{
    if (sheet.PartName().empty())
        return;
    Package& package = workbook.Parts();
    for (const Relationship& relationship : package.RelationshipsOf(sheet.PartName()).All())
    {
        const std::string part = package.TargetOf(sheet.PartName(), relationship);
        const std::string_view kind = relationship.Kind();
        if (kind == "table")
            AdjustPart(package, part, [&](pugi::xml_document& document) {
                // Read ahead of AdjustElement, which rewrites this ref. A ref nested in the table,
                // such as that of its filter, moves in the same walk.
                const std::optional<CellRange> before =
                    ParseCellRange(document.document_element().attribute("ref").value());
                const bool changed = AdjustElement(document.document_element(), change, sheet.Name(), true);
                if (changed && before)
                    FollowTableColumns(document.document_element(), *before, change);
                return changed;
            });
        else if (kind == "drawing")
            AdjustPart(package, part, [&](pugi::xml_document& document) {
                bool changed = false;
                for (pugi::xml_node anchor : document.document_element().children())
                {
                    // An object placed at a fixed position stays there.
                    if (std::string_view(anchor.attribute("editAs").value()) == "absolute")
                        continue;
                    // The two corners move independently: rows inserted between them stretch the
                    // object, rows inserted above it shift it whole.
                    changed = MoveMarker(ChildNamed(anchor, "from"), change) || changed;
                    changed = MoveMarker(ChildNamed(anchor, "to"), change) || changed;
                }
                return changed;
            });
    }
}

void AdjustCharts(Workbook& workbook, const Formula::SheetChange& change)
{
    Package& package = workbook.Parts();
    // Searches the whole package rather than the changed sheet's own parts, because a chart on
    // another sheet may plot these cells.
    for (const std::string& part : package.PartNames())
    {
        if (package.Types().Of(part) != kChartType)
            continue;
        const std::string bytes = package.Read(part);
        if (!ContainsIgnoringCase(bytes, change.sheet))
            continue;
        AdjustPart(package, part, [&](pugi::xml_document& document) {
            bool changed = false;
            // Matching by local name finds the formulas whatever prefix the chart uses. The own
            // sheet is empty, as a chart's reference has to name its sheet.
            for (pugi::xpath_node found : document.select_nodes("//*[local-name()='f']"))
            {
                pugi::xml_node node = found.node();
                const std::string text = node.text().get();
                if (const std::optional<std::string> moved = Formula::AdjustFormulaText(text, change, {});
                    moved && *moved != text)
                {
                    node.text() = moved->c_str();
                    changed = true;
                }
            }
            return changed;
        });
    }
}

} // namespace

void ChangeStructure(Workbook& workbook, size_t sheetIndex, StructureChange change, int32_t first, int32_t count)
{
    Worksheet& sheet = workbook.Sheet(sheetIndex);
    const bool rows = change == StructureChange::InsertRows || change == StructureChange::DeleteRows;
    const int32_t limit = rows ? kMaxRows : kMaxColumns;
    // Checked before anything is touched, so a refused call leaves the workbook as it was.
    if (sheet.Kind() != SheetKind::Worksheet || count < 1 || first < 1 || first > limit)
        throw std::out_of_range("no such rows or columns on this sheet");
    // Cut to what fits on the sheet: with first = limit - 1, a count of 5 becomes 2. The
    // adjustment is built afterwards, so that cells and references move by the same count.
    count = std::min(count, limit - first + 1);
    const Formula::SheetChange adjustment{KindOf(change), sheet.Name(), first, count};

    // Other sheets are included because an insertion can move the references of some cells in a
    // group and not of others, which one shared text cannot express.
    for (size_t index = 0; index < workbook.SheetCount(); ++index)
        ExpandSharedFormulas(workbook.Sheet(index), adjustment);
    MoveContent(sheet, change, first, count);
    MoveMerges(sheet, adjustment);
    MoveComments(sheet, adjustment);
    sheet.MarkChanged();
    for (size_t index = 0; index < workbook.SheetCount(); ++index)
    {
        Worksheet& each = workbook.Sheet(index);
        // Runs after MoveContent, so formulas in deleted cells are no longer met and the rest are
        // read at their new places.
        AdjustFormulas(each, adjustment);
        AdjustElements(each, adjustment);
    }
    AdjustNames(workbook, adjustment);
    AdjustSheetParts(workbook, sheet, adjustment);
    AdjustCharts(workbook, adjustment);
}

} // namespace Office
