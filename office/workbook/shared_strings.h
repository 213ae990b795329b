#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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

    /// The slot of the plain text in m_plain: where it is, or the empty slot where it would go.
    size_t SlotOf(std::string_view text, uint32_t tag) const;
    void AddPlain(uint32_t entry, uint32_t tag, size_t slot);

    /// A plain text's place in the table: part of its hash, so that most misses don't read the text, and its entry.
    struct Slot
    {
        uint32_t tag = 0;
        uint32_t entry = kNoEntry;
    };
    static constexpr uint32_t kNoEntry = UINT32_MAX;

    /// The entries that plain texts gave last, by part of their hash: a report writes the same few texts down its
    /// columns, and finds them here without a trip through the table.
    struct Recent
    {
        size_t hash = 0;
        uint32_t entry = kNoEntry;
    };
    static constexpr size_t kRecentTexts = 64;

    std::deque<Entry> m_entries;
    std::array<Recent, kRecentTexts> m_recent{};
    /// The plain texts by hash, open addressed: a workbook of a million texts looks each up without a node apiece.
    std::vector<Slot> m_plain;
    size_t m_plainCount = 0;
    bool m_changed = false;
};

} // namespace Office
