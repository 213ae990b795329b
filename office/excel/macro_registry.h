#pragma once

// Macros that workbooks carry, served by native handlers: a template names them, and a handler is enabled only for
// the workbooks that it accepts (a template of its kind). Any other macro raises, as one that doesn't exist does.

#include "include/platform/com/variant_t.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ExcelServer
{

class Workbook;

struct MacroHandler
{
    std::string name;
    /// Whether the workbook carries this macro.
    std::function<bool(Workbook& workbook)> enabledFor;
    /// Runs it with the arguments given (missing ones left out at the end).
    std::function<_variant_t(Workbook& workbook, std::span<const VARIANT* const> arguments)> run;
};

/// Adds a handler; a later one with the same name comes first.
void RegisterMacro(MacroHandler handler);
void UnregisterMacro(std::string_view name);
/// The handler of that name (ignoring case) that the workbook enables, or null.
const MacroHandler* FindMacro(std::string_view name, Workbook& workbook);

} // namespace ExcelServer
