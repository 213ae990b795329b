/*
 * Resolves one header or footer anew on each request: section, kind and type lead to the name of a
 * document part, and that part's root element becomes the range.
 */
#include "office/word/header_footer.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/document.h"
#include "office/word/range.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<HeaderFooter>& HeaderFooter::Table()
{
    using H = HeaderFooter;
    static const Com::DispatchTable<H> table{
        ServerClass(),
        Com::Getter<&H::Range>(Word::DispId::HeaderFooter::kRange, "Range"),
    };
    return table;
}

HeaderFooter::HeaderFooter(Document& document, size_t section, Office::HeaderFooterKind kind,
                           Office::HeaderFooterType type)
    : m_document(&document), m_section(section), m_kind(kind), m_type(type)
{
}

IDispatchPtr HeaderFooter::Range() const
{
    Office::WordDocument& model = m_document->Model();
    const std::string part = model.HeaderFooterPart(m_section, m_kind, m_type);
    // An empty name means that no such part exists; the range then gets a null root, and XmlPart
    // isn't asked for a part without a name.
    const pugi::xml_node root = part.empty() ? pugi::xml_node() : model.XmlPart(part).document_element();
    // The class needs its namespace here because the method of the same name hides it.
    return IDispatchPtr(Com::Make<WordServer::Range>(*m_document, root));
}

} // namespace WordServer
