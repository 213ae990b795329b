#pragma once

// The MFC text class of the ANSI build: 8-bit text in the ANSI code page (UTF-8). Lengths and positions count bytes,
// as they do there. Case is changed and ignored for ASCII letters only, the same in every locale. Positions out of
// range are clamped where MFC clamps them (Mid, Left, Right, Insert, Delete); GetAt and SetAt outside the text throw
// std::out_of_range.

#include "include/platform/windows/types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    /// Null gives the empty text.
    CString(LPCSTR text);
    CString(LPCSTR text, int length);
    explicit CString(char character, int repeat = 1);
    /// Converts UTF-16 text to the ANSI code page; null gives the empty text.
    CString(LPCWSTR text);
    explicit CString(std::string_view text) : m_text(text) {}

    CString& operator=(LPCSTR text);
    CString& operator=(LPCWSTR text);
    CString& operator=(char character);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    LPCSTR GetString() const { return m_text.c_str(); }
    operator LPCSTR() const { return m_text.c_str(); }
    char GetAt(int index) const;
    void SetAt(int index, char character);
    char operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCSTR text);
    CString& operator+=(char character);
    void Append(LPCSTR text, int length);
    void AppendChar(char character) { m_text += character; }

    /// Byte order: below 0, 0 or above 0.
    int Compare(LPCSTR text) const;
    /// Byte order with ASCII letters folded to small ones.
    int CompareNoCase(LPCSTR text) const;

    /// The position of the first occurrence at or after `start`, or -1.
    int Find(char character, int start = 0) const;
    int Find(LPCSTR text, int start = 0) const;
    int ReverseFind(char character) const;
    int FindOneOf(LPCSTR characters) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    /// The longest start made only of `characters`, or of anything but them.
    CString SpanIncluding(LPCSTR characters) const;
    CString SpanExcluding(LPCSTR characters) const;

    CString& MakeUpper();
    CString& MakeLower();
    /// Each returns the number of characters replaced or removed.
    int Replace(char oldCharacter, char newCharacter);
    int Replace(LPCSTR oldText, LPCSTR newText);
    int Remove(char character);
    /// Each returns the new length; a position past the end appends.
    int Insert(int index, char character);
    int Insert(int index, LPCSTR text);
    int Delete(int index, int count = 1);
    void Truncate(int length);

    /// White space is blank, tab, line feed, vertical tab, form feed and carriage return.
    CString& Trim();
    CString& Trim(char character);
    CString& Trim(LPCSTR characters);
    CString& TrimLeft();
    CString& TrimLeft(char character);
    CString& TrimLeft(LPCSTR characters);
    CString& TrimRight();
    CString& TrimRight(char character);
    CString& TrimRight(LPCSTR characters);

    /// The next token at or after `start` between any of `delimiters`, skipping empty ones. `start` moves past it;
    /// after the last token the answer is empty and `start` is -1.
    CString Tokenize(LPCSTR delimiters, int& start) const;

    /// printf formatting. A CString argument may be passed for %s: it is passed as its text.
    template <typename... Arguments>
    void Format(LPCSTR format, const Arguments&... arguments)
    {
        m_text.clear();
        AppendFormatted(format, Pass(arguments)...);
    }
    template <typename... Arguments>
    void AppendFormat(LPCSTR format, const Arguments&... arguments)
    {
        AppendFormatted(format, Pass(arguments)...);
    }
    void FormatV(LPCSTR format, std::va_list arguments);
    void AppendFormatV(LPCSTR format, std::va_list arguments);

    /// A writable buffer of at least `minimumLength` characters and a NUL, holding the text. Until ReleaseBuffer no
    /// other member may be called.
    LPSTR GetBuffer(int minimumLength = 0);
    LPSTR GetBufferSetLength(int length);
    /// Ends direct writing: the text is what the buffer holds up to its first NUL, or `length` characters.
    void ReleaseBuffer(int length = -1);
    void ReleaseBufferSetLength(int length) { ReleaseBuffer(length); }

    friend bool operator==(const CString& first, const CString& second) { return first.m_text == second.m_text; }
    friend bool operator==(const CString& first, LPCSTR second) { return first.Compare(second) == 0; }
    friend std::strong_ordering operator<=>(const CString& first, const CString& second)
    {
        return first.m_text <=> second.m_text;
    }
    friend std::strong_ordering operator<=>(const CString& first, LPCSTR second) { return first.Compare(second) <=> 0; }

    friend CString operator+(const CString& first, const CString& second);
    friend CString operator+(const CString& first, LPCSTR second);
    friend CString operator+(LPCSTR first, const CString& second);
    friend CString operator+(const CString& first, char second);
    friend CString operator+(char first, const CString& second);

private:
    template <typename T>
    static const T& Pass(const T& argument)
    {
        return argument;
    }
    static LPCSTR Pass(const CString& argument) { return argument.GetString(); }

    void AppendFormatted(LPCSTR format, ...);

    std::string m_text;
};
