/*
 * Edits one child element of a sheet as a small XML document of its own. The constructor parses
 * the element, callers change nodes under Root, and nothing reaches the sheet until Save. The
 * sheet is held by reference and must outlive the editor.
 */
#include "office/excel/sheet_element_editor.h"

#include "office/excel/server_error.h"

#include <sstream>

namespace ExcelServer
{

SheetElementEditor::SheetElementEditor(Office::Worksheet& sheet, std::string name)
    : m_sheet(sheet), m_name(std::move(name))
{
    std::string xml = sheet.ElementXml(m_name);
    // With the prefix "x:" and the name "pageMargins" this makes an empty element named
    // x:pageMargins.
    if (xml.empty())
        xml = "<" + sheet.Prefix() + m_name + "/>";
    if (!m_document.load_buffer(xml.data(), xml.size()))
        Refuse("The sheet's settings could not be read");
}

pugi::xml_node SheetElementEditor::Child(pugi::xml_node parent, std::string_view name, bool make)
{
    const std::string qualified = m_sheet.Prefix() + std::string(name);
    pugi::xml_node child = parent.child(qualified.c_str());
    if (!child && make)
        child = parent.append_child(qualified.c_str());
    return child;
}

void SheetElementEditor::Save()
{
    std::ostringstream out;
    // Raw format adds no indentation or line breaks to the element.
    Root().print(out, "", pugi::format_raw);
    m_sheet.SetElementXml(m_name, out.str());
    m_sheet.MarkChanged();
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

} // namespace ExcelServer
