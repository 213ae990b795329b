#pragma once

// The macros that the add-in template carries, served by native handlers. Installing the template enables its
// macros in that application; a macro that no installed add-in carries raises, as one that doesn't exist does.

#include "include/platform/com/variant_t.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace WordServer
{

class Application;

struct MacroHandler
{
    std::string name;
    /// Runs the macro with the arguments given (missing ones left out at the end).
    std::function<_variant_t(Application& application, std::span<const VARIANT* const> arguments)> run;
};

/// The handler of that name, ignoring case, or null.
const MacroHandler* FindMacro(std::string_view name);

} // namespace WordServer
