/*
 * Hands out a section's headers or footers by number, with a new object for each request; finding
 * the content is left to that object.
 */
#include "office/word/headers_footers.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/document.h"
#include "office/word/header_footer.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace
{
constexpr int32_t kKinds = 3;
} // namespace

const Com::DispatchTable<HeadersFooters>& HeadersFooters::Table()
{
    using H = HeadersFooters;
    static const Com::DispatchTable<H> table{
        ServerClass(),
        Com::Method<&H::Item>(Word::DispId::kItem, "Item"),
        Com::Getter<&H::Count>(Word::DispId::HeadersFooters::kCount, "Count"),
    };
    return table;
}

HeadersFooters::HeadersFooters(Document& document, size_t section, Office::HeaderFooterKind kind)
    : m_document(&document), m_section(section), m_kind(kind)
{
}

IDispatchPtr HeadersFooters::Item(int32_t index) const
{
    if (index < 1 || index > kKinds)
        NoSuchItem();
    // The number is cast straight to the type, so the values of HeaderFooterType have to match the
    // clients' numbering of 1 to 3.
    return IDispatchPtr(
        Com::Make<HeaderFooter>(*m_document, m_section, m_kind, static_cast<Office::HeaderFooterType>(index)));
}

int32_t HeadersFooters::Count() const
{
    // Called for its check alone: the count is fixed, but a closed document must refuse here too.
    m_document->Model();
    return kKinds;
}

} // namespace WordServer
