#pragma once

#include <string>
#include <string_view>

namespace Office
{

class Worksheet;

/// The sheet name as a formula writes it before "!": quoted (with doubled apostrophes) where it must be.
std::string QuoteSheetName(std::string_view name);

/// The formula with every reference to sheet `from` naming sheet `to` instead. Texts in quotes are left alone.
std::string RenameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to);

/// Renames the sheet in every formula of a sheet; the sheet counts as changed when any formula changed.
void RenameSheetInFormulas(Worksheet& sheet, std::string_view from, std::string_view to);

} // namespace Office
