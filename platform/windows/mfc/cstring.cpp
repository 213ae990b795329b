/*
 * Implements a string class on top of one std::string, with positions and lengths as int and -1
 * for "not found". C strings mostly enter through ViewOf, which turns null into an empty text, and
 * wide ones through FromWide. Left and Right rest on Mid, Trim on TrimRight and TrimLeft, and
 * formatting on AppendFormatV. GetBuffer lends out the storage for direct writing, after which
 * ReleaseBuffer has to set the length again.
 */
#include "include/platform/mfc/cstring.h"
#include "include/platform/windows/codepages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Changes ASCII letters only and ignores the locale; bytes above 127 pass through as they are.
char SmallLetter(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

char CapitalLetter(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// The view owns nothing, so it is good only as long as the caller's text is.
std::string_view ViewOf(LPCSTR text)
{
    return text == nullptr ? std::string_view() : std::string_view(text);
}

int Sign(int value)
{
    // 7 gives 1 - 0, -7 gives 0 - 1, and 0 gives 0.
    return (value > 0) - (value < 0);
}

std::string FromWide(LPCWSTR text)
{
    if (text == nullptr || *text == u'\0')
        return {};
    // With -1 as the source length, the count includes the terminator: 4 for "abc".
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // A failed conversion reports 0; the one zero byte kept here then makes the result an empty
    // text.
    std::string result(static_cast<std::size_t>(std::max(length, 1)), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), length, nullptr, nullptr);
    // Drops the terminator that was counted above, 4 back to 3 for "abc".
    result.resize(std::strlen(result.c_str()));
    return result;
}

} // namespace

CString::CString(LPCSTR text) : m_text(ViewOf(text)) {}

// Copies exactly `length` bytes, zero bytes among them, so the source must hold that many. A
// negative length counts as 0.
CString::CString(LPCSTR text, int length)
    : m_text(text == nullptr ? 0 : static_cast<std::size_t>(std::max(length, 0)), '\0')
{
    if (text != nullptr)
        std::memcpy(m_text.data(), text, m_text.size());
}

CString::CString(char character, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), character) {}

CString::CString(LPCWSTR text) : m_text(FromWide(text)) {}

CString& CString::operator=(LPCSTR text)
{
    m_text = ViewOf(text);
    return *this;
}

CString& CString::operator=(LPCWSTR text)
{
    m_text = FromWide(text);
    return *this;
}

CString& CString::operator=(char character)
{
    m_text.assign(1, character);
    return *this;
}

char CString::GetAt(int index) const
{
    // The position just past the end is refused too: "abc" has 0 to 2.
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::GetAt: position outside the text");
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char character)
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::SetAt: position outside the text");
    m_text[static_cast<std::size_t>(index)] = character;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text; // also right when `text` is this string
    return *this;
}

CString& CString::operator+=(LPCSTR text)
{
    m_text.append(ViewOf(text));
    return *this;
}

CString& CString::operator+=(char character)
{
    m_text += character;
    return *this;
}

void CString::Append(LPCSTR text, int length)
{
    // Does not look for a terminator; `text` must hold `length` bytes.
    if (text != nullptr && length > 0)
        m_text.append(text, static_cast<std::size_t>(length));
}

int CString::Compare(LPCSTR text) const
{
    // The library promises only the sign of its answer, so it is brought down to -1, 0 or 1.
    return Sign(std::string_view(m_text).compare(ViewOf(text)));
}

int CString::CompareNoCase(LPCSTR text) const
{
    const std::string_view other = ViewOf(text);
    const std::size_t common = std::min(m_text.size(), other.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        // Compared as unsigned bytes, so characters above 127 sort after ASCII, as they do in
        // Compare.
        const auto one = static_cast<unsigned char>(SmallLetter(m_text[i]));
        const auto two = static_cast<unsigned char>(SmallLetter(other[i]));
        if (one != two)
            return one < two ? -1 : 1;
    }
    // With the common part equal, the longer text is the greater: "abc" against "ABCD" gives 0 - 1
    // = -1.
    return Sign(static_cast<int>(m_text.size() > common) - static_cast<int>(other.size() > common));
}

