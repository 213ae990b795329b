/*
 * Stores names in a map sorted by upper-case spelling and then scope, so lookup ignores the case
 * of ASCII letters and a walk through the map gives the display order. Set, Find and Remove build
 * their key through KeyOf. At keeps a cursor into the map between calls, and Set, Remove and
 * RemoveSheet discard it, because they can shift positions or erase the entry it points to.
 */
#include "office/workbook/defined_names.h"

#include <algorithm>

namespace Office
{

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return folded;
}

DefinedNames::Key DefinedNames::KeyOf(std::string_view name, std::optional<uint32_t> sheet)
{
    // The shift by one keeps sheet id 0 apart from the workbook: no sheet gives scope 0, sheet 0
    // gives 1.
    return {FoldCase(name), sheet ? *sheet + 1 : 0};
}

DefinedName& DefinedNames::Set(DefinedName name)
{
    m_changed = true;
    m_cursorIndex = SIZE_MAX;
    Key key = KeyOf(name.name, name.sheet);
    // A new key gets an empty entry here, so adding and replacing share one path.
    DefinedName& stored = m_names[std::move(key)];
    stored = std::move(name);
    return stored;
}

const DefinedName* DefinedNames::Find(std::string_view name, std::optional<uint32_t> sheet) const
{
    const auto found = m_names.find(KeyOf(name, sheet));
    return found == m_names.end() ? nullptr : &found->second;
}

DefinedName* DefinedNames::Find(std::string_view name, std::optional<uint32_t> sheet)
{
    const auto found = m_names.find(KeyOf(name, sheet));
    return found == m_names.end() ? nullptr : &found->second;
}

bool DefinedNames::Remove(std::string_view name, std::optional<uint32_t> sheet)
{
    m_cursorIndex = SIZE_MAX;
    const bool removed = m_names.erase(KeyOf(name, sheet)) > 0;
    m_changed = m_changed || removed;
    return removed;
}

void DefinedNames::RemoveSheet(uint32_t sheet)
{
    m_cursorIndex = SIZE_MAX;
    const size_t before = m_names.size();
    std::erase_if(m_names, [&](const auto& entry) { return entry.first.scope == sheet + 1; });
    m_changed = m_changed || before != m_names.size();
}

const DefinedName* DefinedNames::At(size_t index) const
{
    if (index >= m_names.size())
        return nullptr;
    // Walk from the last place asked for, or from the start: a loop over the names stays linear.
    if (m_cursorIndex == SIZE_MAX || index < m_cursorIndex)
    {
        m_cursor = m_names.begin();
        m_cursorIndex = 0;
    }
    // After At(5), At(7) takes two steps, while At(2) starts over.
    while (m_cursorIndex < index)
    {
        ++m_cursor;
        ++m_cursorIndex;
    }
    return &m_cursor->second;
}

} // namespace Office
