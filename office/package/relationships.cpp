#include "office/package/relationships.h"

#include "office/package/package_error.h"
#include "office/package/xml.h"

#include <algorithm>
#include <utility>

namespace Office
{
namespace
{

constexpr const char* kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kExternalMode = "External";
constexpr std::string_view kIdPrefix = "rId";

std::string_view LocalName(std::string_view qualified)
{
    const size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace

std::string_view Relationship::Kind() const
{
    const size_t slash = type.rfind('/');
    return slash == std::string::npos ? std::string_view(type) : std::string_view(type).substr(slash + 1);
}

Relationships Relationships::Parse(std::string_view bytes, std::string_view partName)
{
    const pugi::xml_document document = ParseXml(bytes, partName);
    const pugi::xml_node root = document.document_element();
    if (LocalName(root.name()) != "Relationships")
        throw PackageError(PackageFault::Damaged, std::string(partName) + " is not a relationships part");
    Relationships relationships;
    for (const pugi::xml_node node : root.children())
    {
        if (node.type() != pugi::node_element || LocalName(node.name()) != "Relationship")
            continue;
        relationships.m_items.push_back({node.attribute("Id").value(), node.attribute("Type").value(),
                                         node.attribute("Target").value(),
                                         node.attribute("TargetMode").value() == kExternalMode});
    }
    return relationships;
}

std::string Relationships::Serialize() const
{
    pugi::xml_document document = NewXmlDocument();
    pugi::xml_node root = document.append_child("Relationships");
    root.append_attribute("xmlns") = kRelationshipsNamespace;
    for (const Relationship& item : m_items)
    {
        pugi::xml_node node = root.append_child("Relationship");
        node.append_attribute("Id") = item.id.c_str();
        node.append_attribute("Type") = item.type.c_str();
        node.append_attribute("Target") = item.target.c_str();
        if (item.external)
            node.append_attribute("TargetMode") = std::string(kExternalMode).c_str();
    }
    return SerializeXml(document);
}

void Relationships::Index() const
{
    if (m_indexed)
        return;
    m_positions.clear();
    for (size_t position = 0; position < m_items.size(); ++position)
        m_positions.emplace(m_items[position].id, position);
    m_indexed = true;
}

const Relationship* Relationships::ById(std::string_view id) const
{
    Index();
    const auto found = m_positions.find(std::string(id));
    return found == m_positions.end() ? nullptr : &m_items[found->second];
}

const Relationship* Relationships::FirstOfKind(std::string_view kind) const
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&](const Relationship& r) { return r.Kind() == kind; });
    return found == m_items.end() ? nullptr : &*found;
}

std::string Relationships::Add(std::string_view type, std::string_view target, bool external)
{
    // Ids only need to be unique within the part.
    m_nextId = std::max(m_nextId, m_items.size() + 1);
    std::string id;
    do
        id = std::string(kIdPrefix) + std::to_string(m_nextId++);
    while (ById(id));
    m_items.push_back({id, std::string(type), std::string(target), external});
    m_positions.emplace(id, m_items.size() - 1);
    m_changed = true;
    return id;
}

bool Relationships::Remove(std::string_view id)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Relationship& r) { return r.id == id; });
    if (found == m_items.end())
        return false;
    m_items.erase(found);
    m_indexed = false;
    m_changed = true;
    return true;
}

} // namespace Office
