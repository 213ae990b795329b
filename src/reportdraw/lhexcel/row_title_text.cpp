/*
 * Cuts a long text into row-title lines, preferring a break after a semicolon, and returns at
 * least one line even for empty text.
 */
#include "src/reportdraw/lhexcel/row_title_text.h"

#include <algorithm>
#include <cstddef>

namespace ReportDraw
{
namespace
{

constexpr std::size_t kLineChars = 75;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string> RowTitleLines(const std::string& text)
{
    // Lengths are in bytes. At most count - 1 cuts are made, and the last line takes the rest: 149
    // bytes stay one line, 150 get one cut.
    const std::size_t count = std::max<std::size_t>(1, text.size() / kLineChars);
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t line = 0; line + 1 < count && at < text.size(); ++line)
    {
        const std::string stretch = text.substr(at, kLineChars);
        const std::size_t semicolon = stretch.rfind(';');
        if (semicolon == std::string::npos)
        {
            // Without a "; " the line is cut where it is full, though never inside a character.
            std::size_t end = stretch.size();
            // The byte at the cut would open the next line, so the cut steps back while that is a
            // continuation byte; stopping at 1 keeps `at` moving.
            while (end > 1 && at + end < text.size() && IsContinuationByte(text[at + end]))
                --end;
            lines.push_back(text.substr(at, end));
            at += end;
            continue;
        }
        lines.push_back(stretch.substr(0, semicolon + 1));
        at += semicolon + 1;
        if (at < text.size() && text[at] == ' ')
            ++at;
    }
    lines.push_back(at < text.size() ? text.substr(at) : std::string());
    return lines;
}

} // namespace ReportDraw
