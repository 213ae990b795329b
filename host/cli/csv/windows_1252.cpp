#include "host/cli/csv/windows_1252.h"

#include "include/platform/windows/codepages.h"

#include <limits>

namespace Host::Cli
{
namespace
{

bool IsUtf8(const std::string& text, int length)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0) > 0;
}

} // namespace

std::string ToUtf8(std::string text)
{
    // A text too long for the code page calls is left as it is; a file of that size is no journal or list.
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return text;
    const int length = static_cast<int>(text.size());
    if (IsUtf8(text, length))
        return text;
    std::u16string wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_WINDOWS_1252, 0, text.data(), length, nullptr, 0)), u'\0');
    MultiByteToWideChar(CP_WINDOWS_1252, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    const int wideLength = static_cast<int>(wide.size());
    std::string converted(static_cast<std::size_t>(
                              WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr)),
                          '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, converted.data(), static_cast<int>(converted.size()),
                        nullptr, nullptr);
    return converted;
}

} // namespace Host::Cli
