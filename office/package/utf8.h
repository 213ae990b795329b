#pragma once

#include <string>

namespace Office
{

/// Appends a character of the Basic Multilingual Plane (below 0x10000) as UTF-8: what the Windows-1252 table and the
/// UTF-16 escapes of the formats give.
void AppendUtf8(std::string& out, char32_t value);

} // namespace Office
