#pragma once

// The headers (or footers) of a section: the primary, first-page and even-page ones, numbered 1 to 3. All three
// always exist; one that the document doesn't hold is empty.

#include "include/platform/com/dispatch_object.h"
#include "office/document/word_document.h"

namespace WordServer
{

class Document;

class HeadersFooters : public Com::DispatchObject<HeadersFooters>
{
public:
    static const Com::DispatchTable<HeadersFooters>& Table();

    HeadersFooters(Document& document, size_t section, Office::HeaderFooterKind kind);

    IDispatchPtr Item(int32_t index) const;
    int32_t Count() const;

private:
    _com_ptr_t<Document> m_document;
    size_t m_section;
    Office::HeaderFooterKind m_kind;
};

} // namespace WordServer
