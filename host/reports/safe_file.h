#pragma once

#include <filesystem>
#include <string_view>

namespace Host::Reports
{

/// Writes the bytes to a private temporary file beside the target, flushes it and renames it into place; the file
/// keeps the target's permissions. A read-only target, or one that another program holds open, is not replaced. On
/// failure the target is as it was, no temporary file is left, and it returns false.
bool ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes);

} // namespace Host::Reports
