#pragma once

#include <cstdint>

namespace Office
{

class Workbook;
class Worksheet;

/// Gives columns first to last the width that their widest shown text needs, in one pass over the sheet's
/// cells. Widths are in characters of the default font, as Excel counts them; empty columns keep theirs. A formula
/// is measured by the result stored with it, which the caller brings up to date first.
void FitColumns(Workbook& workbook, Worksheet& sheet, int32_t first, int32_t last);

} // namespace Office
