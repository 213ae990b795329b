#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Office
{

/// The content type of every part: by its own name, or else by its extension.
class ContentTypes
{
public:
    ContentTypes() = default;
    /// Throws PackageError when the bytes are not a content-types part.
    static ContentTypes Parse(std::string_view bytes);
    std::string Serialize() const;

    /// The type of a part; empty when neither an override nor a default gives one.
    std::string Of(std::string_view partName) const;

    void SetOverride(std::string_view partName, std::string_view type);
    void RemoveOverride(std::string_view partName);
    /// Adds a default for an extension unless one is there.
    void EnsureDefault(std::string_view extension, std::string_view type);

    bool Changed() const { return m_changed; }

private:
    struct Entry
    {
        std::string name;
        std::string type;
    };

    /// Entries in their stored order, found by their lower-case extension or part name.
    class Table
    {
    public:
        const Entry* Find(const std::string& key) const;
        Entry* Find(const std::string& key);
        void Add(std::string key, Entry entry);
        bool Remove(const std::string& key);
        const std::vector<Entry>& Entries() const { return m_entries; }

    private:
        std::vector<Entry> m_entries;
        std::vector<std::string> m_keys;
        std::unordered_map<std::string, size_t> m_positions;
    };

    Table m_defaults;
    Table m_overrides;
    bool m_changed = false;
};

/// The name of the content-types part, which is not a part of its own.
inline constexpr std::string_view kContentTypesPart = "/[Content_Types].xml";

} // namespace Office
