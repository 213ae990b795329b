#pragma once

#include <string_view>

namespace Office
{

class Workbook;
class Worksheet;
class DefinedNames;

/// Renames the sheet in every formula of a sheet; the sheet counts as changed when any formula changed.
void RenameSheetInFormulas(Worksheet& sheet, std::string_view from, std::string_view to);
/// Renames the sheet in the names' formulas.
void RenameSheetInNames(DefinedNames& names, std::string_view from, std::string_view to);
/// Renames the sheet where kept parts name it: conditional formats, validations and links of every sheet, and
/// chart series.
void RenameSheetInParts(Workbook& workbook, std::string_view from, std::string_view to);
/// What referred to a sheet that is going away now reads #REF!: formulas of the other sheets and names.
void ForgetSheetInFormulas(Workbook& workbook, std::string_view name);

} // namespace Office
