/*
 * Turns the XML of custom document properties into a list of typed values and back. Parse reads
 * the first element inside each property through ReadValue. Serialize writes the list with
 * WriteValue, which uses fewer type names, so a value read as i2 is written as i4. Find compares
 * upper-case names and is the lookup behind Set and Remove, which also raise the changed flag.
 */
#include "office/workbook/document_properties.h"

#include "office/package/xml.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/xml_text.h"

#include <algorithm>

namespace Office
{
namespace
{

constexpr const char* kCustomNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr const char* kVariantNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
// The format id that every custom property carries.
constexpr const char* kCustomFormatId = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
constexpr int kFirstPropertyId = 2;

// Nothing for a type name outside these lists, which makes Parse leave the property out.
std::optional<CustomProperty::Value> ReadValue(const pugi::xml_node& node)
{
    const std::string_view kind = LocalName(node);
    const std::string text = node.text().get();
    if (kind == "lpwstr" || kind == "lpstr" || kind == "bstr")
        return text;
    if (kind == "i4" || kind == "int" || kind == "i2" || kind == "i1" || kind == "ui1" || kind == "ui2")
        return static_cast<int32_t>(node.text().as_int());
    // Values of i8, ui4, ui8 and uint can exceed int32_t, so they become doubles; whole numbers
    // beyond 2^53 may be rounded.
    if (kind == "r8" || kind == "r4" || kind == "decimal" || kind == "i8" || kind == "ui4" || kind == "ui8" ||
        kind == "uint")
        return node.text().as_double();
    if (kind == "bool")
        return text == "true" || text == "1";
    if (kind == "filetime" || kind == "date")
        return CustomProperty::Date{text};
    return std::nullopt;
}

// The last branch takes whatever is left for a Date, so a new alternative in Value needs its own
// branch before it, or std::get throws.
void WriteValue(pugi::xml_node property, const CustomProperty::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        property.append_child("vt:lpwstr").text() = text->c_str();
    else if (const auto* whole = std::get_if<int32_t>(&value))
        property.append_child("vt:i4").text() = *whole;
    else if (const auto* number = std::get_if<double>(&value))
        property.append_child("vt:r8").text() = NumberText(*number).c_str();
    else if (const auto* truth = std::get_if<bool>(&value))
        property.append_child("vt:bool").text() = *truth ? "true" : "false";
    else
        property.append_child("vt:filetime").text() = std::get<CustomProperty::Date>(value).iso.c_str();
}

} // namespace

CustomProperties CustomProperties::Parse(std::string_view bytes)
{
    CustomProperties properties;
    const pugi::xml_document document = ParseXml(bytes, "/docProps/custom.xml");
    for (const pugi::xml_node property : document.document_element().children())
    {
        if (property.type() != pugi::node_element)
            continue;
        // Other nodes may stand before the value, so the first element is looked for.
        pugi::xml_node valueNode = property.first_child();
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        if (const std::optional<CustomProperty::Value> value = ReadValue(valueNode))
            properties.m_properties.push_back({property.attribute("name").value(), *value});
    }
    return properties;
}

std::string CustomProperties::Serialize() const
{
    pugi::xml_document document = NewXmlDocument();
    pugi::xml_node root = document.append_child("Properties");
    root.append_attribute("xmlns") = kCustomNamespace;
    // WriteValue names its elements with the vt: prefix, which is bound here.
    root.append_attribute("xmlns:vt") = kVariantNamespace;
    // Ids are counted afresh in list order, 2, 3, 4 and so on; those in the parsed bytes aren't
    // kept.
    int id = kFirstPropertyId;
    for (const CustomProperty& property : m_properties)
    {
        pugi::xml_node node = root.append_child("property");
        node.append_attribute("fmtid") = kCustomFormatId;
        node.append_attribute("pid") = id++;
        node.append_attribute("name") = property.name.c_str();
        WriteValue(node, property.value);
    }
    return SerializeXml(document);
}

const CustomProperty* CustomProperties::Find(std::string_view name) const
{
    const std::string folded = FoldCase(name);
    const auto found = std::find_if(m_properties.begin(), m_properties.end(),
                                    [&](const CustomProperty& p) { return FoldCase(p.name) == folded; });
    return found == m_properties.end() ? nullptr : &*found;
}

// An existing property keeps its place and the spelling of its name. A new one goes to the end,
// which can move the list and leave pointers from Find dangling.
void CustomProperties::Set(std::string_view name, CustomProperty::Value value)
{
    m_changed = true;
    // The cast only takes off the const that Find adds; the list itself isn't const here.
    if (auto* found = const_cast<CustomProperty*>(Find(name)))
    {
        found->value = std::move(value);
        return;
    }
    m_properties.push_back({std::string(name), std::move(value)});
}

bool CustomProperties::Remove(std::string_view name)
{
    const CustomProperty* found = Find(name);
    if (!found)
        return false;
    m_properties.erase(m_properties.begin() + (found - m_properties.data()));
    m_changed = true;
    return true;
}

} // namespace Office
