#pragma once

// A binary's resource folder holds one folder per resource type, named by the type's number and a word
// ("319-messages", "312-forms"); below it, at any depth, one file per resource, named by the resource's number and
// optionally a description ("1700-office-errors.txt"), or by its name in capitals ("WRITE_LETTERS.txt"). Files
// elsewhere, such as a README, are not resources.

#include "tools/resource_compiler/resource.h"

#include <filesystem>
#include <vector>

namespace ResourceCompiler
{

/// Every resource of the folder, sorted by type and name, message tables compiled.
std::vector<Resource> ReadResourceFolder(const std::filesystem::path& folder);

} // namespace ResourceCompiler
