/*
 * Searches, trims, compares and formats C strings without using the locale for letter case.
 * Searching, trimming and comparing allocate nothing and work on the caller's text, while
 * formatting returns a new block from the memory manager.
 */
#include "include/host/util/string_functions.h"

#include "include/host/util/memory.h"

#include <cstdio>
#include <cstring>

namespace Util
{
namespace
{

char FoldCase(char character, CaseSensitivity sensitivity)
{
    // Only A to Z are folded; accented letters and the bytes of multibyte characters must match
    // exactly.
    if (sensitivity == CaseSensitivity::Insensitive && character >= 'A' && character <= 'Z')
        return static_cast<char>(character - 'A' + 'a');
    return character;
}

bool MatchesAt(const char* text, const char* find, CaseSensitivity sensitivity)
{
    for (; *find != 0; ++text, ++find)
    {
        if (*text == 0 || FoldCase(*text, sensitivity) != FoldCase(*find, sensitivity))
            return false;
    }
    return true;
}

} // namespace

const char* FindString(const char* text, const char* find, std::size_t start, CaseSensitivity sensitivity)
{
    // An empty search text is never found. The start may equal the length, which finds nothing;
    // beyond it, the pointer would leave the text.
    if (text == nullptr || find == nullptr || *find == 0 || start > std::strlen(text))
        return nullptr;
    for (const char* at = text + start; *at != 0; ++at)
    {
        if (MatchesAt(at, find, sensitivity))
            return at;
    }
    return nullptr;
}

char* TrimRight(char* text)
{
    if (text == nullptr)
        return text;
    std::size_t length = std::strlen(text);
    while (length > 0 && IsTrimmedSpace(text[length - 1]))
        --length;
    // Cuts the text in place, so it must be writable: "ab" with two trailing spaces gets its NUL
    // at index 2.
    text[length] = 0;
    return text;
}

StringCompareResult CompareStrings(const char* left, const char* right, CaseSensitivity sensitivity)
{
    // Bytes are compared as unsigned, so 0xE9 sorts after 'z' even where char is signed. Null
    // counts as an empty string and so equals one.
    const auto* a = reinterpret_cast<const unsigned char*>(left != nullptr ? left : "");
    const auto* b = reinterpret_cast<const unsigned char*>(right != nullptr ? right : "");
    for (;; ++a, ++b)
    {
        // Folding to lower case affects the order too: '_' (0x5F) sorts after 'Z' (0x5A) when case
        // counts, but before 'z' (0x7A) when it doesn't.
        auto x = static_cast<unsigned char>(FoldCase(static_cast<char>(*a), sensitivity));
        auto y = static_cast<unsigned char>(FoldCase(static_cast<char>(*b), sensitivity));
        // The NUL takes part in the comparison, so "ab" is less than "abc": 0 against 'c'.
        if (x != y)
            return x < y ? StringCompareResult::Less : StringCompareResult::Greater;
        if (x == 0)
            return StringCompareResult::Equal;
    }
}

// The caller owns the result and must release it through the memory manager. Null means a null
// format, a format error or no memory. The argument list is used up by a successful call, so the
// caller can't read from it again.
char* FormatStringV(const char* format, va_list arguments)
{
    if (format == nullptr)
        return nullptr;
    va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        return nullptr;
    // Room for the NUL: a text of 3 characters takes 4 bytes.
    auto size = static_cast<std::size_t>(length) + 1;
    auto* text = static_cast<char*>(GetMemoryManager().Allocate(size));
    if (text != nullptr)
        std::vsnprintf(text, size, format, arguments);
    return text;
}

} // namespace Util
