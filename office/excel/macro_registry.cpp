/*
 * Keeps the native macro handlers in one process-wide list, newest first, and finds the first one
 * that matches a name and accepts the workbook.
 */
#include "office/excel/macro_registry.h"

#include "office/workbook/defined_names.h"

#include <vector>

namespace ExcelServer
{

namespace
{

std::vector<MacroHandler>& Handlers()
{
    // Created on first use, so a registration during static initialisation finds it ready.
    static std::vector<MacroHandler> handlers;
    return handlers;
}

} // namespace

void RegisterMacro(MacroHandler handler)
{
    Handlers().insert(Handlers().begin(), std::move(handler));
}

void UnregisterMacro(std::string_view name)
{
    std::erase_if(Handlers(), [&](const MacroHandler& handler) { return handler.name == name; });
}

const MacroHandler* FindMacro(std::string_view name, Workbook& workbook)
{
    const std::string folded = Office::FoldCase(name);
    // A handler that declines the workbook doesn't end the search; an older one of the same name
    // may still accept it. The pointer returned goes into the list, so it holds only until the
    // next registration or removal.
    for (const MacroHandler& handler : Handlers())
        if (Office::FoldCase(handler.name) == folded && handler.enabledFor(workbook))
            return &handler;
    return nullptr;
}

} // namespace ExcelServer
