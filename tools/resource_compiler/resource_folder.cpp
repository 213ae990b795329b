/*
 * Collects a binary's resources from disk into one sorted list. ReadResourceFolder picks the
 * subfolders whose names begin with a type number, walks each to its full depth and turns the
 * regular files there into resources, except those whose names begin with a dot. Message table
 * sources are compiled on the way, while other files keep their bytes. A file name of neither
 * accepted form, an unreadable file or a number used twice within a type throws a SourceError.
 */
#include "tools/resource_compiler/resource_folder.h"

#include "tools/resource_compiler/message_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <tuple>

namespace ResourceCompiler
{
namespace
{

constexpr unsigned kLargestNumber = 0xFFFF;

/// The number that a file or folder name begins with, up to the first '-' or '.', or nothing.
std::optional<std::uint16_t> LeadingNumber(const std::string& name)
{
    // Without a separator end is npos and the whole name is tried. "319-messages" gives 319, while
    // "12a-x" gives nothing, because parsing stops before the a.
    std::size_t end = name.find_first_of("-.");
    std::string_view digits = std::string_view(name).substr(0, end);
    unsigned value = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() || value > kLargestNumber)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string FileContent(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SourceError(file.string() + ": can't be read");
    std::ostringstream content;
    // For an empty file this sets the failbit of content, but str() still returns an empty string,
    // so the file gives no bytes.
    content << stream.rdbuf();
    return content.str();
}

/// The text name that a file name begins with, up to the first '.': capitals, digits and underscores.
std::optional<std::string> LeadingTextName(const std::string& name)
{
    std::string text = name.substr(0, name.find('.'));
    // The casts are needed because isupper and isdigit are undefined for negative char values. A
    // hyphen isn't accepted, so WRITE-LETTERS.txt is refused.
    bool valid = !text.empty() && std::isupper(static_cast<unsigned char>(text.front())) &&
                 std::ranges::all_of(text, [](char c) {
                     return std::isupper(static_cast<unsigned char>(c)) ||
                            std::isdigit(static_cast<unsigned char>(c)) || c == '_';
                 });
    return valid ? std::optional(text) : std::nullopt;
}

Resource ReadResource(std::uint16_t type, const std::filesystem::path& file)
{
    std::string fileName = file.filename().string();
    std::optional<std::uint16_t> name = LeadingNumber(fileName);
    std::optional<std::string> textName = name ? std::nullopt : LeadingTextName(fileName);
    if (!name && !textName)
        throw SourceError(file.string() + ": a resource file's name begins with its number or its name in capitals");
    std::string content = FileContent(file);
    Resource resource{type, name.value_or(0), textName.value_or(""), file, {}};
    if (type == kMessageTableType)
        resource.bytes = CompileMessageTable(content, file);
    else
        resource.bytes.assign(content.begin(), content.end());
    return resource;
}

void ReadTypeFolder(std::uint16_t type, const std::filesystem::path& folder, std::vector<Resource>& resources)
{
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
    {
        // The names of folders in between play no part, so the same number in two of them clashes
        // later in ReadResourceFolder.
        if (item.is_regular_file() && item.path().filename().string().front() != '.')
            resources.push_back(ReadResource(type, item.path()));
    }
}

} // namespace

std::vector<Resource> ReadResourceFolder(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        throw SourceError(folder.string() + ": no such folder");
    std::vector<Resource> resources;
    for (const auto& item : std::filesystem::directory_iterator(folder))
    {
        std::optional<std::uint16_t> type = LeadingNumber(item.path().filename().string());
        // Folders that share a leading number, such as 319-a and 319-b, add to the same type.
        if (item.is_directory() && type)
            ReadTypeFolder(*type, item.path(), resources);
    }
    // Directory iteration has no specified order. Sorting puts entries of equal type and number
    // side by side, which adjacent_find relies on, as it compares neighbours only.
    std::ranges::sort(resources, {}, [](const Resource& resource) { return std::pair(resource.type, resource.name); });
    auto same = std::ranges::adjacent_find(
        resources, [](const Resource& a, const Resource& b) { return a.type == b.type && a.name == b.name; });
    if (same != resources.end())
        throw SourceError(std::next(same)->source.string() + ": resource " + std::to_string(same->type) + "/" +
                          std::to_string(same->name) + " is also given by " + same->source.string());
    return resources;
}

} // namespace ResourceCompiler
