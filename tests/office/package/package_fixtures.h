#pragma once

#include "tests/support/files/scratch_folder.h"

#include <map>
#include <string>

namespace Testing
{

/// Zips the parts with Python's own zip writer, by default at the lowest compression level, so that a copy that we
/// recompressed would differ from the original.
std::string ZipWithPython(const ScratchFolder& folder, const std::string& name,
                          const std::map<std::string, std::string>& entries, int level = 1);

/// A small package as another program writes it: content types, relationships, a main part, an unknown part.
std::string ForeignPackage(const ScratchFolder& folder, const std::string& name = "foreign.zip");

/// Each entry's compression method and compressed bytes, as they stand in the file.
std::map<std::string, std::string> RawEntries(const std::string& file);

} // namespace Testing
