/*
 * Reads and edits the settings a worksheet keeps as XML text: window split, gridlines, page setup,
 * header and footer texts, and the auto filter. An edit parses one element into a small document,
 * changes the tree and writes the text back, so attributes and children it does not touch survive.
 * Readers use the same parse but store nothing. The filter functions also reach outside their
 * element, to the hidden flags of rows and to the workbook's defined names.
 */
#include "office/workbook/sheet_settings.h"

#include "office/workbook/formula/grid.h"
#include "office/workbook/workbook.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Office
{
namespace
{

constexpr std::string_view kFilterName = "_xlnm._FilterDatabase";
constexpr double kTwipsPerPoint = 20;
constexpr double kPointsPerCharacter = 7.0 * 0.75; // a character of the default font, as a column counts them
// The margins a new sheet prints with, in inches; the element needs all six.
constexpr std::string_view kDefaultMargins =
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)";
// A name's place here is its rank when SetSettingText inserts a child.
constexpr std::array<std::string_view, 6> kHeaderFooterOrder{"oddHeader",  "oddFooter",   "evenHeader",
                                                             "evenFooter", "firstHeader", "firstFooter"};

// The root is a handle into the document and is good only while the document lives, so the two
// travel together.
struct Fragment
{
    pugi::xml_document document;
    pugi::xml_node root;
};

// The element of the sheet as a document to edit, made when the sheet has none.
Fragment Load(const Worksheet& sheet, std::string_view element)
{
    Fragment fragment;
    std::string xml = sheet.ElementXml(element);
    // An element made up here reaches the sheet only through Store. Margins begin with all six
    // values because a caller may set just one; other elements start out empty.
    if (xml.empty())
        xml = element == "pageMargins" ? std::string(kDefaultMargins)
                                       : "<" + sheet.Prefix() + std::string(element) + "/>";
    // Whitespace-only text, which the default parse drops, is kept so that the element goes back
    // as it was spaced. The buffer is copied, so the local string may go.
    fragment.document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    fragment.root = fragment.document.document_element();
    return fragment;
}

void Store(Worksheet& sheet, std::string_view element, const Fragment& fragment)
{
    sheet.SetElementXml(element, NodeXml(fragment.root));
}

// Makes the view for the setters; readers look it up themselves and take a null node as the
// defaults. The schema requires workbookViewId on a view.
pugi::xml_node FirstView(Fragment& views, const std::string& prefix)
{
    pugi::xml_node view = ChildNamed(views.root, "sheetView");
    if (!view)
    {
        view = views.root.append_child((prefix + "sheetView").c_str());
        view.append_attribute("workbookViewId") = "0";
    }
    return view;
}

// Looks for the attribute first, because appending another of the same name would make the XML
// ill-formed.
void SetAttribute(pugi::xml_node node, const char* name, std::string_view value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(std::string(value).c_str());
}

} // namespace

Panes PanesOf(const Worksheet& sheet)
{
    Fragment views = Load(sheet, "sheetViews");
    const pugi::xml_node pane = ChildNamed(ChildNamed(views.root, "sheetView"), "pane");
    if (!pane)
        return {};
    Panes panes;
    // Matches "frozen" as well as "frozenSplit". The state decides the unit: whole rows and
    // columns when frozen, lengths otherwise.
    panes.frozen = std::string_view(pane.attribute("state").value()).starts_with("frozen");
    if (panes.frozen)
    {
        panes.rows = static_cast<int32_t>(pane.attribute("ySplit").as_double());
        panes.columns = static_cast<int32_t>(pane.attribute("xSplit").as_double());
    }
    else
    {
        // Turns a length back into a count at the default size, rounded to the nearest: with rows
        // 15 points high, 900 / (15 * 20) gives 3.
        panes.rows = static_cast<int32_t>(
            std::lround(pane.attribute("ySplit").as_double() / (sheet.DefaultRowHeight() * kTwipsPerPoint)));
        panes.columns =
            static_cast<int32_t>(std::lround(pane.attribute("xSplit").as_double() /
                                             (sheet.DefaultColumnWidth() * kPointsPerCharacter * kTwipsPerPoint)));
    }
    return panes;
}

