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

/// The text's pieces that can't be split: a whole character, an ampersand with its double, or a code ("&P").
std::string NextPiece(const std::string& text, std::size_t& at, bool doubleAmpersands)
{
    std::string piece(1, text[at]);
    if (text[at] == '&')
    {
        if (doubleAmpersands)
            piece += '&';
        else if (at + 1 < text.size())
            piece += text[++at];
    }
    while (at + 1 < text.size() && IsContinuation(text[at + 1]))
        piece += text[++at];
    ++at;
    return piece;
}

} // namespace

void AppendFontCode(std::string& section, const PageFont& font, const std::string& text, bool doubleAmpersands)
{
    std::string switches;
    if (font.underline)
        switches += "&U";
    if (font.strikeOut)
        switches += "&S";
    std::string code;
    if (!font.face.empty())
        code = "&\"" + font.face + "," + font.style + "\"&" + std::to_string(font.size) + switches + " ";
    // The switches that the code turns on are turned off again after the text, so they must fit as well.
    const std::size_t closing = font.face.empty() ? 0 : switches.size();
    if (section.size() + code.size() + closing >= kPageHeaderLimit)
        return;
    std::string body;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::string piece = NextPiece(text, at, doubleAmpersands);
        if (section.size() + code.size() + body.size() + piece.size() + closing > kPageHeaderLimit)
            break;
        body += piece;
    }
    if (body.empty() && !text.empty())
        return;
    section += code + body;
    if (!font.face.empty())
        section += switches;
}

} // namespace ReportDraw
