#pragma once

// One header or footer of a section, as the section shows it (following the link to an earlier section's).

#include "include/platform/com/dispatch_object.h"
#include "office/document/word_document.h"

namespace WordServer
{

class Document;

class HeaderFooter : public Com::DispatchObject<HeaderFooter>
{
public:
    static const Com::DispatchTable<HeaderFooter>& Table();

    HeaderFooter(Document& document, size_t section, Office::HeaderFooterKind kind, Office::HeaderFooterType type);

    IDispatchPtr Range() const;

private:
    _com_ptr_t<Document> m_document;
    size_t m_section;
    Office::HeaderFooterKind m_kind;
    Office::HeaderFooterType m_type;
};

} // namespace WordServer
