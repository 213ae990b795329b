#pragma once

#include <pugixml.hpp>

#include <cstddef>

namespace Office
{

/// Splits a paragraph at a place in its text (counted as WordMl::ParagraphText counts: bytes of text, one for a tab
/// or a break). The new paragraph after it holds the rest, with the same paragraph properties; a section break stays
/// with the later part. A place inside a hyperlink or another container splits before the container. Returns the new
/// paragraph.
pugi::xml_node SplitParagraph(pugi::xml_node paragraph, size_t offset);

/// Splits the run at a place in the paragraph's text when the place falls inside it, and returns the first child of
/// the paragraph at or after the place: the node before which text at that place goes. Null at the paragraph's end.
pugi::xml_node SplitRunsAt(pugi::xml_node paragraph, size_t offset);

} // namespace Office
