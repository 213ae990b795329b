#pragma once

// The printed page header's texts, in the codes of a page set-up, where "&" starts a code.

#include <cstddef>
#include <string>

namespace ReportDraw
{

/// The most characters one section of a page header may hold.
inline constexpr std::size_t kPageHeaderLimit = 255;

/// Appends an element on a line of its own, its ampersands doubled, cut to fit the limit: never inside a code, a
/// doubled ampersand or a character.
void AppendPageHeaderLine(std::string& section, const std::string& element);

} // namespace ReportDraw
