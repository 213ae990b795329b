#pragma once

#include <string_view>

namespace Office
{

class Worksheet;
class DefinedNames;

/// Renames the sheet in every formula of a sheet; the sheet counts as changed when any formula changed.
void RenameSheetInFormulas(Worksheet& sheet, std::string_view from, std::string_view to);
/// Renames the sheet in the names' formulas.
void RenameSheetInNames(DefinedNames& names, std::string_view from, std::string_view to);

} // namespace Office
