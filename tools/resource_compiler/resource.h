#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ResourceCompiler
{

/// The resource type of a message table, which is compiled; every other type is embedded as it stands.
inline constexpr std::uint16_t kMessageTableType = 319;

/// A resource is named by its number, or by a text ("WRITE_LETTERS") when it has one; its number is then 0.
struct Resource
{
    std::uint16_t type;
    std::uint16_t name;
    std::string textName;
    std::filesystem::path source;
    std::vector<unsigned char> bytes;
};

/// A fault in a source, named with its place: "resources/319-messages/1700.txt:12: ...".
class SourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ResourceCompiler
