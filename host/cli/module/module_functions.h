#pragma once

// The functions object of the loaded module, made through the host's factory registrar as the host makes it.

#include "include/host/module/functions_interface.h"

#include <memory>

namespace Host::Cli
{

/// Null when the module registered no functions.
std::unique_ptr<LHOXIntg_FunctionsInterface> ModuleFunctions();

} // namespace Host::Cli
