/*
 * Keeps a workbook's texts in one growing list and finds plain ones again by hash, so that equal
 * plain texts passed to Intern share an entry number. A lookup tries a small cache of recent
 * results first, then an open-addressed table whose slots hold a hash tag and an entry number.
 * Texts with markup join the list but not the table, so looking up a plain text never returns a
 * formatted entry.
 */
#include "office/workbook/shared_strings.h"

#include <functional>
#include <stdexcept>

namespace Office
{
namespace
{

constexpr size_t kFirstSlots = 1024;
// The table doubles before it is half full, so that a probe seldom runs past a few slots.
constexpr size_t kMostLoadDivisor = 2;

uint32_t TagOf(size_t hash)
{
    return static_cast<uint32_t>(hash >> 32 ^ hash);
}

} // namespace

size_t SharedStrings::SlotOf(std::string_view text, uint32_t tag) const
{
    // The mask replaces a modulo and needs a table size that is a power of two: 1024 slots give
    // mask 1023, so tag 1030 starts at slot 6. The table must not be empty, and the walk ends
    // because free slots remain.
    const size_t mask = m_plain.size() - 1;
    for (size_t slot = tag & mask;; slot = (slot + 1) & mask)
    {
        const Slot& at = m_plain[slot];
        if (at.entry == kNoEntry || (at.tag == tag && m_entries[at.entry].text == text))
            return slot;
    }
}

void SharedStrings::AddPlain(uint32_t entry, uint32_t tag, size_t slot)
{
    m_plain[slot] = {tag, entry};
    if (++m_plainCount * kMostLoadDivisor < m_plain.size())
        return;
    // Moving needs only the stored tags, since the texts in the table are already distinct. With
    // 1024 slots, the 512th text gets here.
    std::vector<Slot> old(m_plain.size() * 2);
    old.swap(m_plain);
    const size_t mask = m_plain.size() - 1;
    for (const Slot& moved : old)
        if (moved.entry != kNoEntry)
        {
            size_t to = moved.tag & mask;
            while (m_plain[to].entry != kNoEntry)
                to = (to + 1) & mask;
            m_plain[to] = moved;
        }
}

uint32_t SharedStrings::Intern(std::string_view text)
{
    const size_t hash = std::hash<std::string_view>()(text);
    Recent& recent = m_recent[hash % kRecentTexts];
    if (recent.entry != kNoEntry && recent.hash == hash && m_entries[recent.entry].text == text)
        return recent.entry;
    if (m_plain.empty())
        m_plain.resize(kFirstSlots);
    const uint32_t tag = TagOf(hash);
    const size_t slot = SlotOf(text, tag);
    uint32_t entry = m_plain[slot].entry;
    if (entry == kNoEntry)
    {
        entry = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back(Entry{std::string(text), {}});
        AddPlain(entry, tag, slot);
        m_changed = true;
    }
    recent = {hash, entry};
    return entry;
}

// Appends even a duplicate, so that entry numbers follow the order of the calls, and leaves
// m_changed alone.
uint32_t SharedStrings::AddRead(std::string text, std::string richMarkup)
{
    const auto entry = static_cast<uint32_t>(m_entries.size());
    const Entry& added = m_entries.emplace_back(Entry{std::move(text), std::move(richMarkup)});
    if (!added.richMarkup.empty())
        return entry;
    // A text read twice is found at its first entry, as the file's readers would find it.
    if (m_plain.empty())
        m_plain.resize(kFirstSlots);
    const uint32_t tag = TagOf(std::hash<std::string_view>()(added.text));
    if (const size_t slot = SlotOf(added.text, tag); m_plain[slot].entry == kNoEntry)
        AddPlain(entry, tag, slot);
    return entry;
}

const std::string& SharedStrings::Text(uint32_t entry) const
{
    if (entry >= m_entries.size())
        throw std::out_of_range("no shared text " + std::to_string(entry));
    return m_entries[entry].text;
}

const std::string& SharedStrings::RichMarkup(uint32_t entry) const
{
    if (entry >= m_entries.size())
        throw std::out_of_range("no shared text " + std::to_string(entry));
    return m_entries[entry].richMarkup;
}

} // namespace Office
