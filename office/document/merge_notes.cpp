#include "office/document/merge_notes.h"

#include "office/document/wordml.h"
#include "office/package/xml.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace Office::Merging
{
namespace
{

/// The note element and the elements of the body that name it, by the relationship kind of the part.
struct NoteNames
{
    std::string_view kind;
    const char* note;
    std::array<std::string_view, 3> references;
};

constexpr std::array kNoteNames{
    NoteNames{"footnotes", "w:footnote", {"w:footnoteReference"}},
    NoteNames{"endnotes", "w:endnote", {"w:endnoteReference"}},
    NoteNames{"comments", "w:comment", {"w:commentRangeStart", "w:commentRangeEnd", "w:commentReference"}},
};

const NoteNames& NamesOf(std::string_view kind)
{
    for (const NoteNames& names : kNoteNames)
        if (names.kind == kind)
            return names;
    throw std::invalid_argument("no notes of the kind " + std::string(kind));
}

bool IsReference(const NoteNames& names, std::string_view element)
{
    return std::find(names.references.begin(), names.references.end(), element) != names.references.end();
}

/// Separators and continuation notices carry a type; the notes that references point to carry none.
bool IsNote(pugi::xml_node note)
{
    const std::string_view type = note.attribute("w:type").value();
    return type.empty() || type == "normal";
}

} // namespace

bool CompileNotes(WordDocument& document, const std::string& kind, pugi::xml_node body, StoryCompiler& compiler,
                  CompiledNotes& compiled)
{
    const Relationship* relationship = document.Parts().RelationshipsOf(document.MainPart()).FirstOfKind(kind);
    if (!relationship)
        return false;
    compiled.kind = kind;
    compiled.part = document.Parts().TargetOf(document.MainPart(), *relationship);
    if (!document.Parts().Has(compiled.part))
        return false;
    const NoteNames& names = NamesOf(kind);
    pugi::xml_document& notes = document.XmlPart(compiled.part);
    compiler.CheckUnmarked(SerializeXml(notes), compiled.part);
    pugi::xml_node root = notes.document_element();

    std::unordered_map<std::string, size_t> ordinals;
    for (pugi::xml_node note = root.child(names.note); note; note = note.next_sibling(names.note))
        compiled.firstId = std::max(compiled.firstId, note.attribute("w:id").as_int() + 1);
    for (pugi::xml_node note = root.child(names.note); note;)
    {
        pugi::xml_node next = note.next_sibling(names.note);
        if (IsNote(note))
        {
            const size_t ordinal = compiled.notes.size();
            ordinals.emplace(note.attribute("w:id").value(), ordinal);
            compiler.MarkMergeFields(note);
            compiler.MarkIds(note);
            compiler.MarkAttribute(note.attribute("w:id"), {SlotKind::NoteId, ordinal, kind});
            compiled.notes.push_back(compiler.Compile(SerialiseNode(note)));
            root.remove_child(note);
        }
        note = next;
    }
    compiler.MarkNode(root, {}, {SlotKind::NotesHere, 0, {}});
    compiled.frame = compiler.Compile(SerializeXml(notes));

    for (pugi::xml_node node = body; node; node = WordMl::NextWithin(node, body))
        if (IsReference(names, node.name()))
        {
            const auto found = ordinals.find(node.attribute("w:id").value());
            if (found != ordinals.end())
                compiler.MarkAttribute(node.attribute("w:id"), {SlotKind::NoteId, found->second, kind});
        }
    return true;
}

} // namespace Office::Merging
