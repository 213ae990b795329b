/*
 * Serves the collection of open documents to automation clients straight from the application's
 * own list, so nothing is cached here. Count, Add and Open each check first that the application
 * is running. New and opened documents both go through the application's Adopt, whose result is
 * handed out as a dispatch pointer; Open first looks for the same file among those already open.
 */
#include "office/word/documents.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/document/document_error.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/server_error.h"
#include "platform/com/file_path.h"

namespace WordServer
{

const Com::DispatchTable<Documents>& Documents::Table()
{
    using D = Documents;
    namespace Id = Word::DispId::Documents;
    static const Com::DispatchTable<D> table{
        ServerClass(),
        Com::Getter<&D::Count>(Id::kCount, "Count"),
        Com::Method<&D::Add>(Id::kAdd, "Add"),
        Com::Method<&D::Open>(Id::kOpen, "Open"),
    };
    return table;
}

Documents::Documents(Application& application) : m_application(&application) {}

int32_t Documents::Count() const
{
    m_application->CheckRunning();
    return static_cast<int32_t>(m_application->OpenDocuments().size());
}

IDispatchPtr Documents::Add(const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&)
{
    m_application->CheckRunning();
    return IDispatchPtr(&m_application->Adopt(Office::WordDocument::CreateBlank(), {}, false));
}

IDispatchPtr Documents::Open(const std::u16string& fileName, const VARIANT&, const VARIANT& readOnly, const VARIANT&,
                             const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                             const VARIANT&, const VARIANT&, const VARIANT&)
{
    m_application->CheckRunning();
    const std::filesystem::path file = Com::FilePath::Native(fileName);
    const std::u16string key = Com::FilePath::Key(fileName);
    // A file that is already open is brought to the front and answered again, so it never gets a
    // second model with edits of its own; the read-only argument plays no part then. Never-saved
    // documents have an empty path and are passed over.
    for (const _com_ptr_t<Document>& open : m_application->OpenDocuments())
        if (!open->File().empty() && Com::FilePath::Key(open->File().u16string()) == key)
        {
            m_application->MakeActive(*open);
            return IDispatchPtr(open.GetInterfacePtr());
        }
    // An omitted argument counts as false and is never converted.
    const bool asReadOnly = !IsMissing(readOnly) && Com::ValueAs<bool>(readOnly);
    try
    {
        return IDispatchPtr(&m_application->Adopt(Office::WordDocument::Open(file), file, asReadOnly));
    }
    catch (const Office::DocumentError& error)
    {
        // Only the model's own errors become a refusal with their text; other exceptions pass
        // through.
        Refuse(error.what());
    }
}

} // namespace WordServer
