/*
 * Replaces the characters that markup reserves by entities, in two ways. EscapePreviewText makes
 * several passes over a copy, so the order of its passes matters; EscapeXmlCharacters reads each
 * character once and can't escape its own output. NeedsXmlEscape looks for the same five
 * characters, so a caller can skip the copying.
 */
#include "src/reportdraw/xaml/xml_escape.h"

#include <array>
#include <utility>

namespace
{

/// The middle dot: its Windows-1252 byte, and the same character in UTF-8.
constexpr std::string_view kMiddleDot1252 = "\xB7";
constexpr std::string_view kMiddleDotUtf8 = "\xC2\xB7";

// The search goes on behind the inserted text: "&" becomes "&amp;", whose own "&" is not found
// again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string EscapePreviewText(std::string_view text)
{
    std::string escaped(text);
    if (escaped.empty())
        return escaped;
    // Run after the others, this pass would turn "&lt;" into "&amp;lt;".
    ReplaceAll(escaped, "&", "&amp;");
    // The blanks belong to the match, so the one-byte dot can't hit the second byte of the UTF-8
    // dot.
    for (const std::string_view dot : {kMiddleDotUtf8, kMiddleDot1252})
        ReplaceAll(escaped, " " + std::string(dot) + " ", " . ");
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRest = {
        {{"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&apos;"}}};
    for (const auto& [from, to] : kRest)
        ReplaceAll(escaped, from, to);
    return escaped;
}

std::string EscapeXmlCharacters(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text)
        switch (character)
        {
        case '"':
            escaped += "&quot;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += character;
        }
    return escaped;
}

bool NeedsXmlEscape(std::string_view text)
{
    return text.find_first_of("\"&'<>") != std::string_view::npos;
}
