/*
 * Turns parsed XML stories into templates that can be written out again and again with other
 * values. The marking methods put a numbered mark into the tree where a value will go and store
 * the matching slot; once the tree is serialised, Compile cuts the text at those marks. Slots and
 * merge field uses pile up across the stories of one compiler, while the bookmark numbers start
 * afresh with each MarkIds call.
 */
#include "office/document/compiled_story.h"

#include "office/document/document_error.h"
#include "office/document/fields.h"
#include "office/document/wordml.h"
#include "office/package/xml.h"

#include <algorithm>
#include <cctype>

namespace Office::Merging
{
namespace
{

/// U+FFFF may not appear in XML, so no part read from a file holds it: it marks the slots.
constexpr std::string_view kSlotMark = "\xEF\xBF\xBF";

// Only the switch's argument is put in capitals for the comparison, so the constant must stay in
// capitals. An argument of another length does not match.
bool KeepsResultFormat(const FieldCode& code)
{
    constexpr std::string_view kMergeFormat = "MERGEFORMAT";
    for (const auto& [letter, argument] : code.switches)
        if (letter == '*' &&
            std::equal(argument.begin(), argument.end(), kMergeFormat.begin(), kMergeFormat.end(),
                       [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
            return true;
    return false;
}

// A complex field without MERGEFORMAT takes the formatting of the node where it begins; other
// fields take that of their present result. The node may be null, which MarkMergeFields stores as
// empty text.
pugi::xml_node PropertiesForResult(const FieldSpan& field)
{
    if (field.kind == FieldSpan::Kind::Complex && !KeepsResultFormat(FieldCode::Parse(field.code)))
        return field.begin.child(WordMl::kRunProperties);
    return field.ResultRunProperties();
}

} // namespace

std::string SerialiseNode(pugi::xml_node node)
{
    pugi::xml_document holder;
    holder.append_copy(node);
    return SerializeXml(holder);
}

// Meant for text serialised before marking, since a mark set by this class would raise the error
// as well.
void StoryCompiler::CheckUnmarked(const std::string& serialised, const std::string& part) const
{
    if (serialised.find(kSlotMark) != std::string::npos)
        throw DocumentError(DocumentFault::Damaged, part + " holds a character that XML does not allow");
}

std::string StoryCompiler::Mark(Slot slot)
{
    m_slots.push_back(std::move(slot));
    return std::string(kSlotMark) + std::to_string(m_slots.size() - 1) + std::string(kSlotMark);
}

void StoryCompiler::MarkAttribute(pugi::xml_attribute attribute, Slot slot)
{
    attribute.set_value(Mark(std::move(slot)).c_str());
}

pugi::xml_node StoryCompiler::MarkNode(pugi::xml_node parent, pugi::xml_node before, Slot slot)
{
    pugi::xml_node node =
        before ? parent.insert_child_before(pugi::node_pcdata, before) : parent.append_child(pugi::node_pcdata);
    node.set_value(Mark(std::move(slot)).c_str());
    return node;
}

void StoryCompiler::MarkMergeFields(pugi::xml_node root)
{
    for (const FieldSpan& field : FindFields(root))
    {
        FieldCode code = FieldCode::Parse(field.code);
        if (field.nested || !code.IsMergeField())
            continue;
        const pugi::xml_node properties = PropertiesForResult(field);
        // Serialised before the field is replaced, because the node belongs to the tree that is
        // about to change.
        m_fields.push_back({std::move(code), properties ? SerialiseNode(properties) : std::string()});
        pugi::xml_node place = ReplaceFieldWithNode(field, pugi::node_pcdata);
        place.set_value(Mark({SlotKind::Value, m_fields.size() - 1, {}}).c_str());
    }
}

void StoryCompiler::MarkIds(pugi::xml_node root)
{
    m_bookmarks.clear();
    auto bookmarkIndex = [&](pugi::xml_attribute id) {
        // An id seen before keeps its number, so a bookmark's start and end share one: ids 7, 9,
        // 7, 9 give 0, 1, 0, 1.
        return m_bookmarks.emplace(id.value(), m_bookmarks.size()).first->second;
    };
    for (pugi::xml_node node = root; node; node = WordMl::NextWithin(node, root))
    {
        const std::string_view name = node.name();
        if (name == "wp:docPr")
            MarkAttribute(node.attribute("id"), {SlotKind::DrawingId, 0, {}});
        else if ((name == "w:bookmarkStart" || name == "w:bookmarkEnd") && node.attribute("w:id"))
        {
            if (pugi::xml_attribute bookmarkName = node.attribute("w:name"))
                MarkAttribute(bookmarkName, {SlotKind::BookmarkName, 0, bookmarkName.value()});
            MarkAttribute(node.attribute("w:id"), {SlotKind::BookmarkId, bookmarkIndex(node.attribute("w:id")), {}});
        }
    }
}

CompiledStory StoryCompiler::Compile(const std::string& serialised) const
{
    CompiledStory story;
    size_t position = 0;
    for (size_t start = serialised.find(kSlotMark); start != std::string::npos;
         start = serialised.find(kSlotMark, position))
    {
        const size_t digits = start + kSlotMark.size();
        const size_t end = serialised.find(kSlotMark, digits);
        // Two marks that touch leave an empty literal between them, which keeps the literals one
        // more than the slots.
        story.literals.push_back(serialised.substr(position, start - position));
        // Found by the number in the mark, not by its place in the text, since several stories
        // share m_slots.
        const Slot& slot = m_slots.at(std::stoul(serialised.substr(digits, end - digits)));
        story.slots.push_back(slot);
        if (slot.kind == SlotKind::BookmarkId)
            story.bookmarks = std::max(story.bookmarks, slot.index + 1);
        position = end + kSlotMark.size();
    }
    story.literals.push_back(serialised.substr(position));
    return story;
}

} // namespace Office::Merging
