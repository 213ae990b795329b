#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Office
{

/// The workbook's texts, each stored once. Entries read from a file keep their places, so that sheets that were
/// not touched still point at the right texts after new ones are added at the end.
class SharedStrings
{
public:
    /// The entry of a plain text, added when it is new.
    uint32_t Intern(std::string_view text);
    /// Adds an entry as read from a file: its plain text and, for formatted runs, the markup inside the entry.
    uint32_t AddRead(std::string text, std::string richMarkup);

    const std::string& Text(uint32_t entry) const;
    /// The runs of a formatted text as written ("<r>...</r>"); empty for a plain one.
    const std::string& RichMarkup(uint32_t entry) const;
    size_t Count() const { return m_entries.size(); }
    /// Whether entries were added since the file was read.
    bool Changed() const { return m_changed; }

private:
    struct Entry
    {
        std::string text;
        std::string richMarkup;
    };

    std::deque<Entry> m_entries;
    std::unordered_map<std::string_view, uint32_t> m_plain; ///< views into m_entries, which never move
    bool m_changed = false;
};

} // namespace Office
