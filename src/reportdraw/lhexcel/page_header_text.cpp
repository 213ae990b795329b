#include "src/reportdraw/lhexcel/page_header_text.h"

namespace ReportDraw
{

namespace
{

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & kContinuationMask) == kContinuation;
}

} // namespace

void AppendPageHeaderLine(std::string& section, const std::string& element)
{
    std::string line = section.empty() ? "" : "\n";
    for (std::size_t at = 0; at < element.size(); ++at)
    {
        // One piece at a time: a whole character, or an ampersand with its double.
        std::string piece(1, element[at]);
        if (element[at] == '&')
            piece += '&';
        while (at + 1 < element.size() && IsContinuation(element[at + 1]))
            piece += element[++at];
        if (section.size() + line.size() + piece.size() > kPageHeaderLimit)
            break;
        line += piece;
    }
    if (section.size() + line.size() <= kPageHeaderLimit && line != "\n")
        section += line;
}

} // namespace ReportDraw
