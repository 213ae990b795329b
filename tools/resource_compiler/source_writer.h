#pragma once

#include "tools/resource_compiler/resource.h"

#include <ostream>
#include <vector>

namespace ResourceCompiler
{

/// Writes the C++ source that defines the binary's exported resource directory.
void WriteDirectorySource(const std::vector<Resource>& resources, std::ostream& out);

} // namespace ResourceCompiler
