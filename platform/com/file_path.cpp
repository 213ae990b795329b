/*
 * Turns paths as callers write them into absolute paths of this system, and into folded keys under
 * which different spellings of one path compare equal.
 */
#include "platform/com/file_path.h"
#include "platform/com/text.h"
#include "platform/windows/paths.h"

#include <system_error>

namespace Com::FilePath
{
namespace
{

std::filesystem::path Absolute(std::u16string_view path)
{
    std::u16string slashed(path);
    for (char16_t& c : slashed)
        if (c == u'\\')
            c = u'/';
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(Text::Utf8(slashed)), error);
    // If the absolute path can't be determined, the path as written is still normalised.
    return (error ? std::filesystem::path(Text::Utf8(slashed)) : absolute).lexically_normal();
}

} // namespace

std::filesystem::path Native(std::u16string_view path)
{
    return Absolute(Text::Utf16(Platform::NativePath(Text::Utf8(path))));
}

std::u16string Key(std::u16string_view path)
{
    std::u16string key = Text::Utf16(Absolute(path).string());
    for (char16_t& c : key)
        c = Text::Folded(c);
    // Trailing separators go, so "/a/b/" and "/a/b" share a key; the root "/" stays.
    while (key.size() > 1 && key.back() == u'/')
        key.pop_back();
    return key;
}

} // namespace Com::FilePath
