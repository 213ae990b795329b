#pragma once

#include "office/document/table.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Office
{

/// A detail table travels through a merge as text: the start marker, the header cells, then a line feed before
/// each row, cells apart by TAB, and the end marker with one line feed. The markers are three Æ and three æ.
inline constexpr std::string_view kDetailTableStart = "\xC3\x86\xC3\x86\xC3\x86";
inline constexpr std::string_view kDetailTableEnd = "\xC3\xA6\xC3\xA6\xC3\xA6";

struct DetailTableShape
{
    size_t rows = 0; ///< header row included
    size_t columns = 0;
    bool bordered = false;
    int32_t widthTwips = kDefaultTextWidthTwips;
};

/// Turns the first marked block at or after the paragraph `from` (in document order below `root`) into a table in
/// the block's formatting, with at least the rows and columns of the shape and as many as its text needs, so that no
/// cell is lost. The text before the block stays in its paragraph, the text after it moves to a paragraph after the
/// table. Returns that paragraph, where the search for the next block goes on; null when there is no block.
pugi::xml_node ConvertNextDetailTable(pugi::xml_node root, pugi::xml_node from, const DetailTableShape& shape);

} // namespace Office
