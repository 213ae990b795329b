#include "office/excel/window.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/sheet_element_editor.h"
#include "office/excel/workbook.h"

#include <pugixml.hpp>

namespace ExcelServer
{

namespace
{

constexpr const char* kViews = "sheetViews";
/// A split that is not frozen is kept in twentieths of a point: the default column and row in those.
constexpr int32_t kColumnTwips = 960;
constexpr int32_t kRowTwips = 300;

/// The view of the sheet: its first sheetView, and the pane inside it.
class SheetView
{
public:
    explicit SheetView(Office::Worksheet& sheet) : m_editor(sheet, kViews), m_prefix(sheet.Prefix()) {}

    pugi::xml_node View()
    {
        pugi::xml_node view = m_editor.Child(m_editor.Root(), "sheetView", false);
        if (!view)
        {
            view = m_editor.Child(m_editor.Root(), "sheetView", true);
            view.append_attribute("workbookViewId") = 0;
        }
        return view;
    }
    pugi::xml_node Pane() { return m_editor.Child(View(), "pane", false); }
    /// The pane, which comes first in its view.
    pugi::xml_node MakePane()
    {
        pugi::xml_node pane = Pane();
        return pane ? pane : View().prepend_child((m_prefix + "pane").c_str());
    }
    void Save() { m_editor.Save(); }

private:
    SheetElementEditor m_editor;
    std::string m_prefix;
};

} // namespace

const Com::DispatchTable<Window>& Window::Table()
{
    using W = Window;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<W> table{
        ServerClass(),
        Com::Property<&W::DisplayGridlines, &W::SetDisplayGridlines>(Id::kDisplayGridlines, "DisplayGridlines"),
        Com::Property<&W::Split, &W::SetSplit>(Id::kSplit, "Split"),
        Com::Property<&W::SplitColumn, &W::SetSplitColumn>(Id::kSplitColumn, "SplitColumn"),
        Com::Property<&W::SplitRow, &W::SetSplitRow>(Id::kSplitRow, "SplitRow"),
        Com::Property<&W::FreezePanes, &W::SetFreezePanes>(Id::kFreezePanes, "FreezePanes"),
    };
    return table;
}

Window::Window(_com_ptr_t<Workbook> workbook) : m_workbook(std::move(workbook)) {}

static Office::Worksheet& ActiveSheetOf(Workbook& workbook)
{
    Office::Workbook& model = workbook.Model();
    if (model.SheetCount() == 0)
        Refuse("The workbook has no sheet");
    return model.Sheet(model.ActiveSheet());
}

bool Window::DisplayGridlines()
{
    SheetView view(ActiveSheetOf(*m_workbook));
    return view.View().attribute("showGridLines").as_bool(true);
}

void Window::SetDisplayGridlines(bool show)
{
    SheetView view(ActiveSheetOf(*m_workbook));
    if (show)
        view.View().remove_attribute("showGridLines");
    else
        SetAttribute(view.View(), "showGridLines", "0");
    view.Save();
    m_workbook->Changed();
}

Window::Panes Window::Read()
{
    SheetView view(ActiveSheetOf(*m_workbook));
    const pugi::xml_node pane = view.Pane();
    Panes panes;
    if (!pane)
        return panes;
    panes.frozen = std::string_view(pane.attribute("state").as_string()).starts_with("frozen");
    const double x = pane.attribute("xSplit").as_double();
    const double y = pane.attribute("ySplit").as_double();
    panes.columns = static_cast<int32_t>(panes.frozen ? x : x / kColumnTwips);
    panes.rows = static_cast<int32_t>(panes.frozen ? y : y / kRowTwips);
    return panes;
}

void Window::Write(const Panes& panes)
{
    SheetView view(ActiveSheetOf(*m_workbook));
    if (panes.columns <= 0 && panes.rows <= 0)
        view.View().remove_child(view.Pane());
    else
    {
        pugi::xml_node pane = view.MakePane();
        for (const char* name : {"xSplit", "ySplit", "topLeftCell", "activePane", "state"})
            pane.remove_attribute(name);
        const int32_t x = panes.frozen ? panes.columns : panes.columns * kColumnTwips;
        const int32_t y = panes.frozen ? panes.rows : panes.rows * kRowTwips;
        if (panes.columns > 0)
            SetAttribute(pane, "xSplit", std::to_string(x));
        if (panes.rows > 0)
            SetAttribute(pane, "ySplit", std::to_string(y));
        SetAttribute(pane, "topLeftCell", Office::CellName({panes.rows + 1, panes.columns + 1}));
        const char* active = panes.columns > 0 && panes.rows > 0 ? "bottomRight"
                             : panes.rows > 0                    ? "bottomLeft"
                                                                 : "topRight";
        SetAttribute(pane, "activePane", active);
        SetAttribute(pane, "state", panes.frozen ? "frozen" : "split");
    }
    view.Save();
    m_workbook->Changed();
}

bool Window::Split()
{
    const Panes panes = Read();
    return !panes.frozen && (panes.columns > 0 || panes.rows > 0);
}

void Window::SetSplit(bool split)
{
    Panes panes = Read();
    if (!split)
        panes = {};
    else if (panes.columns == 0 && panes.rows == 0)
        panes.rows = 1;
    Write(panes);
}

int32_t Window::SplitColumn()
{
    return Read().columns;
}

void Window::SetSplitColumn(int32_t columns)
{
    if (columns < 0 || columns >= Office::kMaxColumns)
        Refuse("Unable to set the SplitColumn property of the Window class");
    Panes panes = Read();
    panes.columns = columns;
    Write(panes);
}

int32_t Window::SplitRow()
{
    return Read().rows;
}

void Window::SetSplitRow(int32_t rows)
{
    if (rows < 0 || rows >= Office::kMaxRows)
        Refuse("Unable to set the SplitRow property of the Window class");
    Panes panes = Read();
    panes.rows = rows;
    Write(panes);
}

bool Window::FreezePanes()
{
    return Read().frozen;
}

void Window::SetFreezePanes(bool freeze)
{
    Panes panes = Read();
    panes.frozen = freeze;
    Write(panes);
}

} // namespace ExcelServer
