/*
 * Reads and changes the view settings of whichever sheet is active at the time of the call; the
 * window itself keeps only its workbook. The pane properties go through Read and Write, which
 * fetch and store the whole Panes record, so a setter reads it before changing one field. Changes
 * end in Changed, which marks the workbook unsaved.
 */
#include "office/excel/window.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/sheet_settings.h"

namespace ExcelServer
{

namespace
{

Office::Worksheet& ActiveSheetOf(Workbook& workbook)
{
    Office::Workbook& model = workbook.Model();
    // Without a sheet there is no active position to index.
    if (model.SheetCount() == 0)
        Refuse("The workbook has no sheet");
    return model.Sheet(model.ActiveSheet());
}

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

bool Window::DisplayGridlines()
{
    return Office::ShowsGridlines(ActiveSheetOf(*m_workbook));
}

void Window::SetDisplayGridlines(bool show)
{
    Office::SetShowsGridlines(ActiveSheetOf(*m_workbook), show);
    m_workbook->Changed();
}

Office::Panes Window::Read()
{
    return Office::PanesOf(ActiveSheetOf(*m_workbook));
}

void Window::Write(const Office::Panes& panes)
{
    Office::SetPanes(ActiveSheetOf(*m_workbook), panes);
    m_workbook->Changed();
}

bool Window::Split()
{
    const Office::Panes panes = Read();
    // Frozen panes don't count as split: with 1 frozen row this is false, though SplitRow still
    // reads 1.
    return !panes.frozen && (panes.columns > 0 || panes.rows > 0);
}

void Window::SetSplit(bool split)
{
    Office::Panes panes = Read();
    // Turning the split off resets the whole record, frozen state included. Turning it on keeps
    // existing counts and sets 1 row only when there are none.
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
    // The largest count is kMaxColumns - 1, which leaves at least one column beyond the split.
    if (columns < 0 || columns >= Office::kMaxColumns)
        Refuse("Unable to set the SplitColumn property of the Window class");
    Office::Panes panes = Read();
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
    Office::Panes panes = Read();
    panes.rows = rows;
    Write(panes);
}

bool Window::FreezePanes()
{
    return Read().frozen;
}

void Window::SetFreezePanes(bool freeze)
{
    Office::Panes panes = Read();
    // Only the flag changes, so the panes freeze at the counts already set.
    panes.frozen = freeze;
    Write(panes);
}

} // namespace ExcelServer
