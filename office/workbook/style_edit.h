#pragma once

#include "office/workbook/cell_reference.h"
#include "office/workbook/style_formats.h"

#include <functional>

namespace Office
{

class Workbook;
class Worksheet;

/// Changes the formats over a range: `edit` gets a copy of each distinct format found there once, so that
/// formatting a million cells costs one edit per format they had. Whole rows and columns change without making
/// cells (see Worksheet::ChangeStyle).
void EditFormats(Workbook& workbook, Worksheet& sheet, const CellRange& range,
                 const std::function<void(CellFormat&)>& edit);
/// The same for one part of the format.
void EditFonts(Workbook& workbook, Worksheet& sheet, const CellRange& range,
               const std::function<void(FontFormat&)>& edit);
void EditFills(Workbook& workbook, Worksheet& sheet, const CellRange& range,
               const std::function<void(FillFormat&)>& edit);
/// Gives the range a number format by its code.
void SetNumberFormat(Workbook& workbook, Worksheet& sheet, const CellRange& range, std::string_view code);

} // namespace Office
