#pragma once

// A document's page set-up: its orientation, turned for every section.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Document;

class PageSetup : public Com::DispatchObject<PageSetup>
{
public:
    static const Com::DispatchTable<PageSetup>& Table();

    explicit PageSetup(Document& document);

    int32_t Orientation() const;
    void SetOrientation(int32_t orientation);

private:
    _com_ptr_t<Document> m_document;
};

} // namespace WordServer
