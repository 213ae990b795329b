#pragma once

#include <string>
#include <string_view>

/// The preview's escaping: "&" first, then a middle dot between blanks becomes " . ", then quotes, "<", ">" and
/// apostrophes.
std::string EscapePreviewText(std::string_view text);

/// Plain XML escaping of the five characters that markup reserves.
std::string EscapeXmlCharacters(std::string_view text);

/// Whether the text holds one of the five characters that XML escapes.
bool NeedsXmlEscape(std::string_view text);
