#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Office
{

class Workbook;
class Worksheet;

/// Copies a worksheet into the same or another workbook, before `position`: cells with their formats, columns,
/// rows, merged areas, the kept elements, links, notes, text boxes and the sheet's own names. Formats are carried
/// over by what they are, so that a copy into another workbook looks the same. Pictures, charts and tables stay
/// with the original. Throws std::invalid_argument for a name in use.
Worksheet& CopySheet(Workbook& source, size_t index, Workbook& target, size_t position, std::string_view name);

/// The name Excel gives a copy: "Report (2)", "Report (3)"... the first not in use in the target.
std::string CopyName(const Workbook& target, std::string_view original);

} // namespace Office
