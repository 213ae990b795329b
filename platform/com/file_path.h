#pragma once

// Paths as a caller of COM writes them, made into paths of this system, and their forms for comparing.

#include <filesystem>
#include <string>
#include <string_view>

namespace Com::FilePath
{

/// The path with "\" read as a separator, made absolute, and each component that doesn't exist as written matched
/// against its folder's entries ignoring case. A component without a match, and all after it, stay as written.
std::filesystem::path Native(std::u16string_view path);

/// The form by which two paths of one file compare equal: absolute, "\" as "/", without "." and "..", and in
/// lower case.
std::u16string Key(std::u16string_view path);

} // namespace Com::FilePath
