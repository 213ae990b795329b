#pragma once

// One child element of a sheet (its view, its page margins, its header and footer), loaded for editing and written
// back in its place; the prefix of the sheet's elements is kept.

#include "office/workbook/worksheet.h"

#include <pugixml.hpp>

#include <string>

namespace ExcelServer
{

class SheetElementEditor
{
public:
    /// The element, or a new one of that name when the sheet has none.
    SheetElementEditor(Office::Worksheet& sheet, std::string name);

    pugi::xml_node Root() { return m_document.document_element(); }
    /// The child of that local name, made when `make` and missing.
    pugi::xml_node Child(pugi::xml_node parent, std::string_view name, bool make);
    void Save();

private:
    Office::Worksheet& m_sheet;
    std::string m_name;
    pugi::xml_document m_document;
};

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value);

} // namespace ExcelServer
