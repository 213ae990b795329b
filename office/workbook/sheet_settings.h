#pragma once

#include "office/workbook/cell_reference.h"

#include <optional>
#include <string>
#include <string_view>

namespace Office
{

class Workbook;
class Worksheet;

/// The split of the sheet's window: rows above and columns left of it, and whether they are frozen.
struct Panes
{
    int32_t rows = 0;
    int32_t columns = 0;
    bool frozen = false;
};

Panes PanesOf(const Worksheet& sheet);
/// Splits the window after `rows` rows and `columns` columns, frozen or not; 0 and 0 remove the split.
void SetPanes(Worksheet& sheet, const Panes& panes);
bool ShowsGridlines(const Worksheet& sheet);
void SetShowsGridlines(Worksheet& sheet, bool show);

/// An attribute of one of the sheet's settings elements ("pageSetup", "pageMargins", "printOptions", "sheetPr"...);
/// nothing when the element or the attribute is not there.
std::optional<std::string> SettingOf(const Worksheet& sheet, std::string_view element, std::string_view attribute);
/// Sets the attribute, making the element where the sheet has none; an empty value removes the attribute.
void SetSetting(Worksheet& sheet, std::string_view element, std::string_view attribute, std::string_view value);
/// The text of a child of an element ("headerFooter", "oddHeader"); empty when there is none.
std::string SettingTextOf(const Worksheet& sheet, std::string_view element, std::string_view child);
void SetSettingText(Worksheet& sheet, std::string_view element, std::string_view child, std::string_view text);

/// The sheet's filter range, if it has one.
std::optional<CellRange> AutoFilterOf(const Worksheet& sheet);
/// Puts a filter on the range, replacing any other; with nothing, removes it. The workbook keeps the hidden name
/// that marks the filtered range, as Excel does.
void SetAutoFilter(Workbook& workbook, Worksheet& sheet, std::optional<CellRange> range);
/// Shows every row again and drops the filter conditions; the filter stays, with the arrows it shows.
void ShowAllData(Worksheet& sheet);
/// Shows or hides the arrow of a column of the sheet's filter, counted from 0; false when the sheet has no filter
/// or the filter has no such column.
bool SetFilterArrow(Worksheet& sheet, int32_t field, bool visible);

} // namespace Office
