/*
 * Exposes a document's merge settings to dispatch callers and runs the merge from them. The
 * settings live in the document's Merge() state, not here, so objects made for the same document
 * share them. Setters refuse what the merge does not support. Execute needs form letters as the
 * type, a data source and a main document with a file, and then hands the merged letters to the
 * application.
 */
#include "office/word/mail_merge.h"

#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/document/document_error.h"
#include "office/document/mail_merge.h"
#include "office/document/merge_data.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/fields.h"
#include "office/word/server_error.h"
#include "platform/com/file_path.h"

#include <system_error>

namespace WordServer
{

const Com::DispatchTable<MailMerge>& MailMerge::Table()
{
    using M = MailMerge;
    namespace Id = Word::DispId::MailMerge;
    static const Com::DispatchTable<M> table{
        ServerClass(),
        Com::Property<&M::MainDocumentType, &M::SetMainDocumentType>(Id::kMainDocumentType, "MainDocumentType"),
        Com::Property<&M::Destination, &M::SetDestination>(Id::kDestination, "Destination"),
        Com::Getter<&M::Fields>(Id::kFields, "Fields"),
        Com::Method<&M::OpenDataSource>(Id::kOpenDataSource, "OpenDataSource"),
        Com::Method<&M::Execute>(Id::kExecute, "Execute"),
    };
    return table;
}

MailMerge::MailMerge(Document& document) : m_document(&document) {}

int32_t MailMerge::MainDocumentType() const
{
    m_document->Model();
    return m_document->Merge().mainDocumentType;
}

void MailMerge::SetMainDocumentType(int32_t type)
{
    // The result is not used here. The call stands first so that an error it raises leaves the
    // settings untouched.
    m_document->Model();
    if (type != Word::wdFormLetters && type != Word::wdNotAMergeDocument)
        Refuse("Only form letters are merged.");
    m_document->Merge().mainDocumentType = type;
    // Going back to an ordinary document drops the data source, so a later merge needs both the
    // type and OpenDataSource again. Setting form letters keeps a source opened earlier.
    if (type == Word::wdNotAMergeDocument)
        m_document->Merge().dataSource.clear();
}

int32_t MailMerge::Destination() const
{
    m_document->Model();
    return m_document->Merge().destination;
}

void MailMerge::SetDestination(int32_t destination)
{
    m_document->Model();
    if (destination != Word::wdSendToNewDocument)
        Refuse("Letters are merged into a new document.");
    m_document->Merge().destination = destination;
}

// The fields are listed anew at each call, from the body alone; headers and footers are not
// searched.
IDispatchPtr MailMerge::Fields() const
{
    Office::WordDocument& model = m_document->Model();
    return IDispatchPtr(
        Com::Make<WordServer::Fields>(ListFields(model.Body()), WordServer::Fields::Items::MailMergeFields));
}

// Only the name has an effect; the format, connection, SQL and other arguments are accepted and
// ignored. The file is merely looked up here and is read at Execute.
void MailMerge::OpenDataSource(const std::u16string& name, const VARIANT&, const VARIANT&, const VARIANT&,
                               const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                               const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&)
{
    m_document->Model();
    const std::filesystem::path file = Com::FilePath::Native(name);
    std::error_code error;
    // With an error code the test answers false instead of throwing, so a missing file, a folder
    // and a path that cannot be examined all end in the same refusal.
    if (!std::filesystem::is_regular_file(file, error))
        Refuse("The data source " + file.string() + " could not be found.");
    m_document->Merge().dataSource = file;
}

void MailMerge::Execute(const VARIANT&)
{
    m_document->Model();
    const MergeSettings& settings = m_document->Merge();
    if (settings.mainDocumentType != Word::wdFormLetters)
        Refuse("This document is not a main document of form letters.");
    if (settings.dataSource.empty())
        Refuse("The main document has no data source.");
    if (m_document->File().empty())
        Refuse("The main document has not been saved.");
    try
    {
        // The letters come from the main document's file, not from the model in memory, so edits
        // that are not in that file do not reach them.
        Office::WordDocument letters =
            Office::MergeDocument(m_document->File(), Office::ReadMergeData(settings.dataSource));
        m_document->App().Adopt(std::move(letters), {}, false);
    }
    catch (const Office::DocumentError& error)
    {
        // Turns a document error into the server's refusal with the same text; exceptions of other
        // types pass through.
        Refuse(error.what());
    }
}

} // namespace WordServer
