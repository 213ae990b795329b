/*
 * Makes text fit for an XML part in two separate steps, cleaning and escaping. Cleaning settles
 * the encoding for the text as a whole, by a strict UTF-8 check with Windows-1252 as the fallback,
 * and only then drops characters, so the filter can rely on well-formed UTF-8. Escaping appends to
 * the caller's string and makes no encoding check of its own.
 */
#include "office/document/xml_text.h"

#include "office/package/utf8.h"
#include "office/package/xml.h"

#include <array>
#include <cstdint>

namespace Office
{
namespace
{

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kAsciiEnd = 0x80;

/// Windows-1252 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kWindows1252High{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool KeptControl(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

/// The length of the UTF-8 sequence at `position`, or 0 when it is not a valid one.
size_t SequenceLength(std::string_view text, size_t position)
{
    // The caller guarantees that position is inside the text. The lead byte gives the length and
    // the top bits of the value; a stray continuation byte or a lead of 0xF8 and above gives 0.
    const auto lead = static_cast<unsigned char>(text[position]);
    size_t length = 0;
    uint32_t value = 0;
    if (lead < kAsciiEnd)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07;
    else
        return 0;
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a sequence.
    if (position + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest value that needs so many bytes. E2 82 AC gives 0x20AC, which
    // is at least 0x800, so the length is 3; C0 80 gives 0, below 0x80, and is refused as
    // overlong.
    constexpr std::array<uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < kSmallest[length] || value > 0x10FFFF || surrogate ? 0 : length;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t position = 0; position < text.size();)
    {
        const size_t length = SequenceLength(text, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

std::string FromWindows1252(std::string_view text)
{
    std::string out;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kAsciiEnd && byte < kAsciiEnd + kWindows1252High.size())
        {
            if (const char16_t mapped = kWindows1252High[byte - kAsciiEnd])
                AppendUtf8(out, mapped);
        }
        else
            AppendUtf8(out, byte);
    }
    return out;
}

} // namespace

std::string XmlSafeText(std::string_view text)
{
    // One invalid byte sends the whole text through Windows-1252, its valid sequences included: C3
    // A9 then becomes two characters instead of one.
    const std::string converted = IsValidUtf8(text) ? std::string(text) : FromWindows1252(text);
    // U+FFFE and U+FFFF are valid UTF-8 but no XML character.
    constexpr std::string_view kNonCharacterStart = "\xEF\xBF";
    std::string out;
    out.reserve(converted.size());
    for (size_t i = 0; i < converted.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(converted[i]);
        // The mask matches the last bytes BE and BF alike. Adding 2 here and 1 in the loop header
        // skips all three bytes.
        if (std::string_view(converted).substr(i).starts_with(kNonCharacterStart) && i + 2 < converted.size() &&
            (static_cast<unsigned char>(converted[i + 2]) & 0xFE) == 0xBE)
            i += 2;
        else if (c >= kFirstPrintable || KeptControl(c))
            out += converted[i];
    }
    return out;
}

void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text)
        if (!AppendEntity(out, c, true))
            out += c;
}

} // namespace Office
