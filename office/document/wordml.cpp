/*
 * Turns plain text into run content and back, and walks a tree in document order. Writing makes
 * elements of tabs and line ends, and reading gives one character for each, so offsets into
 * ParagraphText can be mapped to nodes. Paragraph searches step through the tree with NextWithin
 * and stay below the given root.
 */
#include "office/document/wordml.h"

#include <array>

namespace Office::WordMl
{
namespace
{

constexpr char kTabCharacter = '\t';
constexpr char kLineFeed = '\n';
constexpr char kReturnCharacter = '\r';

void AppendTextElement(pugi::xml_node run, std::string_view text)
{
    // Text between two adjacent tabs or breaks is empty and gets no element.
    if (text.empty())
        return;
    pugi::xml_node element = run.append_child(kText);
    // Without this attribute, spaces at either end of the text could be dropped on reading.
    element.append_attribute("xml:space") = "preserve";
    element.text().set(std::string(text).c_str());
}

// Elements whose runs count as paragraph text. Tracked deletions (w:del) and the source of a move
// (w:moveFrom) are not listed, so their text adds nothing to offsets.
constexpr std::array kRunContainers{std::string_view{"w:hyperlink"}, std::string_view{"w:smartTag"},
                                    std::string_view{"w:ins"},       std::string_view{"w:fldSimple"},
                                    std::string_view{"w:sdt"},       std::string_view{"w:sdtContent"},
                                    std::string_view{"w:customXml"}, std::string_view{"w:moveTo"}};

} // namespace

pugi::xml_node FirstChildOrNew(pugi::xml_node parent, const char* name)
{
    pugi::xml_node child = parent.child(name);
    // A new child goes first because property elements must precede the content.
    return child ? child : parent.prepend_child(name);
}

void AppendRunText(pugi::xml_node run, std::string_view text)
{
    size_t start = 0;
    // Cuts the text at each control character: "a\tb\r\nc" becomes text a, a tab, text b, one
    // break and text c.
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != kTabCharacter && c != kLineFeed && c != kReturnCharacter)
            continue;
        AppendTextElement(run, text.substr(start, i - start));
        run.append_child(c == kTabCharacter ? kTab : kBreak);
        if (c == kReturnCharacter && i + 1 < text.size() && text[i + 1] == kLineFeed)
            ++i;
        start = i + 1;
    }
    AppendTextElement(run, text.substr(start));
}

// A null `after` appends the run at the end of the parent, not at its start.
pugi::xml_node InsertRun(pugi::xml_node parent, pugi::xml_node after, pugi::xml_node runProperties,
                         std::string_view text)
{
    pugi::xml_node run = after ? parent.insert_child_after(kRun, after) : parent.append_child(kRun);
    if (runProperties)
        run.append_copy(runProperties);
    AppendRunText(run, text);
    return run;
}

// Both break elements read as LF, so a CR that was written comes back as LF.
void AppendTextOfRun(pugi::xml_node run, std::string& text)
{
    for (pugi::xml_node child : run.children())
    {
        const std::string_view name = child.name();
        if (name == kText)
            text += child.text().get();
        else if (name == kTab)
            text += kTabCharacter;
        else if (name == kBreak || name == kCarriageReturn)
            text += kLineFeed;
    }
}

bool IsRunContainer(std::string_view name)
{
    for (std::string_view container : kRunContainers)
        if (name == container)
            return true;
    return false;
}

namespace
{

// Containers nest, as a content control holds its runs inside w:sdtContent, so the text is
// gathered recursively in document order.
void AppendTextOfContainer(pugi::xml_node container, std::string& text)
{
    for (pugi::xml_node child : container.children())
    {
        const std::string_view name = child.name();
        if (name == kRun)
            AppendTextOfRun(child, text);
        else if (IsRunContainer(name))
            AppendTextOfContainer(child, text);
    }
}

} // namespace

std::string ParagraphText(pugi::xml_node paragraph)
{
    std::string text;
    AppendTextOfContainer(paragraph, text);
    return text;
}

} // namespace Office::WordMl

namespace Office::WordMl
{

// Visits a node's children before its siblings, and climbs when a branch has no more. Reaching the
// root ends the walk with a null node, so the root's own siblings are never visited; `node` must
// be the root or lie below it.
pugi::xml_node NextWithin(pugi::xml_node node, pugi::xml_node root)
{
    if (node.first_child())
        return node.first_child();
    while (node != root && !node.next_sibling())
        node = node.parent();
    return node == root ? pugi::xml_node() : node.next_sibling();
}

// The starting node itself counts, so a caller that wants the following paragraph steps on with
// NextWithin first.
pugi::xml_node ParagraphAtOrAfter(pugi::xml_node node, pugi::xml_node root)
{
    for (; node; node = NextWithin(node, root))
        if (std::string_view(node.name()) == kParagraph)
            return node;
    return {};
}

} // namespace Office::WordMl
