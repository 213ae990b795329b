#include "include/platform/windows/codepages.h"
#include "include/platform/windows/errors.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/text_encoding.h"

#include <cstring>
#include <string>
#include <string_view>

namespace
{

using Platform::Fail;

constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char kDefaultCharacter = '?';
constexpr char32_t kFirstNonAscii = 0x80;

enum class Encoding
{
    Utf8,
    Windows1252,
};

bool Supported(UINT codePage, Encoding& encoding)
{
    switch (codePage)
    {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
    case CP_UTF8:
        encoding = Encoding::Utf8;
        return true;
    case CP_WINDOWS_1252:
        encoding = Encoding::Windows1252;
        return true;
    default:
        return false;
    }
}

// The UTF-16 units of one character: one, or a surrogate pair.
std::u16string_view Utf16Units(char32_t codePoint, char16_t (&units)[2])
{
    if (codePoint < kFirstSupplementary)
    {
        units[0] = static_cast<char16_t>(codePoint);
        return {units, 1};
    }
    const char32_t offset = codePoint - kFirstSupplementary;
    units[0] = static_cast<char16_t>(kFirstHighSurrogate + (offset >> 10));
    units[1] = static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF));
    return {units, 2};
}

// Collects converted characters, counting them when there is no target, and refusing a character that doesn't fit
// whole.
template <typename Unit>
class Output
{
public:
    Output(Unit* target, int capacity) : m_target(target), m_capacity(capacity) {}

    bool Put(std::basic_string_view<Unit> units)
    {
        const int count = static_cast<int>(units.size());
        if (m_capacity != 0)
        {
            if (m_written + count > m_capacity)
                return false;
            std::memcpy(m_target + m_written, units.data(), units.size() * sizeof(Unit));
        }
        m_written += count;
        return true;
    }

    int Written() const { return m_written; }

private:
    Unit* m_target;
    int m_capacity;
    int m_written = 0;
};

std::string_view SourceText(LPCSTR source, int length)
{
    return length < 0 ? std::string_view(source, std::strlen(source) + 1)
                      : std::string_view(source, static_cast<std::size_t>(length));
}

std::u16string_view SourceText(LPCWSTR source, int length)
{
    return length < 0 ? std::u16string_view(source, std::char_traits<char16_t>::length(source) + 1)
                      : std::u16string_view(source, static_cast<std::size_t>(length));
}

bool StrictlyValid(std::string_view text)
{
    while (!text.empty())
    {
        const auto character = Platform::DecodeCharacter(text);
        if (character.length == 1 && static_cast<unsigned char>(text[0]) >= 0x80)
            return false;
        text.remove_prefix(character.length);
    }
    return true;
}

// Reads one character of UTF-16 text; a lone surrogate reads as itself.
char32_t NextCodePoint(std::u16string_view& text)
{
    const char16_t first = text[0];
    text.remove_prefix(1);
    const bool high = first >= kFirstHighSurrogate && first < kFirstLowSurrogate;
    if (high && !text.empty() && text[0] >= kFirstLowSurrogate && text[0] <= kLastLowSurrogate)
    {
        const char32_t second = text[0];
        text.remove_prefix(1);
        return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
    }
    return first;
}

bool IsSurrogate(char32_t codePoint)
{
    return codePoint >= kFirstHighSurrogate && codePoint <= kLastLowSurrogate;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR target, int targetLength)
{
    Encoding encoding{};
    if (!Supported(codePage, encoding) || source == nullptr || sourceLength == 0 || targetLength < 0 ||
        (targetLength > 0 && target == nullptr))
        return Fail(ERROR_INVALID_PARAMETER, 0);
    std::string_view text = SourceText(source, sourceLength);
    if (codePage == CP_UTF8 && (flags & MB_ERR_INVALID_CHARS) != 0 && !StrictlyValid(text))
        return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
    Output<char16_t> output(target, targetLength);
    while (!text.empty())
    {
        if (static_cast<unsigned char>(text[0]) < kFirstNonAscii)
        {
            const char16_t unit = static_cast<unsigned char>(text[0]);
            if (!output.Put({&unit, 1}))
                return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
            text.remove_prefix(1);
            continue;
        }
        Platform::DecodedCharacter character{Platform::Windows1252Character(static_cast<unsigned char>(text[0])), 1};
        if (encoding == Encoding::Utf8)
            character = Platform::DecodeCharacter(text);
        char16_t units[2];
        if (!output.Put(Utf16Units(character.codePoint, units)))
            return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
        text.remove_prefix(character.length);
    }
    return output.Written();
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR source, int sourceLength, LPSTR target, int targetLength,
                        LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    Encoding encoding{};
    if (!Supported(codePage, encoding) || source == nullptr || sourceLength == 0 || targetLength < 0 ||
        (targetLength > 0 && target == nullptr))
        return Fail(ERROR_INVALID_PARAMETER, 0);
    if (codePage == CP_UTF8 && (defaultChar != nullptr || usedDefaultChar != nullptr))
        return Fail(ERROR_INVALID_PARAMETER, 0);
    bool usedDefault = false;
    std::u16string_view text = SourceText(source, sourceLength);
    Output<char> output(target, targetLength);
    while (!text.empty())
    {
        const char32_t codePoint = NextCodePoint(text);
        if (codePoint < kFirstNonAscii)
        {
            const char byte = static_cast<char>(codePoint);
            if (!output.Put({&byte, 1}))
                return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
            continue;
        }
        std::string bytes;
        if (encoding == Encoding::Utf8)
        {
            usedDefault = usedDefault || IsSurrogate(codePoint);
            Platform::AppendUtf8(bytes, IsSurrogate(codePoint) ? kReplacementCharacter : codePoint);
        }
        else if (const int byte = Platform::Windows1252Byte(codePoint); byte >= 0)
        {
            bytes += static_cast<char>(byte);
        }
        else
        {
            usedDefault = true;
            bytes += defaultChar != nullptr ? *defaultChar : kDefaultCharacter;
        }
        if (!output.Put(bytes))
            return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
    }
    if (usedDefaultChar != nullptr)
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    return output.Written();
}

LPSTR lstrcpynA(LPSTR target, LPCSTR source, int size)
{
    if (target == nullptr || source == nullptr || size < 1)
        return nullptr;
    const std::string_view text(source);
    const std::size_t length = Platform::WholeCharacterPrefix(text, static_cast<std::size_t>(size - 1));
    std::memmove(target, source, length);
    target[length] = '\0';
    return target;
}

int lstrlenA(LPCSTR text)
{
    return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}
