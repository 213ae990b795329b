/*
 * Checks the Base64 helpers against fixed texts and by a round trip, through two wrappers that
 * turn pointers and lengths into strings.
 */
#include "src/frame/excelhelper/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string Encode(const std::string& bytes)
{
    return Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

/// What decoding stores into a buffer of `capacity` bytes that starts filled with '#'.
std::string Decode(const std::string& text, LONG capacity)
{
    // Two guard bytes follow the capacity that the decoder is told about; they must still be '#'
    // afterwards.
    std::string buffer(static_cast<std::size_t>(capacity) + 2, '#');
    const LONG stored = Base64Decode(text, buffer.data(), capacity);
    EXPECT_EQ(buffer.substr(static_cast<std::size_t>(capacity)), "##") << "wrote beyond its capacity";
    return buffer.substr(0, static_cast<std::size_t>(stored));
}

TEST(Base64, EncodesWithPaddingOnOneLine)
{
    EXPECT_EQ(Encode("abc"), "YWJj");
    EXPECT_EQ(Encode("ab"), "YWI=");
    EXPECT_EQ(Encode("a"), "YQ==");
    EXPECT_EQ(Encode(""), "");
    // These 1000 bytes give 1336 characters, far beyond the 76 at which MIME encoders break lines.
    const std::string long_(1000, '\xff');
    EXPECT_EQ(Encode(long_).find('\n'), std::string::npos);
}

TEST(Base64, DecodesLenientlyAndNeverPastTheBuffer)
{
    // Decoding stops at the first character outside the alphabet, so a line break or space ends it
    // after "abc". "YW" carries 12 bits, enough for one byte; "Y" carries 6, enough for none.
    const struct
    {
        const char* text;
        LONG capacity;
        const char* bytes;
    } cases[] = {
        {"YWI=", 2, "ab"}, {"YWI=", 1, "a"},         {"YW", 4, "a"},        {"Y", 4, ""},
        {"=YWJj", 4, ""},  {"YWJj\nYWJj", 8, "abc"}, {"YWJj YQ", 8, "abc"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Decode(row.text, row.capacity), row.bytes) << row.text;
}

TEST(Base64, RoundTripsEveryByteValue)
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    // Lengths 0, 85, 170 and 255 leave remainders 0, 1, 2 and 0 by three, so each form of padding
    // occurs.
    for (std::size_t length = 0; length <= bytes.size(); length += 85)
        EXPECT_EQ(Decode(Encode(bytes.substr(0, length)), static_cast<LONG>(length)), bytes.substr(0, length));
}

} // namespace
