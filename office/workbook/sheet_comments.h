#pragma once

#include "office/package/package.h"
#include "office/workbook/worksheet.h"

namespace Office
{

/// Reads the notes of a sheet from its comments part.
void ReadComments(const Package& package, Worksheet& sheet);

/// Writes the notes of a sheet: the comments part, and the shapes that show them in the sheet's legacy drawing,
/// where any other shapes (buttons, controls) stay as they are.
void WriteComments(Package& package, Worksheet& sheet);

} // namespace Office
