#pragma once

// How 8-bit text of the ANSI code page is read and written. Shared by the code-page calls, CString and the paths.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform
{

/// One character read from 8-bit text: its code point and how many bytes it took.
struct DecodedCharacter
{
    char32_t codePoint;
    std::size_t length;
};

/// Reads the character at the start of `text` (not empty): a valid UTF-8 sequence, or else one byte as its
/// Windows-1252 character.
DecodedCharacter DecodeCharacter(std::string_view text);

/// The Windows-1252 character of a byte. The five bytes that the code page leaves undefined keep their value.
char32_t Windows1252Character(unsigned char byte);

/// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int Windows1252Byte(char32_t codePoint);

/// Appends the UTF-8 form of a code point; a surrogate or a value beyond U+10FFFF becomes U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);

/// The length of the longest start of `text` that is at most `limit` bytes and ends on a whole character.
std::size_t WholeCharacterPrefix(std::string_view text, std::size_t limit);

/// The text with every byte that isn't valid UTF-8 replaced by the UTF-8 form of its Windows-1252 character.
std::string ToUtf8(std::string_view text);

} // namespace Platform
