/*
 * Finds, inserts and deletes text at places given as a paragraph node and an offset, and flattens
 * a story to plain text. Offsets index the string that ParagraphText builds, in which a tab or
 * line break is one character. Each edit first calls SplitRunsAt, so that the place falls between
 * two nodes, and then adds or removes whole nodes. The two inserts return a place moved on by the
 * growth of the paragraph's text, so that edits can be chained.
 */
#include "office/document/text_point.h"

#include "office/document/fields.h"
#include "office/document/paragraph_split.h"
#include "office/document/wordml.h"

#include <stdexcept>

namespace Office
{
namespace
{

using namespace WordMl;

constexpr std::string_view kParagraphMark = "\r";
constexpr std::string_view kCellMark = "\r\a";
constexpr char kLineBreak = '\v';

/// The run properties in force just before `next` (the node that the text goes before).
pugi::xml_node PropertiesBefore(pugi::xml_node paragraph, pugi::xml_node next)
{
    // A null `next` stands for the end of the paragraph. The nearest run before the place decides,
    // even when it has no properties, and runs nested in a hyperlink or similar are passed over.
    for (pugi::xml_node node = next ? next.previous_sibling() : paragraph.last_child(); node;
         node = node.previous_sibling())
        if (std::string_view(node.name()) == kRun)
            return node.child(kRunProperties);
    return {};
}

// Declared ahead because the two functions call each other: a cell holds blocks, and a block may
// be a table.
void AppendBlocks(pugi::xml_node container, std::string& out);

void AppendTable(pugi::xml_node table, std::string& out)
{
    for (pugi::xml_node row = table.child(kRow); row; row = row.next_sibling(kRow))
    {
        for (pugi::xml_node cell = row.child(kCell); cell; cell = cell.next_sibling(kCell))
        {
            std::string text;
            AppendBlocks(cell, text);
            // The cell mark brings its own CR, so the last paragraph's is dropped: paragraphs a
            // and b give "a\rb\r", then "a\rb" and the mark.
            if (text.ends_with(kParagraphMark))
                text.pop_back();
            out += text;
            out += kCellMark;
        }
        out += kCellMark;
    }
}

void AppendBlocks(pugi::xml_node container, std::string& out)
{
    for (pugi::xml_node child : container.children())
    {
        const std::string_view name = child.name();
        if (name == kParagraph)
        {
            std::string text = ParagraphText(child);
            // One character replaces one, so the length still matches the offsets of
            // ParagraphText.
            for (char& c : text)
                c = c == '\n' ? kLineBreak : c;
            out += text;
            out += kParagraphMark;
        }
        else if (name == kTable)
            AppendTable(child, out);
        else if (name == "w:sdt")
            AppendBlocks(child.child("w:sdtContent"), out);
    }
}

} // namespace

std::optional<TextPoint> FindText(pugi::xml_node root, TextPoint from, std::string_view text)
{
    size_t offset = from.offset;
    // The offset holds only for the starting paragraph, so the loop step resets it. NextWithin
    // goes down into children first, which also reaches paragraphs nested inside this one.
    for (pugi::xml_node paragraph = ParagraphAtOrAfter(from.paragraph, root); paragraph;
         paragraph = ParagraphAtOrAfter(NextWithin(paragraph, root), root), offset = 0)
    {
        const size_t found = ParagraphText(paragraph).find(text, offset);
        if (found != std::string::npos)
            return TextPoint{paragraph, found};
    }
    return std::nullopt;
}

TextPoint InsertText(TextPoint at, std::string_view text)
{
    // The growth is measured because text.size() can differ from it: "a\r\nb" at offset 3 adds
    // three characters, the CR LF being one break, and the returned offset is 6.
    const size_t before = ParagraphText(at.paragraph).size();
    const pugi::xml_node next = SplitRunsAt(at.paragraph, at.offset);
    pugi::xml_node run = next ? at.paragraph.insert_child_before(kRun, next) : at.paragraph.append_child(kRun);
    // The search starts before the new run, so it can't pick that run itself. The properties go in
    // ahead of the text because they must be a run's first child.
    if (const pugi::xml_node properties = PropertiesBefore(at.paragraph, run))
        run.append_copy(properties);
    AppendRunText(run, text);
    return {at.paragraph, at.offset + ParagraphText(at.paragraph).size() - before};
}

TextPoint InsertFieldAt(TextPoint at, std::string_view instruction, std::string_view result)
{
    const size_t before = ParagraphText(at.paragraph).size();
    const pugi::xml_node next = SplitRunsAt(at.paragraph, at.offset);
    InsertField(at.paragraph, next, instruction, result, PropertiesBefore(at.paragraph, next));
    return {at.paragraph, at.offset + ParagraphText(at.paragraph).size() - before};
}

// `from` must not come after `to`, since the loops walk forward from one to the other.
void DeleteText(TextPoint from, TextPoint to)
{
    // The later place first, so that splitting at it leaves the earlier offset as it was.
    pugi::xml_node end = SplitRunsAt(to.paragraph, to.offset);
    pugi::xml_node start = SplitRunsAt(from.paragraph, from.offset);
    if (from.paragraph != to.paragraph && from.paragraph.parent() != to.paragraph.parent())
        throw std::invalid_argument("the places lie in different containers");
    // A null `stop` clears to the end of the paragraph. The paragraph's own properties are kept,
    // and the next sibling is read before a removal ends the node.
    auto removeFrom = [](pugi::xml_node paragraph, pugi::xml_node node, pugi::xml_node stop) {
        while (node && node != stop)
        {
            pugi::xml_node next = node.next_sibling();
            if (std::string_view(node.name()) != kParagraphProperties)
                paragraph.remove_child(node);
            node = next;
        }
    };
    if (from.paragraph == to.paragraph)
    {
        removeFrom(from.paragraph, start, end);
        return;
    }
    removeFrom(from.paragraph, start, {});
    pugi::xml_node container = from.paragraph.parent();
    while (from.paragraph.next_sibling() != to.paragraph)
        container.remove_child(from.paragraph.next_sibling());
    removeFrom(to.paragraph, to.paragraph.first_child(), end);
    // A section break held by the second paragraph moves to the surviving one, or its section
    // would vanish with the paragraph. The second paragraph's other properties are dropped, so the
    // first one's formatting wins.
    if (pugi::xml_node section = to.paragraph.child(kParagraphProperties).child(kSectionProperties))
        FirstChildOrNew(from.paragraph, kParagraphProperties).append_move(section);
    for (pugi::xml_node node = to.paragraph.first_child(); node;)
    {
        pugi::xml_node next = node.next_sibling();
        if (std::string_view(node.name()) != kParagraphProperties)
            from.paragraph.append_move(node);
        node = next;
    }
    container.remove_child(to.paragraph);
}

std::string StoryText(pugi::xml_node root)
{
    std::string text;
    AppendBlocks(root, text);
    return text;
}

} // namespace Office
