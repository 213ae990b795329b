#pragma once

// Identifiers of classes and interfaces written as text, and their conversions.

#include "include/platform/windows/types.h"

#include <cstddef>
#include <stdexcept>

namespace Com
{

namespace Detail
{
constexpr std::uint32_t HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    throw std::invalid_argument("not a hexadecimal digit");
}

constexpr std::uint32_t HexField(const char* text, std::size_t first, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = first; i < first + count; ++i)
        value = value << 4 | HexDigit(text[i]);
    return value;
}
} // namespace Detail

/// A GUID from its registry form without braces, checked at compile time:
/// `Guid("00020400-0000-0000-C000-000000000046")`.
consteval GUID Guid(const char (&text)[37])
{
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        throw std::invalid_argument("a GUID is written 8-4-4-4-12");
    GUID guid{Detail::HexField(text, 0, 8),
              static_cast<std::uint16_t>(Detail::HexField(text, 9, 4)),
              static_cast<std::uint16_t>(Detail::HexField(text, 14, 4)),
              {}};
    guid.Data4[0] = static_cast<std::uint8_t>(Detail::HexField(text, 19, 2));
    guid.Data4[1] = static_cast<std::uint8_t>(Detail::HexField(text, 21, 2));
    for (std::size_t i = 0; i < 6; ++i)
        guid.Data4[2 + i] = static_cast<std::uint8_t>(Detail::HexField(text, 24 + 2 * i, 2));
    return guid;
}

} // namespace Com

constexpr IID IID_NULL{};

/// Writes the GUID in its registry form with braces ("{00020400-0000-0000-C000-000000000046}") and a NUL. Answers
/// the number of characters written with the NUL (39), or 0 when `size` is below 39.
int StringFromGUID2(REFGUID guid, LPOLESTR text, int size);

/// Reads a GUID in its registry form with braces. Answers S_OK, or CO_E_CLASSSTRING for any other text.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
