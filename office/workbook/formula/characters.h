#pragma once

#include "office/workbook/formula/grid.h"

#include <cstdint>
#include <string_view>
#include <utility>

// Character classes of formula text. Bytes of multi-byte UTF-8 characters count as letters, as Excel lets any
// script name a sheet or a defined name.
namespace Office::Formula
{

inline bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool IsNonAscii(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

inline bool IsNameCharacter(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || IsNonAscii(c) || c == '_' || c == '.' || c == '\\' || c == '?';
}

inline bool IsNameStart(char c)
{
    return IsAsciiLetter(c) || IsNonAscii(c) || c == '_' || c == '\\';
}

/// Reads a row number 1 to kMaxRows at the front of text: {row, characters used}, with 0 characters when there is none.
inline std::pair<int32_t, size_t> ReadRowNumber(std::string_view text)
{
    constexpr int32_t kDecimal = 10;
    int32_t row = 0;
    size_t at = 0;
    while (at < text.size() && IsAsciiDigit(text[at]))
    {
        row = row * kDecimal + (text[at] - '0');
        if (row > kMaxRows)
            return {0, 0};
        ++at;
    }
    if (row < 1)
        return {0, 0};
    return {row, at};
}

} // namespace Office::Formula
