#pragma once

#include <pugixml.hpp>

namespace Office
{

/// The child of a w:sectPr with this name, made in the place that the schema gives it when it is missing.
pugi::xml_node SectionChild(pugi::xml_node sectionProperties, const char* name);

/// Makes the section start on a new page.
void StartSectionOnNewPage(pugi::xml_node sectionProperties);

} // namespace Office
