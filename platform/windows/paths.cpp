/*
 * Turns a path written with backslashes into the spelling that the file system has for it.
 * NativePath first tries the whole path as written, then walks it component by component and lists
 * a folder for those components that can't be found as written. EqualIgnoringCase decides what
 * counts as a match there, comparing decoded characters rather than bytes. Nothing is kept between
 * calls, so each answer reflects the disk at that moment.
 */
#include "platform/windows/paths.h"
#include "platform/windows/text_encoding.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace Platform
{
namespace
{

constexpr char kSeparator = '/';
constexpr char kWindowsSeparator = '\\';

// A-Z and the Latin-1 capitals (except the multiplication sign) fold onto their small letters.
char32_t Fold(char32_t codePoint)
{
    const bool ascii = codePoint >= U'A' && codePoint <= U'Z';
    const bool latin1 = codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != 0xD7;
    // U+00C9 becomes U+00E9, for example; U+00DF lies just past the range and stays as it is.
    return ascii || latin1 ? codePoint + 0x20 : codePoint;
}

bool Exists(const std::string& path)
{
    struct stat status = {};
    // lstat doesn't follow links, so a link whose target is gone still counts as existing and
    // keeps its spelling.
    return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> MatchIgnoringCase(const std::string& folder, std::string_view name)
{
    std::vector<std::string> matches;
    std::error_code error;
    // An empty folder stands for the current one. With `error` given, a folder that can't be
    // opened yields no entries instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error))
    {
        std::string candidate = entry.path().filename().string();
        if (EqualIgnoringCase(candidate, name))
            matches.push_back(std::move(candidate));
    }
    if (matches.empty())
        return std::nullopt;
    // Several spellings of one name: the same one every time.
    return *std::min_element(matches.begin(), matches.end());
}

std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> components;
    while (!path.empty())
    {
        // "a//b" gives "a", "" and "b", but "a/" gives only "a": a final separator leaves no
        // component, so NativePath puts it back itself.
        const std::size_t end = std::min(path.find(kSeparator), path.size());
        components.push_back(path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return components;
}

} // namespace

bool EqualIgnoringCase(std::string_view first, std::string_view second)
{
    while (!first.empty() && !second.empty())
    {
        const DecodedCharacter one = DecodeCharacter(first);
        const DecodedCharacter other = DecodeCharacter(second);
        if (Fold(one.codePoint) != Fold(other.codePoint))
            return false;
        first.remove_prefix(one.length);
        second.remove_prefix(other.length);
    }
    return first.empty() && second.empty();
}

std::string NativePath(std::string_view windowsPath)
{
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), kWindowsSeparator, kSeparator);
    if (path.empty() || Exists(path))
        return path;

    std::string result = path.front() == kSeparator ? "/" : "";
    // Turns false at the first component without a match; nothing can exist below it, so no
    // further folders are listed.
    bool matching = true;
    const std::string_view relative = std::string_view(path).substr(path.front() == kSeparator ? 1 : 0);
    for (const std::string_view component : Components(relative))
    {
        // Taken before the separator is added. With "data/file.txt" on disk, "Data\FILE.TXT" first
        // lists the current folder and finds "data", then lists "data" and finds "file.txt".
        const std::string folder = result;
        if (!result.empty() && result.back() != kSeparator)
            result += kSeparator;
        const std::string exact = result + std::string(component);
        if (!matching || component.empty() || component == "." || component == ".." || Exists(exact))
        {
            result = exact;
            continue;
        }
        const std::optional<std::string> match = MatchIgnoringCase(folder, component);
        matching = match.has_value();
        result += match.value_or(std::string(component));
    }
    if (path.back() == kSeparator && (result.empty() || result.back() != kSeparator))
        result += kSeparator;
    return result;
}

} // namespace Platform
