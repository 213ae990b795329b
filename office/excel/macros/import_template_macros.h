#pragma once

// The macros of the import templates, served by native handlers: a workbook carries them when it declares a
// template type in its document property "LedgerhawkTemplateType" (1 customers, 2 vendors, 3 items). They keep the
// callback object that the importing program hands over, write the values and error texts of the rows that failed,
// and hand the saved workbook back for import with the callback's "MarkForImport".

#include <cstdint>
#include <optional>
#include <string>

namespace ExcelServer
{

class Workbook;

namespace ImportTemplateMacros
{

/// Makes the macros known to every application of the process; again is harmless.
void Register();
/// The template type that the workbook declares, or nothing when it is no import template.
std::optional<int32_t> TemplateTypeOf(Workbook& workbook);
/// The name under which the importing program asked the workbook to be saved; empty when it asked none.
std::string SaveAsNameOf(Workbook& workbook);
/// The column that takes a row's error text: the first one right of every field of the template, below 256.
int32_t ErrorColumnOf(Workbook& workbook);

} // namespace ImportTemplateMacros

} // namespace ExcelServer
