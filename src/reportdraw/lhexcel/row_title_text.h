#pragma once

// The report's own row-title text, such as the filters it was made with, cut into lines that fit a row title.

#include <string>
#include <vector>

namespace ReportDraw
{

/// Lines of about 75 characters, each ending after the last "; " within it; a stretch without one is cut at its
/// 75th character. No character of the text is lost, and no line is cut inside a character.
std::vector<std::string> RowTitleLines(const std::string& text);

} // namespace ReportDraw