int CString::Find(char character, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t found = m_text.find(character, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCSTR text, int start) const
{
    // Unlike the search for a character, this one may start at the very end, where an empty text
    // is still found: Find("", 3) in "abc" is 3.
    if (text == nullptr || start < 0 || start > GetLength())
        return -1;
    const std::size_t found = m_text.find(text, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(char character) const
{
    const std::size_t found = m_text.rfind(character);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(LPCSTR characters) const
{
    const std::size_t found = m_text.find_first_of(ViewOf(characters));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // The start is settled first because the limit for the count depends on it: Mid(4, 10) of
    // "abcdef" becomes 4 and 2, which is "ef". A negative start becomes 0 without shortening the
    // count.
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(std::string_view(m_text).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamped before the subtraction, which would otherwise give a negative start: Right(10) of
    // "abc" is Mid(0, 3).
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(LPCSTR characters) const
{
    // The search gives npos when every character is in the set, and the minimum turns that into
    // the whole length. "aab1" with "ab" stops at 3 and yields "aab".
    return Left(static_cast<int>(std::min(m_text.find_first_not_of(ViewOf(characters)), m_text.size())));
}

CString CString::SpanExcluding(LPCSTR characters) const
{
    return Left(static_cast<int>(std::min(m_text.find_first_of(ViewOf(characters)), m_text.size())));
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), CapitalLetter);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), SmallLetter);
    return *this;
}

int CString::Replace(char oldCharacter, char newCharacter)
{
    // Counted before the change, because afterwards the replaced characters look like those that
    // were there already.
    const auto count = static_cast<int>(std::count(m_text.begin(), m_text.end(), oldCharacter));
    std::replace(m_text.begin(), m_text.end(), oldCharacter, newCharacter);
    return count;
}

int CString::Replace(LPCSTR oldText, LPCSTR newText)
{
    const std::string_view find = ViewOf(oldText);
    const std::string_view replacement = ViewOf(newText);
    // An empty text is found at every position without moving `from` on, so the loop below would
    // not end.
    if (find.empty())
        return 0;
    std::string result;
    int count = 0;
    std::size_t from = 0;
    // The result grows in a string of its own, so inserted text is not searched again. Replacing
    // "aa" by "b" in "aaa" finds position 0, goes on from 2, and ends with "ba" and a count of 1.
    // As `m_text` stays untouched until the end, both arguments may point into it.
    for (std::size_t found = m_text.find(find); found != std::string::npos; found = m_text.find(find, from))
    {
        result.append(m_text, from, found - from).append(replacement);
        from = found + find.size();
        ++count;
    }
    result.append(m_text, from);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char character)
{
    // Moves the kept characters to the front and returns their end; what lies behind it is the
    // number removed, 3 for 'a' in "banana".
    const auto removed = std::remove(m_text.begin(), m_text.end(), character);
    const auto count = static_cast<int>(m_text.end() - removed);
    m_text.erase(removed, m_text.end());
    return count;
}

int CString::Insert(int index, char character)
{
    // Positions outside the text are pulled to its ends: -1 inserts in front, 99 appends to a
    // short text.
    m_text.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), 1, character);
    return GetLength();
}

