#pragma once

// UTF-16 text of COM and the UTF-8 of the ANSI code page.

#include <string>
#include <string_view>

namespace Com::Text
{

/// UTF-8 to UTF-16; a byte that doesn't begin a valid UTF-8 sequence is read as its Windows-1252 character.
std::u16string Utf16(std::string_view text);

/// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view text);
/// The same into `out`, which keeps its room: a caller that converts many texts in turn allocates once.
void AssignUtf8(std::string& out, std::u16string_view text);

/// The character in lower case, for comparisons that ignore the case of ASCII and Latin-1 letters.
constexpr char16_t Folded(char16_t c) noexcept
{
    const bool upperAscii = c >= u'A' && c <= u'Z';
    const bool upperLatin1 = c >= 0xC0 && c <= 0xDE && c != 0xD7;
    return upperAscii || upperLatin1 ? static_cast<char16_t>(c + 0x20) : c;
}

/// The value of a hexadecimal digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char16_t c) noexcept
{
    constexpr int kFirstLetterValue = 10;
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + kFirstLetterValue;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + kFirstLetterValue;
    return -1;
}

bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) noexcept;

/// -1, 0 or 1 as `left` sorts before, with or after `right`, ignoring case.
int CompareIgnoringCase(std::u16string_view left, std::u16string_view right) noexcept;

} // namespace Com::Text
