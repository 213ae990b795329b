#pragma once

// How the widgets of a form take their room. A form has no rectangles, only rows and columns, so every size comes
// from the real font: a control is as wide as its text, a field as its longest likely value, a list as its columns,
// and the window grows when a tab or a pane needs more than it had.

#include "host/forms/model/resource_layout.h"

#include <string>

class QBoxLayout;
class QLabel;
class QTableView;
class QWidget;

namespace Forms
{
class Object;
} // namespace Forms

namespace FormsQt
{

/// Whether the object, or any object it holds, is one that takes all the width it is given (a field, a list).
bool TakesWidth(const Forms::ObjectLayout& object);
/// Sets how a new widget of the object takes room: what takes width expands, what shows a caption keeps it whole.
void SizeToContents(Forms::Object& object, QWidget& widget);
/// Lets a text wrap, but no narrower than its widest line up to a limit, so that a short text stays on one line.
void FitText(QLabel& label, const std::string& text, bool bold);
/// Adds the widget to a container's layout in the way its kind is laid out there.
void PlaceInLayout(Forms::Object& object, QWidget& widget, QBoxLayout& layout);
/// Ends a column, a group or a panel: what it holds stands at its top when a neighbour in a row is taller.
void CloseColumn(const Forms::ObjectLayout& container, QBoxLayout& layout);
/// Ends a row whose objects take no width, so that they stand together at its start and its last text reads on.
void CloseRow(const Forms::ObjectLayout& row, QBoxLayout& layout);
/// Sizes a list's columns to the form's widths, their titles and the rows now shown, and the list to its columns;
/// `again` when they were sized before, which they then never narrow. True when the list asks for more width.
bool FitColumns(Forms::Object& object, QTableView& view, bool again);
/// Makes a window big enough for what it shows now, without shrinking it.
void GrowToFit(QWidget& window);

} // namespace FormsQt
