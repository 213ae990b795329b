#pragma once

#include <cstdint>

namespace Office
{

class Workbook;
class Worksheet;

/// Gives columns first to last the width that their widest shown text needs, in one pass over the sheet's
/// cells. Widths are in characters of the default font, as Excel counts them; empty columns keep theirs.
void FitColumns(Workbook& workbook, Worksheet& sheet, int32_t first, int32_t last);

} // namespace Office
