#pragma once

// One section: its headers and its footers.

#include "include/platform/com/dispatch_object.h"

#include <cstddef>

namespace WordServer
{

class Document;

class Section : public Com::DispatchObject<Section>
{
public:
    static const Com::DispatchTable<Section>& Table();

    Section(Document& document, size_t index);

    IDispatchPtr Headers() const;
    IDispatchPtr Footers() const;

private:
    _com_ptr_t<Document> m_document;
    size_t m_index;
};

} // namespace WordServer
