#include "platform/windows/text_encoding.h"

#include <array>

namespace Platform
{
namespace
{

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep
// their own value, as the system's conversion does.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned char kFirstHighControl = 0x80;
constexpr unsigned char kLastHighControl = 0x9F;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The sequence length that a lead byte announces, with the smallest code point that may use it; 0 for a byte that
// can't lead.
struct SequenceShape
{
    std::size_t length;
    char32_t smallest;
    char32_t bits;
};

SequenceShape ShapeOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1, 0, lead};
    if ((lead & 0xE0) == 0xC0)
        return {2, 0x80, static_cast<char32_t>(lead & 0x1F)};
    if ((lead & 0xF0) == 0xE0)
        return {3, 0x800, static_cast<char32_t>(lead & 0x0F)};
    if ((lead & 0xF8) == 0xF0)
        return {4, 0x10000, static_cast<char32_t>(lead & 0x07)};
    return {0, 0, 0};
}

} // namespace

DecodedCharacter DecodeCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const SequenceShape shape = ShapeOf(lead);
    const DecodedCharacter asByte{Windows1252Character(lead), 1};
    if (shape.length == 0 || shape.length > text.size())
        return asByte;
    char32_t codePoint = shape.bits;
    for (std::size_t i = 1; i < shape.length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(next))
            return asByte;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const bool surrogate = codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate;
    if (codePoint < shape.smallest || codePoint > kLastCodePoint || surrogate)
        return asByte;
    return {codePoint, shape.length};
}

char32_t Windows1252Character(unsigned char byte)
{
    if (byte >= kFirstHighControl && byte <= kLastHighControl)
        return kHighControls[byte - kFirstHighControl];
    return byte;
}

int Windows1252Byte(char32_t codePoint)
{
    if (codePoint < kFirstHighControl || (codePoint > kLastHighControl && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<int>(kFirstHighControl + i);
    return -1;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint > kLastCodePoint || (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80)
    {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint < 0x800)
    {
        text += static_cast<char>(0xC0 | codePoint >> 6);
    }
    else if (codePoint < 0x10000)
    {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | codePoint >> 18);
        text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
}

std::size_t WholeCharacterPrefix(std::string_view text, std::size_t limit)
{
    std::size_t end = 0;
    while (end < text.size())
    {
        const std::size_t length = DecodeCharacter(text.substr(end)).length;
        if (end + length > limit)
            break;
        end += length;
    }
    return end;
}

std::string ToUtf8(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
    {
        const DecodedCharacter character = DecodeCharacter(text);
        if (character.length > 1 || static_cast<unsigned char>(text[0]) < 0x80)
            result.append(text.substr(0, character.length));
        else
            AppendUtf8(result, character.codePoint);
        text.remove_prefix(character.length);
    }
    return result;
}

} // namespace Platform
