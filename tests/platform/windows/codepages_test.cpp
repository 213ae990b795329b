/*
 * Tests conversion between UTF-16 and the ANSI code page, which here reads and writes UTF-8 and
 * takes bytes that are not valid UTF-8 as Windows-1252. The round-trip tests go through ToWide and
 * ToNarrow; those about lengths, short buffers and flags call the functions directly. Explicit
 * lengths leave out the closing NUL, while a length of -1 includes it.
 */
#include "include/platform/windows/codepages.h"
#include "include/platform/windows/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Calls twice: without a buffer to learn the length, then to fill a string of just that size. Both
// calls need the same code page and flags, or the length would not fit.
std::u16string ToWide(const std::string& text, UINT codePage = CP_ACP)
{
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string ToNarrow(const std::u16string& text, UINT codePage = CP_ACP)
{
    const int length =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

struct ReadCase
{
    const char* bytes;
    std::u16string_view expected;
};

// The fallback works byte by byte, so valid and invalid stretches can share one text: in "Caf\xE9
// " the last byte starts no valid sequence and reads as é, while \xC3\xAB in the same text would
// still read as ë.
TEST(CodePages, InvalidUtf8BytesReadAsWindows1252)
{
    const ReadCase cases[] = {
        {"Zo\xC3\xAB", u"Zoë"},
        {"\xC6\xC6\xC6Zo\xC3\xAB\tx\xE6\xE6\xE6", u"ÆÆÆZoë\txæææ"}, // markers around a UTF-8 table
        {"Caf\xE9 \x80 \xD6", u"Café € Ö"},
        {"\xC0\xAF", u"À¯"},                 // overlong
        {"\xED\xA0\x80", u"í\u00A0€"},       // an encoded surrogate
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // beyond the first plane: a pair
        {"\xE2\x82", u"â‚"},                 // cut short
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(ToWide(bytes), expected) << bytes;
}

TEST(CodePages, RoundTripsEveryScriptThroughTheAnsiCodePage)
{
    const std::u16string text = u"Müller & Søn – 北京 \U0001F600";
    EXPECT_EQ(ToNarrow(text), "M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 \xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x98\x80");
    EXPECT_EQ(ToWide(ToNarrow(text)), text);
    // Half a surrogate pair has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(ToNarrow(u"a\xD800z"), "a\xEF\xBF\xBDz");
}

// Byte 9D has no character in Windows-1252 and passes through as the control code U+009D. A
// character the code page lacks is written as "?" and reported through usedDefault.
TEST(CodePages, Windows1252BothWays)
{
    EXPECT_EQ(ToWide("\xC6\x80\x9D", CP_WINDOWS_1252), u"Æ€\u009D");
    EXPECT_EQ(ToNarrow(u"Æ€æ", CP_WINDOWS_1252), "\xC6\x80\xE6");
    BOOL usedDefault = FALSE;
    // Zeroed because a conversion with an explicit length writes no NUL, which the string
    // comparison below needs.
    char out[4] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_WINDOWS_1252, 0, u"a北", 2, out, 4, nullptr, &usedDefault), 2);
    EXPECT_STREQ(out, "a?");
    EXPECT_TRUE(usedDefault);
}

// "été" is three characters plus the NUL, so 4 wide units; in UTF-8 each é takes two bytes, giving
// 2 + 1 + 2 + 1 = 6.
TEST(CodePages, WholeTextLengthCountsTheNul)
{
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xC3\xA9t\xC3\xA9", -1, nullptr, 0), 4);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"été", -1, nullptr, 0, nullptr, nullptr), 6);
}

// "aé" needs three bytes. With room for two, "a" is written but no half of é, so the second place
// keeps its x. The same holds for a surrogate pair with one place left.
TEST(CodePages, ShortBufferFailsWithoutCuttingACharacter)
{
    char narrow[3] = {'x', 'x', 'x'};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"aé", 2, narrow, 2, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(narrow[0], 'a');
    EXPECT_EQ(narrow[1], 'x');

    char16_t wide[2] = {u'x', u'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a\xF0\x9F\x98\x80", 5, wide, 2), 0);
    EXPECT_EQ(wide[1], u'x');
}

// CP_UTF8 with the strict flag fails on a stray byte; for CP_ACP the flag changes nothing, as the
// byte has a reading in Windows-1252.
TEST(CodePages, StrictUtf8RefusesWhatTheAnsiCodePageReads)
{
    char16_t wide[8];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "Caf\xE9", 4, wide, 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "Caf\xE9", 4, wide, 8), 4);
}

// The size includes the NUL: 4 leaves three bytes, too few for "ab" and a two-byte é, so é is
// dropped whole. A size of 0 leaves no room even for the NUL and returns null.
TEST(CodePages, BoundedCopyKeepsWholeCharacters)
{
    char buffer[8];
    EXPECT_STREQ(lstrcpynA(buffer, "ab\xC3\xA9", 4), "ab");
    EXPECT_STREQ(lstrcpynA(buffer, "ab\xC3\xA9", 5), "ab\xC3\xA9");
    EXPECT_STREQ(lstrcpynA(buffer, "abcdefghij", 8), "abcdefg");
    EXPECT_EQ(lstrcpynA(buffer, "a", 0), nullptr);
}

} // namespace
