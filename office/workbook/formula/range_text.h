#pragma once

#include "office/workbook/formula/formula.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Office::Formula
{

/// One member of a range text: an area, possibly on a named sheet, or a defined name.
struct RangePart
{
    std::string sheet; ///< empty when the text named none
    Area area;
    std::string name;     ///< set for a defined name, which the workbook resolves
    bool deleted = false; ///< #REF!, a reference whose cells are gone
};

/// Reads the text that names cells, as a range, a defined name or a chart series does: "B3", "=$D:$D", "12:12",
/// "'P&L'!B3:C9", "Sheet1!$5:$5,Sheet1!$6:$6", "Total". Members are in the order they stand. Nothing when the text
/// holds anything but references, names and unions of them.
std::optional<std::vector<RangePart>> ParseRangeText(std::string_view text, const ParseOptions& options = {});

} // namespace Office::Formula