// Rebuilds the split instead of editing it. The selections go as well, since each may name a pane
// that no longer exists afterwards.
void SetPanes(Worksheet& sheet, const Panes& panes)
{
    Fragment views = Load(sheet, "sheetViews");
    pugi::xml_node view = FirstView(views, sheet.Prefix());
    if (pugi::xml_node old = ChildNamed(view, "pane"))
        view.remove_child(old);
    while (pugi::xml_node selection = ChildNamed(view, "selection"))
        view.remove_child(selection);
    if (panes.rows > 0 || panes.columns > 0)
    {
        // The schema puts the pane ahead of the selections, so it becomes the first child. Rows
        // and columns together make bottomRight active, rows alone bottomLeft, columns alone
        // topRight.
        pugi::xml_node pane = view.prepend_child((sheet.Prefix() + "pane").c_str());
        const char* active = panes.rows > 0 && panes.columns > 0 ? "bottomRight"
                             : panes.rows > 0                    ? "bottomLeft"
                                                                 : "topRight";
        if (panes.frozen)
        {
            if (panes.columns > 0)
                pane.append_attribute("xSplit") = panes.columns;
            if (panes.rows > 0)
                pane.append_attribute("ySplit") = panes.rows;
        }
        else
        {
            // An unfrozen split is measured in twentieths of a point.
            if (panes.columns > 0)
                pane.append_attribute("xSplit") =
                    NumberText(panes.columns * sheet.DefaultColumnWidth() * kPointsPerCharacter * kTwipsPerPoint)
                        .c_str();
            if (panes.rows > 0)
                pane.append_attribute("ySplit") =
                    NumberText(panes.rows * sheet.DefaultRowHeight() * kTwipsPerPoint).c_str();
        }
        // The first cell past the split: 2 rows and 1 column give row 3, column 2, which is B3.
        pane.append_attribute("topLeftCell") = CellName({panes.rows + 1, panes.columns + 1}).c_str();
        pane.append_attribute("activePane") = active;
        pane.append_attribute("state") = panes.frozen ? "frozen" : "split";
        pugi::xml_node selection = view.insert_child_after((sheet.Prefix() + "selection").c_str(), pane);
        selection.append_attribute("pane") = active;
    }
    Store(sheet, "sheetViews", views);
}

bool ShowsGridlines(const Worksheet& sheet)
{
    Fragment views = Load(sheet, "sheetViews");
    // A missing attribute means shown, hence the default of true; SetShowsGridlines relies on this
    // and removes the attribute instead of writing "1".
    return BooleanAttribute(ChildNamed(views.root, "sheetView"), "showGridLines", true);
}

void SetShowsGridlines(Worksheet& sheet, bool show)
{
    Fragment views = Load(sheet, "sheetViews");
    pugi::xml_node view = FirstView(views, sheet.Prefix());
    view.remove_attribute("showGridLines");
    if (!show)
        view.prepend_attribute("showGridLines") = "0";
    Store(sheet, "sheetViews", views);
}

std::optional<std::string> SettingOf(const Worksheet& sheet, std::string_view element, std::string_view attribute)
{
    // Tested before Load, which makes up a missing element: a sheet without pageMargins would
    // otherwise report 0.7 for "left" as if it had been set.
    if (sheet.ElementXml(element).empty())
        return std::nullopt;
    Fragment fragment = Load(sheet, element);
    const pugi::xml_attribute found = fragment.root.attribute(std::string(attribute).c_str());
    return found ? std::optional<std::string>(found.value()) : std::nullopt;
}

void SetSetting(Worksheet& sheet, std::string_view element, std::string_view attribute, std::string_view value)
{
    Fragment fragment = Load(sheet, element);
    if (value.empty())
        fragment.root.remove_attribute(std::string(attribute).c_str());
    else
        SetAttribute(fragment.root, std::string(attribute).c_str(), value);
    Store(sheet, element, fragment);
}

std::string SettingTextOf(const Worksheet& sheet, std::string_view element, std::string_view child)
{
    if (sheet.ElementXml(element).empty())
        return {};
    Fragment fragment = Load(sheet, element);
    return ChildNamed(fragment.root, child).text().get();
}

void SetSettingText(Worksheet& sheet, std::string_view element, std::string_view child, std::string_view text)
{
    Fragment fragment = Load(sheet, element);
    pugi::xml_node node = ChildNamed(fragment.root, child);
    if (!node)
    {
        // Header and footer texts have a fixed order.
        const auto rank = [](std::string_view name) {
            // A name outside the list ranks 6, behind all the known ones, and is therefore
            // appended.
            return std::find(kHeaderFooterOrder.begin(), kHeaderFooterOrder.end(), name) - kHeaderFooterOrder.begin();
        };
        pugi::xml_node before;
        // Finds the first element that belongs after the new one: with oddHeader (0) and
        // firstHeader (4) present, evenHeader (2) goes before firstHeader.
        for (pugi::xml_node each : fragment.root.children())
            if (each.type() == pugi::node_element && rank(LocalName(each)) > rank(child))
            {
                before = each;
                break;
            }
        const std::string name = sheet.Prefix() + std::string(child);
        node =
            before ? fragment.root.insert_child_before(name.c_str(), before) : fragment.root.append_child(name.c_str());
    }
    node.text() = std::string(text).c_str();
    Store(sheet, element, fragment);
}

