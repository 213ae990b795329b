#pragma once

// The references of an old cell name as texts: the qualifier of the sheet itself taken off, as a spreadsheet writes
// it ("Data!", "'P&L'!", "'Bob''s 2024'!"), and the references to deleted cells dropped.

#include <cstddef>
#include <string>

namespace ReportDraw
{

/// The reference list without the qualifiers that name this sheet; references to other sheets keep theirs.
std::string WithoutSheetQualifier(const std::string& references, const std::string& sheetName);
/// The reference list without the references to deleted cells; "=" alone when none is left.
std::string WithoutDeletedReferences(const std::string& references, const std::string& sheetName);
std::string WithoutLeadingEquals(const std::string& text);
/// The first characters of a sheet name that fit in `limit` bytes, never cut inside a character.
std::string CutSheetName(const std::string& name, std::size_t limit);

} // namespace ReportDraw
