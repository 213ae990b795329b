#pragma once

// The host's text functions on narrow strings. Case is folded for ASCII letters only, and everything else is
// compared byte by byte, so that results never depend on the process locale.

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace Util
{

enum class CaseSensitivity : std::int32_t
{
    Insensitive = 0,
    Sensitive = 1,
};

enum class StringCompareResult : std::int32_t
{
    Less = -1,
    Equal = 0,
    Greater = 1,
};

/// The first occurrence of `find` in `text` at or after the offset `start`, or null. An empty `find` is never found.
const char* FindString(const char* text, const char* find, std::size_t start, CaseSensitivity sensitivity);

/// Removes trailing white space in place and returns the text.
char* TrimRight(char* text);

/// Compares two texts; null counts as empty.
StringCompareResult CompareStrings(const char* left, const char* right, CaseSensitivity sensitivity);

/// A new text formatted as printf does, to be freed through GetMemoryManager().Free; null when it can't be made.
char* FormatStringV(const char* format, va_list arguments);

/// Whether the character counts as white space for trimming: blank, tab, line feed, vertical tab, form feed, return.
constexpr bool IsTrimmedSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

} // namespace Util
