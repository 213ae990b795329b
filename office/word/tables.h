#pragma once

// The tables of a document: a new table at a range, with the typing point in its first cell.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Document;
class Range;

class Tables : public Com::DispatchObject<Tables>
{
public:
    static const Com::DispatchTable<Tables>& Table();

    explicit Tables(Document& document);

    void Add(Range* range, int32_t rows, int32_t columns, const VARIANT& defaultTableBehavior,
             const VARIANT& autoFitBehavior);

private:
    _com_ptr_t<Document> m_document;
};

} // namespace WordServer
