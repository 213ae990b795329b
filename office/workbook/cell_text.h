#pragma once

#include "office/workbook/cell_reference.h"

#include <string>
#include <string_view>

namespace Office
{

class Workbook;
class Worksheet;

/// What the cell shows: its value in its number format.
std::string TextOf(const Workbook& workbook, const Worksheet& sheet, CellAddress cell);

/// Writes text into a cell as a user typing it would: numbers, dates, times, truth values and errors become
/// values and may bring their number format, "=..." becomes a formula, a leading apostrophe keeps the rest as
/// text, and in a cell formatted as text everything stays text. An empty text empties the cell. A formula that
/// can't be read throws Formula::FormulaError and changes nothing.
void WriteText(Workbook& workbook, Worksheet& sheet, CellAddress cell, std::string_view text);

} // namespace Office