std::optional<CellRange> AutoFilterOf(const Worksheet& sheet)
{
    const std::optional<std::string> ref = SettingOf(sheet, "autoFilter", "ref");
    return ref ? ParseCellRange(*ref) : std::nullopt;
}

void SetAutoFilter(Workbook& workbook, Worksheet& sheet, std::optional<CellRange> range)
{
    if (!range)
    {
        sheet.SetElementXml("autoFilter", {});
        workbook.Names().Remove(kFilterName, sheet.Id());
        return;
    }
    sheet.SetElementXml("autoFilter", "<" + sheet.Prefix() + "autoFilter ref=\"" + RangeName(*range) + "\"/>");
    std::string formula = Formula::SheetQualifier(sheet.Name()) + "!";
    // Builds an absolute reference such as Sheet1!$A$1:$D$20. A trailing '!' shows that no corner
    // is written yet, so the colon comes only before the second. Each corner is cut at its first
    // digit: D20 becomes $D$20.
    for (const std::string& corner : {CellName(range->first), CellName(range->last)})
    {
        if (formula.back() != '!')
            formula += ':';
        const size_t digits = corner.find_first_of("0123456789");
        formula += "$" + corner.substr(0, digits) + "$" + corner.substr(digits);
    }
    workbook.Names().Set({.name = std::string(kFilterName), .sheet = sheet.Id(), .formula = formula, .hidden = true});
}

void ShowAllData(Worksheet& sheet)
{
    const std::optional<CellRange> range = AutoFilterOf(sheet);
    if (!range)
        return;
    Fragment filter = Load(sheet, "autoFilter");
    for (pugi::xml_node column = ChildNamed(filter.root, "filterColumn"); column;)
    {
        // Taken before the column may be removed, after which it has no sibling to lead on to.
        const pugi::xml_node next = column.next_sibling(column.name());
        // A column whose arrow is hidden keeps saying so; only its condition goes.
        const bool hidden = column.attribute("hiddenButton").as_bool();
        while (pugi::xml_node condition = column.first_child())
            column.remove_child(condition);
        if (!hidden)
            filter.root.remove_child(column);
        column = next;
    }
    Store(sheet, "autoFilter", filter);
    // The first row of the range holds the headings and is left alone: for rows 1 to 20, rows 2 to
    // 20 are shown, those hidden by hand included.
    for (auto& [index, row] : sheet.Cells().Rows())
        if (index > range->first.row && index <= range->last.row)
            row.format.hidden = false;
}

bool SetFilterArrow(Worksheet& sheet, int32_t field, bool visible)
{
    const std::optional<CellRange> range = AutoFilterOf(sheet);
    // The width sets the limit: a filter on columns B to E has the fields 0 to 3.
    if (!range || field < 0 || field > range->last.column - range->first.column)
        return false;
    Fragment filter = Load(sheet, "autoFilter");
    // The columns stand in the order of their numbers.
    pugi::xml_node column = ChildNamed(filter.root, "filterColumn");
    // Stops at the field's own entry or at the first with a higher number, which is then the one
    // to insert before.
    while (column && column.attribute("colId").as_int() < field)
        column = column.next_sibling(column.name());
    if (!column || column.attribute("colId").as_int() != field)
    {
        // A column without an entry shows its arrow already, so nothing needs writing.
        if (visible)
            return true;
        const std::string name = sheet.Prefix() + "filterColumn";
        column =
            column ? filter.root.insert_child_before(name.c_str(), column) : filter.root.append_child(name.c_str());
        column.append_attribute("colId") = field;
    }
    if (visible)
    {
        column.remove_attribute("hiddenButton");
        // Without the attribute, an entry that has no condition says nothing more and goes; one
        // with a condition stays.
        if (!column.first_child())
            filter.root.remove_child(column);
    }
    else
        SetAttribute(column, "hiddenButton", "1");
    Store(sheet, "autoFilter", filter);
    return true;
}

} // namespace Office
