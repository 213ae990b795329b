#pragma once

// A range of a story: a header's or footer's whole story, or the typing point of the selection, where a table goes.

#include "include/platform/com/dispatch_object.h"

#include <pugixml.hpp>

namespace WordServer
{

class Document;

class Range : public Com::DispatchObject<Range>
{
public:
    static const Com::DispatchTable<Range>& Table();

    /// `root` is null for a header or footer that the document doesn't have. `at` is the paragraph before which a
    /// table is added; null for the end of the story.
    Range(Document& document, pugi::xml_node root, pugi::xml_node at = {});

    std::string Text() const;
    IDispatchPtr Fields() const;

    Document& Owner() const { return *m_document; }
    pugi::xml_node Root() const { return m_root; }
    pugi::xml_node At() const { return m_at; }

private:
    _com_ptr_t<Document> m_document;
    pugi::xml_node m_root;
    pugi::xml_node m_at;
};

} // namespace WordServer
