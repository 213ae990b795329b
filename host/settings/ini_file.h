#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host
{

/// Whether two section names, keys or words are the same, ignoring the case of ASCII letters as ini files do.
bool SameWord(std::string_view a, std::string_view b);

/// An ini file in memory: its lines as they were, so that comments and the order survive a change.
class IniFile
{
public:
    /// A missing file reads as an empty one.
    static IniFile Load(const std::filesystem::path& file);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    /// Writes a private temporary file beside the target and renames it over the target. False when it can't.
    bool Save(const std::filesystem::path& file) const;

private:
    struct Place
    {
        std::size_t sectionLine; ///< the line of the section's header, or npos without one
        std::size_t end;         ///< the line after the section's last line
    };
    std::optional<Place> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Place& place, std::string_view key) const;

    std::vector<std::string> m_lines;
};

} // namespace Host
