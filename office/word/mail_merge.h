#pragma once

// A document's mail merge: its kind of main document, where the merge goes, its data source, and the merge itself,
// which reads the saved data document and the main document's file and makes the letters as a new document.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Document;

class MailMerge : public Com::DispatchObject<MailMerge>
{
public:
    static const Com::DispatchTable<MailMerge>& Table();

    explicit MailMerge(Document& document);

    int32_t MainDocumentType() const;
    void SetMainDocumentType(int32_t type);
    int32_t Destination() const;
    void SetDestination(int32_t destination);
    IDispatchPtr Fields() const;
    void OpenDataSource(const std::u16string& name, const VARIANT& format, const VARIANT& confirmConversions,
                        const VARIANT& readOnly, const VARIANT& linkToSource, const VARIANT& addToRecentFiles,
                        const VARIANT& passwordDocument, const VARIANT& passwordTemplate, const VARIANT& revert,
                        const VARIANT& writePasswordDocument, const VARIANT& writePasswordTemplate,
                        const VARIANT& connection, const VARIANT& sqlStatement, const VARIANT& sqlStatement1);
    void Execute(const VARIANT& pause);

private:
    _com_ptr_t<Document> m_document;
};

} // namespace WordServer
