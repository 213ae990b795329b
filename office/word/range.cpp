/*
 * Reads the text and fields of one story through the node at its root. A null root stands for a
 * story that the document lacks, and Text then gives a lone paragraph mark.
 */
#include "office/word/range.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/document/text_point.h"
#include "office/word/document.h"
#include "office/word/fields.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace
{
/// A story that holds nothing still reads as one empty paragraph.
constexpr const char* kEmptyStory = "\r";
} // namespace

const Com::DispatchTable<Range>& Range::Table()
{
    using R = Range;
    namespace Id = Word::DispId::Range;
    static const Com::DispatchTable<R> table{
        ServerClass(),
        Com::Getter<&R::Text>(Id::kText, "Text"),
        Com::Getter<&R::Fields>(Id::kFields, "Fields"),
    };
    return table;
}

// The nodes are pugixml handles that own nothing; they are good only while the document's tree
// keeps what they point to.
Range::Range(Document& document, pugi::xml_node root, pugi::xml_node at) : m_document(&document), m_root(root), m_at(at)
{
}

std::string Range::Text() const
{
    m_document->Model();
    return m_root ? Office::StoryText(m_root) : kEmptyStory;
}

IDispatchPtr Range::Fields() const
{
    m_document->Model();
    return IDispatchPtr(Com::Make<WordServer::Fields>(ListFields(m_root)));
}

} // namespace WordServer
