#pragma once

// The fields of a story as the collections report them: each field that stands in the text (not inside another
// field's code), with its code as reported and its type.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace WordServer
{

struct FieldEntry
{
    std::string code; ///< with one blank before and after
    int32_t type = 0;
};

std::vector<FieldEntry> ListFields(pugi::xml_node root);

} // namespace WordServer
