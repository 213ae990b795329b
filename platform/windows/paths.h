#pragma once

// Paths as Windows code writes them, made into paths of this system.

#include <string>
#include <string_view>

namespace Platform
{

/// The path with "\" read as a separator, and each component that doesn't exist as written matched against its
/// folder's entries ignoring case (ASCII and Latin-1 letters). A component without a match, and all after it, stay as
/// written, so the path of a file yet to be made keeps its spelling.
std::string NativePath(std::string_view path);

/// Whether two names are equal ignoring case as NativePath does.
bool EqualIgnoringCase(std::string_view first, std::string_view second);

} // namespace Platform
