#pragma once

// What the last Find of a workbook looked for, which FindNext repeats on any range of that sheet, as the user's
// "find next" does.

#include "office/workbook/cell_reference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ExcelServer
{

struct CellSearch
{
    uint32_t sheetId = 0;
    std::string pattern; ///< with the wildcards of a partial match, folded unless the case must match
    bool formulas = true;
    bool byColumns = false;
    bool backwards = false;
    bool matchCase = false;
    /// Whether a number cell can match at all; a pattern that asks for other characters passes numbers by.
    bool numbersCanMatch = true;
    /// The cells that held something when the search began, in its order; each is looked at again when its turn
    /// comes, so cells cleared in between are passed over.
    std::vector<Office::CellAddress> cells;
};

} // namespace ExcelServer
