#include "office/document/paragraph_split.h"

#include "office/document/wordml.h"

#include <cstring>
#include <string>

namespace Office
{
namespace
{

using namespace WordMl;

size_t LengthOfRunChild(pugi::xml_node child)
{
    const std::string_view name = child.name();
    if (name == kText)
        return std::strlen(child.text().get());
    return name == kTab || name == kBreak || name == kCarriageReturn ? 1 : 0;
}

size_t LengthOfRun(pugi::xml_node run)
{
    size_t length = 0;
    for (pugi::xml_node child : run.children())
        length += LengthOfRunChild(child);
    return length;
}

size_t LengthOf(pugi::xml_node node)
{
    const std::string_view name = node.name();
    if (name == kRun)
        return LengthOfRun(node);
    if (IsRunContainer(name))
        return ParagraphText(node).size();
    return 0;
}

/// Splits a run so that its first `offset` units stay in it; returns the new run with the rest.
pugi::xml_node SplitRun(pugi::xml_node run, size_t offset)
{
    pugi::xml_node rest = run.parent().insert_child_after(kRun, run);
    if (pugi::xml_node properties = run.child(kRunProperties))
        rest.append_copy(properties);
    size_t position = 0;
    for (pugi::xml_node child = run.first_child(); child;)
    {
        pugi::xml_node next = child.next_sibling();
        const size_t length = LengthOfRunChild(child);
        const bool properties = std::string_view(child.name()) == kRunProperties;
        if (!properties && position >= offset)
            rest.append_move(child);
        else if (!properties && position + length > offset)
        {
            const std::string text = child.text().get();
            child.text().set(text.substr(0, offset - position).c_str());
            pugi::xml_node tail = rest.append_child(kText);
            tail.append_attribute("xml:space") = "preserve";
            tail.text().set(text.substr(offset - position).c_str());
            if (!child.attribute("xml:space"))
                child.append_attribute("xml:space") = "preserve";
        }
        position += length;
        child = next;
    }
    return rest;
}

/// The first child that belongs to the later part.
pugi::xml_node FirstChildAfter(pugi::xml_node paragraph, size_t offset)
{
    size_t position = 0;
    for (pugi::xml_node child = paragraph.first_child(); child; child = child.next_sibling())
    {
        if (std::string_view(child.name()) == kParagraphProperties)
            continue;
        const size_t length = LengthOf(child);
        if (position >= offset)
            return child;
        if (position + length > offset)
            return std::string_view(child.name()) == kRun ? SplitRun(child, offset - position) : child;
        position += length;
    }
    return {};
}

} // namespace

pugi::xml_node SplitRunsAt(pugi::xml_node paragraph, size_t offset)
{
    return FirstChildAfter(paragraph, offset);
}

pugi::xml_node SplitParagraph(pugi::xml_node paragraph, size_t offset)
{
    pugi::xml_node rest = paragraph.parent().insert_child_after(kParagraph, paragraph);
    if (pugi::xml_node properties = paragraph.child(kParagraphProperties))
    {
        rest.append_copy(properties);
        properties.remove_child(kSectionProperties);
    }
    for (pugi::xml_node child = FirstChildAfter(paragraph, offset); child;)
    {
        pugi::xml_node next = child.next_sibling();
        rest.append_move(child);
        child = next;
    }
    return rest;
}

} // namespace Office
