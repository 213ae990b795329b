#pragma once

#include "include/platform/windows/resources.h"

namespace Platform
{

/// The resource directory of a loaded module (null: the program), or null with the error to report.
const ResourceDirectory* ModuleResources(HMODULE module, DWORD& error);

} // namespace Platform
