#include "office/workbook/shared_strings.h"

#include <stdexcept>

namespace Office
{

uint32_t SharedStrings::Intern(std::string_view text)
{
    const auto found = m_plain.find(text);
    if (found != m_plain.end())
        return found->second;
    const auto entry = static_cast<uint32_t>(m_entries.size());
    const Entry& added = m_entries.emplace_back(Entry{std::string(text), {}});
    m_plain.emplace(added.text, entry);
    m_changed = true;
    return entry;
}

uint32_t SharedStrings::AddRead(std::string text, std::string richMarkup)
{
    const auto entry = static_cast<uint32_t>(m_entries.size());
    const Entry& added = m_entries.emplace_back(Entry{std::move(text), std::move(richMarkup)});
    if (added.richMarkup.empty())
        m_plain.emplace(added.text, entry);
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
