/*
 * Converts between UTF-8 and UTF-16 and compares UTF-16 text without regard to case. Both
 * conversions copy runs of ASCII in one step and take the other characters singly, through the
 * platform's decoder and encoder. Utf8 is AssignUtf8 into a fresh string, and EqualIgnoringCase
 * rests on CompareIgnoringCase, so each pair shares one set of rules.
 */
#include "platform/com/text.h"
#include "platform/windows/text_encoding.h"

#include <algorithm>

namespace Com::Text
{
namespace
{

constexpr char16_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr unsigned char kFirstNonAscii = 0x80;

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code < kFirstSupplementary)
    {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    // U+1F600 leaves 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give
    // 0xDE00.
    code -= kFirstSupplementary;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Utf16(std::string_view text)
{
    std::u16string out;
    // Room enough for valid UTF-8, which never needs more UTF-16 units than it has bytes.
    out.reserve(text.size());
    while (!text.empty())
    {
        // Most texts are plain ASCII, which stands unit for unit.
        const auto ascii = std::find_if(text.begin(), text.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= kFirstNonAscii; });
        out.append(text.begin(), ascii);
        text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
        if (text.empty())
            break;
        const Platform::DecodedCharacter character = Platform::DecodeCharacter(text);
        AppendUtf16(out, character.codePoint);
        // The loop ends only because each decoded character takes at least one byte off the text.
        text.remove_prefix(character.length);
    }
    return out;
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    AssignUtf8(out, text);
    return out;
}

void AssignUtf8(std::string& out, std::u16string_view text)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char16_t unit = text[i];
        if (unit < kFirstNonAscii)
        {
            // A run of ASCII narrows unit for unit.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] < kFirstNonAscii)
                ++end;
            out.append(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end));
            // Stops on the last unit of the run, since the loop's own ++i steps past it.
            i = end - 1;
        }
        else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
        {
            Platform::AppendUtf8(out, kFirstSupplementary + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                          (text[i + 1] - 0xDC00));
            // The low surrogate is already used; without this step it would be written again as a
            // lone one.
            ++i;
        }
        else
            Platform::AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit);
    }
}

bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) noexcept
{
    return CompareIgnoringCase(left, right) == 0;
}

int CompareIgnoringCase(std::u16string_view left, std::u16string_view right) noexcept
{
    const auto folded = [](char16_t a, char16_t b) { return Folded(a) < Folded(b); };
    // Units are compared by folded value, not by a locale's order. A prefix sorts first: "ab"
    // against "ABC" gives -1. When neither text sorts before the other, they are equal.
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), folded))
        return -1;
    return std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(), folded) ? 1 : 0;
}

} // namespace Com::Text
