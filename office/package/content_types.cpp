/*
 * Keeps the content types of a package in two tables, one by extension and one by part name, and
 * turns them from and into XML. Names become keys before they are looked up, so different
 * spellings of one name meet in one entry, while the spelling stored first is the one Serialize
 * writes. Parse fills the tables directly and leaves the change flag down; the methods that edit
 * raise it only when an entry really changes.
 */
#include "office/package/content_types.h"

#include "office/package/package_error.h"
#include "office/package/part_name.h"
#include "office/package/xml.h"

#include <utility>

namespace Office
{
namespace
{

constexpr const char* kContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";

// Drops a namespace prefix, so that "ct:Override" and "Override" are read alike; a name without a
// colon comes back whole. The result is a view into the argument.
std::string_view LocalName(std::string_view qualified)
{
    const size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace

ContentTypes ContentTypes::Parse(std::string_view bytes)
{
    const pugi::xml_document document = ParseXml(bytes, kContentTypesPart);
    const pugi::xml_node root = document.document_element();
    if (LocalName(root.name()) != "Types")
        throw PackageError(PackageFault::Damaged, "the content types of the package are damaged");
    ContentTypes types;
    for (const pugi::xml_node node : root.children())
    {
        const std::string_view kind = LocalName(node.name());
        // In pugixml a missing attribute reads as an empty string and is no failure.
        const std::string type = node.attribute("ContentType").value();
        if (kind == "Default")
        {
            const std::string extension = node.attribute("Extension").value();
            types.m_defaults.Add(PartKey(extension), {extension, type});
        }
        else if (kind == "Override")
        {
            const std::string part = node.attribute("PartName").value();
            // Only the key is normalised: the entry keeps the name as the file spells it.
            types.m_overrides.Add(PartKey(NormalizePartName(part)), {part, type});
        }
    }
    return types;
}

std::string ContentTypes::Serialize() const
{
    pugi::xml_document document = NewXmlDocument();
    pugi::xml_node root = document.append_child("Types");
    root.append_attribute("xmlns") = kContentTypesNamespace;
    for (const Entry& entry : m_defaults.Entries())
    {
        pugi::xml_node node = root.append_child("Default");
        node.append_attribute("Extension") = entry.name.c_str();
        node.append_attribute("ContentType") = entry.type.c_str();
    }
    for (const Entry& entry : m_overrides.Entries())
    {
        pugi::xml_node node = root.append_child("Override");
        node.append_attribute("PartName") = entry.name.c_str();
        node.append_attribute("ContentType") = entry.type.c_str();
    }
    return SerializeXml(document);
}

const ContentTypes::Entry* ContentTypes::Table::Find(const std::string& key) const
{
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? nullptr : &m_entries[found->second];
}

ContentTypes::Entry* ContentTypes::Table::Find(const std::string& key)
{
    // Casting const away is sound here, because this overload is chosen only for a table that
    // isn't const.
    return const_cast<Entry*>(std::as_const(*this).Find(key));
}

void ContentTypes::Table::Add(std::string key, Entry entry)
{
    // A repeated entry in a damaged file: the first one counts, as for any reader that stops at the first match.
    if (m_positions.contains(key))
        return;
    // The size before the push is the new entry's index, so the same index serves m_entries and
    // m_keys.
    m_positions.emplace(key, m_entries.size());
    m_keys.push_back(std::move(key));
    m_entries.push_back(std::move(entry));
}

bool ContentTypes::Table::Remove(const std::string& key)
{
    const auto found = m_positions.find(key);
    if (found == m_positions.end())
        return false;
    const size_t position = found->second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(position));
    m_positions.erase(found);
    // Everything after the removed entry has moved down by one. With a, b, c at 0, 1, 2, removing
    // b puts c at 1, and the loop changes its position from 2 to 1; otherwise Find would index
    // past the end.
    for (size_t later = position; later < m_keys.size(); ++later)
        m_positions[m_keys[later]] = later;
    return true;
}

std::string ContentTypes::Of(std::string_view partName) const
{
    // An override goes before the default for the extension.
    if (const Entry* entry = m_overrides.Find(PartKey(NormalizePartName(partName))))
        return entry->type;
    if (const Entry* entry = m_defaults.Find(PartExtension(partName)))
        return entry->type;
    return {};
}

void ContentTypes::SetOverride(std::string_view partName, std::string_view type)
{
    const std::string name = NormalizePartName(partName);
    if (Entry* entry = m_overrides.Find(PartKey(name)))
    {
        // Setting the same type again leaves the flag down, so that saving has no reason to write
        // the part anew.
        if (entry->type == type)
            return;
        entry->type = type;
    }
    else
        m_overrides.Add(PartKey(name), {name, std::string(type)});
    m_changed = true;
}

void ContentTypes::RemoveOverride(std::string_view partName)
{
    if (m_overrides.Remove(PartKey(NormalizePartName(partName))))
        m_changed = true;
}

void ContentTypes::EnsureDefault(std::string_view extension, std::string_view type)
{
    if (m_defaults.Find(PartKey(extension)))
        return;
    m_defaults.Add(PartKey(extension), {std::string(extension), std::string(type)});
    m_changed = true;
}

} // namespace Office
