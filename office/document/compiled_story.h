#pragma once

#include "office/document/field_code.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Office::Merging
{

/// What a merge writes at a place of a story that differs from one record to the next.
enum class SlotKind
{
    Value,        ///< a merge field's result; index into the field uses
    DrawingId,    ///< the id of a drawing object, unique in the document
    BookmarkId,   ///< index of the bookmark in its story
    BookmarkName, ///< text is the template's name
    Relationship, ///< the id under which the section refers to a header or footer; index into the references
    BodyStart,    ///< where a record's copy of the body begins
    SectionBreak, ///< the end of a record's copy: the final section's properties, but for the last record
    FinalSection, ///< the body's own section properties
    NoteId,       ///< a footnote's or endnote's id: index of the note, text the kind of its part
    NotesHere,    ///< where the notes of every record go in their part
};

struct Slot
{
    SlotKind kind = SlotKind::Value;
    size_t index = 0;
    std::string text;
};

struct MergeFieldUse
{
    FieldCode code;
    std::string runProperties; ///< the serialised w:rPr of the result, or empty
};

/// A story serialised once, as literal text between slots: literals.size() == slots.size() + 1.
struct CompiledStory
{
    std::vector<std::string> literals;
    std::vector<Slot> slots;
    size_t bookmarks = 0; ///< distinct bookmark ids of the story
};

/// Turns the places of parsed stories that a merge fills into slots, and the stories into CompiledStory.
class StoryCompiler
{
public:
    /// Throws DocumentError when the story text already holds the character that marks the slots, which no
    /// well-formed part can.
    void CheckUnmarked(const std::string& serialised, const std::string& part) const;

    /// Replaces each merge field below `root` (that is not part of another field's code) with a slot.
    void MarkMergeFields(pugi::xml_node root);
    /// Turns drawing and bookmark ids below `root` into slots; each story counts its bookmarks anew.
    void MarkIds(pugi::xml_node root);
    /// Sets an attribute, or a new text node, to the mark of a new slot.
    void MarkAttribute(pugi::xml_attribute attribute, Slot slot);
    pugi::xml_node MarkNode(pugi::xml_node parent, pugi::xml_node before, Slot slot);

    CompiledStory Compile(const std::string& serialised) const;

    const std::vector<MergeFieldUse>& Fields() const { return m_fields; }

private:
    std::string Mark(Slot slot);

    std::vector<Slot> m_slots;
    std::vector<MergeFieldUse> m_fields;
    std::unordered_map<std::string, size_t> m_bookmarks; ///< of the story being marked
};

/// A node and what is below it as bytes.
std::string SerialiseNode(pugi::xml_node node);

} // namespace Office::Merging
