/*
 * Converts between bytes and base64 text in groups of three bytes and four characters. Encoding
 * pads the last group, while decoding works without padding and takes the byte count from the
 * number of characters it collected. Neither direction keeps state between calls.
 */
#include "src/frame/excelhelper/base64.h"

#include <array>
#include <cstdint>

namespace
{

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;
constexpr char kPadding = '=';

// -1 marks the end of the data for Base64Decode, so "=" needs no case of its own.
int PositionOf(char character)
{
    const std::size_t position = kAlphabet.find(character);
    return position == std::string::npos || character == 0 ? -1 : static_cast<int>(position);
}

/// The bytes of one group of up to four positions; a group of k positions gives k - 1 bytes.
std::array<uint8_t, kGroupBytes> BytesOf(const std::array<int, kGroupCharacters>& p)
{
    // The casts drop the bits that belong to the previous byte. Positions 19 and 16 ("TQ") give 76
    // + 1 = 77 as the first byte.
    return {static_cast<uint8_t>((p[0] << 2) + ((p[1] >> 4) & 3)),
            static_cast<uint8_t>((p[1] << 4) + ((p[2] >> 2) & 15)), static_cast<uint8_t>((p[2] << 6) + p[3])};
}

} // namespace

std::string Base64Encode(const unsigned char* data, unsigned int length)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    text.reserve((length + kGroupBytes - 1) / kGroupBytes * kGroupCharacters);
    for (unsigned int at = 0; at < length; at += kGroupBytes)
    {
        const unsigned int count = length - at < kGroupBytes ? length - at : kGroupBytes;
        const unsigned b0 = data[at];
        const unsigned b1 = count > 1 ? data[at + 1] : 0;
        const unsigned b2 = count > 2 ? data[at + 2] : 0;
        const char characters[kGroupCharacters] = {kAlphabet[b0 >> 2], kAlphabet[((b0 & 3) << 4) + (b1 >> 4)],
                                                   kAlphabet[((b1 & 15) << 2) + (b2 >> 6)], kAlphabet[b2 & 63]};
        // A group of n bytes fills n + 1 characters and the rest is padding. The single byte 77
        // gives "TQ==".
        text.append(characters, count + 1);
        text.append(kGroupBytes - count, kPadding);
    }
    return text;
}

LONG Base64Decode(std::string_view text, void* buffer, LONG capacity)
{
    auto* target = static_cast<uint8_t*>(buffer);
    LONG stored = 0;
    std::array<int, kGroupCharacters> group{};
    std::size_t filled = 0;
    // The capacity is checked for each byte, so a group that only partly fits is stored up to the
    // buffer's end.
    const auto flush = [&](std::size_t bytes) {
        const auto decoded = BytesOf(group);
        for (std::size_t index = 0; index < bytes && stored < capacity; ++index)
            target[stored++] = decoded[index];
    };
    for (const char character : text)
    {
        const int position = PositionOf(character);
        if (position < 0)
            break;
        group[filled++] = position;
        if (filled == kGroupCharacters)
        {
            flush(kGroupBytes);
            group = {};
            filled = 0;
        }
    }
    // Two leftover characters give one byte and three give two. A single one holds just 6 bits,
    // too few for a byte, and is dropped.
    if (filled > 1)
        flush(filled - 1);
    return stored;
}