int CString::Insert(int index, LPCSTR text)
{
    m_text.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), ViewOf(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    // The count needs no upper limit, since erase stops at the end of the text.
    if (index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

void CString::Truncate(int length)
{
    if (length >= 0 && length < GetLength())
        m_text.resize(static_cast<std::size_t>(length));
}

CString& CString::Trim()
{
    // The right end goes first, which leaves fewer characters to move when the left is cut.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char character)
{
    return TrimRight(character).TrimLeft(character);
}

CString& CString::Trim(LPCSTR characters)
{
    return TrimRight(characters).TrimLeft(characters);
}

CString& CString::TrimLeft()
{
    m_text.erase(0, std::min(m_text.find_first_not_of(kWhiteSpace), m_text.size()));
    return *this;
}

CString& CString::TrimLeft(char character)
{
    m_text.erase(0, std::min(m_text.find_first_not_of(character), m_text.size()));
    return *this;
}

CString& CString::TrimLeft(LPCSTR characters)
{
    m_text.erase(0, std::min(m_text.find_first_not_of(ViewOf(characters)), m_text.size()));
    return *this;
}

CString& CString::TrimRight()
{
    // "ab  " has its last other character at 1 and is cut from 2. When there is none, npos + 1
    // wraps to 0 and the whole text goes.
    m_text.erase(m_text.find_last_not_of(kWhiteSpace) + 1);
    return *this;
}

CString& CString::TrimRight(char character)
{
    m_text.erase(m_text.find_last_not_of(character) + 1);
    return *this;
}

CString& CString::TrimRight(LPCSTR characters)
{
    m_text.erase(m_text.find_last_not_of(ViewOf(characters)) + 1);
    return *this;
}

// Returns the token at or after `start` and moves `start` on for the next call; -1 tells that none
// was left. Runs of delimiters are skipped, so no token is empty: "a,,b" gives "a" with `start` 2,
// then "b" with 5, then an empty text with -1.
CString CString::Tokenize(LPCSTR delimiters, int& start) const
{
    const std::string_view separators = ViewOf(delimiters);
    if (start < 0 || start >= GetLength())
    {
        start = -1;
        return {};
    }
    const std::size_t first = m_text.find_first_not_of(separators, static_cast<std::size_t>(start));
    if (first == std::string::npos)
    {
        start = -1;
        return {};
    }
    const std::size_t end = std::min(m_text.find_first_of(separators, first), m_text.size());
    // One past the delimiter. After a last token that reaches the end this is beyond the text,
    // which the check at the top of the next call catches.
    start = static_cast<int>(end) + 1;
    return CString(std::string_view(m_text).substr(first, end - first));
}

void CString::FormatV(LPCSTR format, std::va_list arguments)
{
    // The old text is gone before formatting begins, so the arguments must not point into this
    // string.
    m_text.clear();
    AppendFormatV(format, arguments);
}

void CString::AppendFormatV(LPCSTR format, std::va_list arguments)
{
    if (format == nullptr)
        return;
    std::va_list measuring;
    // Formatting uses up the argument list, and it is needed twice: once to measure, once to
    // write.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // Negative is a formatting error, 0 adds nothing; either way the text stays as it was.
    if (length <= 0)
        return;
    const std::size_t old = m_text.size();
    m_text.resize(old + static_cast<std::size_t>(length));
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(m_text.data() + old, static_cast<std::size_t>(length) + 1, format, arguments);
}

void CString::AppendFormatted(LPCSTR format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    AppendFormatV(format, arguments);
    va_end(arguments);
}

LPSTR CString::GetBuffer(int minimumLength)
{
    // Only ever grows the text, filling it with zero bytes. After GetBuffer(260) the length is at
    // least 260 until ReleaseBuffer cuts it back; the pointer lasts until the text next changes
    // its size.
    if (minimumLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minimumLength));
    return m_text.data();
}

LPSTR CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int length)
{
    // A negative length means up to the first zero byte. The minimum below keeps a larger length
    // from growing the text.
    const std::size_t size = length < 0 ? std::strlen(m_text.c_str()) : static_cast<std::size_t>(length);
    m_text.resize(std::min(size, m_text.size()));
}

CString operator+(const CString& first, const CString& second)
{
    return CString(std::string_view(first.m_text + second.m_text));
}

CString operator+(const CString& first, LPCSTR second)
{
    CString result(first);
    return result += second;
}

CString operator+(LPCSTR first, const CString& second)
{
    CString result(first);
    return result += second;
}

CString operator+(const CString& first, char second)
{
    CString result(first);
    return result += second;
}

CString operator+(char first, const CString& second)
{
    CString result(first);
    return result += second;
}
