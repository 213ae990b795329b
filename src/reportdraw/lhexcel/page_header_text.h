#pragma once

// The printed page header's and footer's texts, in the codes of a page set-up, where "&" starts a code.

#include <cstddef>
#include <string>

namespace ReportDraw
{

/// The most characters one section of a page header or footer may hold.
inline constexpr std::size_t kPageHeaderLimit = 255;

/// How a text looks in a page header: its face, style ("Bold Italic", "Italic", "Bold", "Regular"), size in points,
/// underline and strike-through.
struct PageFont
{
    std::string face;
    std::string style;
    int size = 0;
    bool underline = false;
    bool strikeOut = false;
};

/// Appends a text with its font code to a section; with `doubleAmpersands` each "&" of the text stands for itself.
/// What does not fit the limit is cut: never inside a code, a doubled ampersand or a character, and a font code
/// comes only with some of its text.
void AppendFontCode(std::string& section, const PageFont& font, const std::string& text, bool doubleAmpersands);

} // namespace ReportDraw
