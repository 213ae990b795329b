#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Office
{

/// Appends text escaped for element content or for a double-quoted attribute. Characters that XML 1.0 cannot
/// carry are written as the "_xHHHH_" escapes that workbooks use for them.
void AppendEscapedText(std::string& out, std::string_view text);
void AppendEscapedAttribute(std::string& out, std::string_view text);
std::string EscapedAttribute(std::string_view text);

/// Undoes the "_xHHHH_" escapes of a stored text.
std::string UnescapeStoredText(std::string_view text);

/// The shortest text that reads back as the same double ("0.1", "1234.5", "1E-20").
std::string NumberText(double value);
/// Reads a number as stored; false when the text is not one.
bool ParseNumber(std::string_view text, double& value);

/// The name of an element or attribute without its prefix.
std::string_view LocalName(std::string_view qualified);
std::string_view LocalName(const pugi::xml_node& node);
/// The prefix of an element's name with its colon ("x:"), or empty.
std::string_view PrefixOf(std::string_view qualified);

/// The first child element with this local name.
pugi::xml_node ChildNamed(const pugi::xml_node& parent, std::string_view localName);
/// The attribute with this local name, whatever its prefix.
pugi::xml_attribute AttributeNamed(const pugi::xml_node& node, std::string_view localName);

/// Attributes of a stored element read as the schema's booleans ("1", "true").
bool BooleanAttribute(const pugi::xml_node& node, const char* name, bool fallback = false);

} // namespace Office

namespace Office
{

/// The node and everything in it, as XML text.
std::string NodeXml(const pugi::xml_node& node);
/// The children of the node, as XML text.
std::string InnerXml(const pugi::xml_node& node);

} // namespace Office
