/*
 * Counts a document's sections and hands them out by number, asking the model afresh at each call.
 */
#include "office/word/sections.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/document.h"
#include "office/word/section.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<Sections>& Sections::Table()
{
    using S = Sections;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Method<&S::Item>(Word::DispId::kItem, "Item"),
        Com::Getter<&S::Count>(Word::DispId::Sections::kCount, "Count"),
    };
    return table;
}

Sections::Sections(Document& document) : m_document(&document) {}

IDispatchPtr Sections::Item(int32_t index) const
{
    // With three sections, 1 to 3 pass while 0 and 4 raise DISP_E_BADINDEX. Checking first keeps a
    // negative number from becoming a huge size_t; item 3 then becomes index 2.
    if (index < 1 || index > Count())
        NoSuchItem();
    return IDispatchPtr(Com::Make<Section>(*m_document, static_cast<size_t>(index - 1)));
}

int32_t Sections::Count() const
{
    return static_cast<int32_t>(m_document->Model().Sections().size());
}

} // namespace WordServer
