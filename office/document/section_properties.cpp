#include "office/document/section_properties.h"

#include <array>
#include <string_view>

namespace Office
{
namespace
{

/// The children of a w:sectPr in schema order; the references come first in any order.
constexpr std::array<std::string_view, 22> kSectionChildOrder{
    "w:headerReference", "w:footerReference", "w:footnotePr",      "w:endnotePr",   "w:type",          "w:pgSz",
    "w:pgMar",           "w:paperSrc",        "w:pgBorders",       "w:lnNumType",   "w:pgNumType",     "w:cols",
    "w:formProt",        "w:vAlign",          "w:noEndnote",       "w:titlePg",     "w:textDirection", "w:bidi",
    "w:rtlGutter",       "w:docGrid",         "w:printerSettings", "w:sectPrChange"};

size_t Rank(std::string_view name)
{
    for (size_t rank = 0; rank < kSectionChildOrder.size(); ++rank)
        if (kSectionChildOrder[rank] == name)
            return rank == 1 ? 0 : rank;
    return kSectionChildOrder.size();
}

} // namespace

pugi::xml_node SectionChild(pugi::xml_node sectionProperties, const char* name)
{
    if (pugi::xml_node existing = sectionProperties.child(name))
        return existing;
    const size_t rank = Rank(name);
    for (pugi::xml_node child = sectionProperties.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && Rank(child.name()) > rank)
            return sectionProperties.insert_child_before(name, child);
    return sectionProperties.append_child(name);
}

void StartSectionOnNewPage(pugi::xml_node sectionProperties)
{
    pugi::xml_node type = SectionChild(sectionProperties, "w:type");
    type.remove_attribute("w:val");
    type.append_attribute("w:val") = "nextPage";
}

} // namespace Office
