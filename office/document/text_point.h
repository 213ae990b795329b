#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Office
{

/// A place in a story: a paragraph and an offset into its text as WordMl::ParagraphText counts it.
struct TextPoint
{
    pugi::xml_node paragraph;
    size_t offset = 0;
};

/// The first place at or after `from`, going forward paragraph by paragraph in document order below `root`, where
/// the text stands. Searching on from the place after a match finds the next one, so that a run over many matches
/// reads the story once. Text that runs over the end of a paragraph is not found.
std::optional<TextPoint> FindText(pugi::xml_node root, TextPoint from, std::string_view text);

/// Inserts text at a place, in the formatting of the text before it (TAB, LF and CR as in WordMl::AppendRunText).
/// Returns the place after it.
TextPoint InsertText(TextPoint at, std::string_view text);

/// Inserts a field with its instruction and shown result at a place, in the formatting of the text before it.
/// Returns the place after it.
TextPoint InsertFieldAt(TextPoint at, std::string_view instruction, std::string_view result);

/// Deletes what lies between two places. Places in two paragraphs of one container join those paragraphs.
void DeleteText(TextPoint from, TextPoint to);

/// The text of a story as the word processor's automation reports it: CR ends each paragraph, a line break reads as
/// a vertical tab, and each table cell and row ends with CR and BEL.
std::string StoryText(pugi::xml_node root);

} // namespace Office
