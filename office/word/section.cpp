/*
 * Leads from one section to its headers and footers. It keeps only the document and the section's
 * index; both getters make a new collection at each call and differ just in the kind they pass on.
 */
#include "office/word/section.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/document.h"
#include "office/word/headers_footers.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<Section>& Section::Table()
{
    using S = Section;
    namespace Id = Word::DispId::Section;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Getter<&S::Headers>(Id::kHeaders, "Headers"),
        Com::Getter<&S::Footers>(Id::kFooters, "Footers"),
    };
    return table;
}

// The index counts from 0 and is not checked here; Sections::Item checks its range before making a
// section.
Section::Section(Document& document, size_t index) : m_document(&document), m_index(index) {}

IDispatchPtr Section::Headers() const
{
    m_document->Model();
    return IDispatchPtr(Com::Make<HeadersFooters>(*m_document, m_index, Office::HeaderFooterKind::Header));
}

IDispatchPtr Section::Footers() const
{
    m_document->Model();
    return IDispatchPtr(Com::Make<HeadersFooters>(*m_document, m_index, Office::HeaderFooterKind::Footer));
}

} // namespace WordServer
