#pragma once

#include "office/document/compiled_story.h"
#include "office/document/word_document.h"

#include <string>
#include <vector>

namespace Office::Merging
{

/// The footnotes, endnotes or comments of a template, compiled so that every record gets its own copy of each.
struct CompiledNotes
{
    std::string kind; ///< the relationship kind of the part: "footnotes" or "endnotes"
    std::string part;
    CompiledStory frame; ///< the part with the separators, and a NotesHere slot for the notes
    std::vector<CompiledStory> notes;
    int32_t firstId = 1; ///< the first id that no note of the template uses
};

/// Compiles the notes part of that kind, when the document has one, and marks the references to its notes below
/// `body`. Returns false when there is no such part.
bool CompileNotes(WordDocument& document, const std::string& kind, pugi::xml_node body, StoryCompiler& compiler,
                  CompiledNotes& compiled);

} // namespace Office::Merging
