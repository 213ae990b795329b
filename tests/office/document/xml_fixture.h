/*
 * Builds small WordprocessingML documents from markup strings for the tests and turns nodes back
 * into markup. The nodes are handles into the document, so the caller must keep the document that
 * Story returns.
 */
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace Office::Testing
{

/// A story's markup inside a w:body, with the namespaces that the parts declare.
inline pugi::xml_document Story(const std::string& body)
{
    pugi::xml_document document;
    const std::string text =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + body +
        "</w:body></w:document>";
    // Without parse_ws_pcdata the parser drops text that is only white space, and a run holding a
    // single space would read as empty.
    if (!document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata))
        throw std::runtime_error("bad fixture: " + body);
    return document;
}

inline pugi::xml_node BodyOf(pugi::xml_document& document)
{
    return document.child("w:document").child("w:body");
}

// Gives the markup of the node's children without the node's own tag, with no indentation or line
// breaks added.
inline std::string Markup(pugi::xml_node node)
{
    struct Writer : pugi::xml_writer
    {
        std::string text;
        // Appends, since the text arrives in several pieces, at least one for each child.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    for (pugi::xml_node child : node.children())
        child.print(writer, "", pugi::format_raw);
    return writer.text;
}

} // namespace Office::Testing
