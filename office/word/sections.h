#pragma once

// The sections of a document, numbered from 1.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Document;

class Sections : public Com::DispatchObject<Sections>
{
public:
    static const Com::DispatchTable<Sections>& Table();

    explicit Sections(Document& document);

    IDispatchPtr Item(int32_t index) const;
    int32_t Count() const;

private:
    _com_ptr_t<Document> m_document;
};

} // namespace WordServer
