/*
 * Wraps a document model as an automation object tied to its application. Members check first that
 * the document is open and the application running, then work on the model or make a child object
 * for it. Saving and reloading turn the model's errors into refusals for the caller, and closing
 * ends in the application's Forget, which takes the document off the open list.
 */
#include "office/word/document.h"

#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/document/document_error.h"
#include "office/word/application.h"
#include "office/word/mail_merge.h"
#include "office/word/page_setup.h"
#include "office/word/sections.h"
#include "office/word/server_error.h"
#include "office/word/tables.h"
#include "platform/com/file_path.h"

namespace WordServer
{

namespace
{

/// A name without an extension is saved as a document of the word processor's own kind.
constexpr const char* kDefaultExtension = ".doc";

} // namespace

const Com::DispatchTable<Document>& Document::Table()
{
    using D = Document;
    namespace Id = Word::DispId::Document;
    static const Com::DispatchTable<D> table{
        ServerClass(),
        Com::Getter<&D::Tables>(Id::kTables, "Tables"),
        Com::Getter<&D::Sections>(Id::kSections, "Sections"),
        Com::Getter<&D::MailMerge>(Id::kMailMerge, "MailMerge"),
        Com::Getter<&D::FullName>(Id::kFullName, "FullName"),
        Com::Method<&D::SaveAs>(Id::kSaveAs, "SaveAs"),
        Com::Method<&D::Save>(Id::kSave, "Save"),
        Com::Method<&D::Activate>(Id::kActivate, "Activate"),
        Com::Getter<&D::PageSetup>(Id::kPageSetup, "PageSetup"),
        Com::Method<&D::Close>(Id::kClose, "Close"),
    };
    return table;
}

Document::Document(Application& application, Office::WordDocument model, std::filesystem::path file, std::string name,
                   bool readOnly)
    : m_application(&application), m_model(std::move(model)), m_file(std::move(file)), m_name(std::move(name)),
      m_readOnly(readOnly), m_merge{Word::wdNotAMergeDocument, Word::wdSendToNewDocument, {}}
{
}

void Document::CheckOpen() const
{
    // A null application marks a closed document; this test comes first because the next step goes
    // through the pointer.
    if (!m_application)
        Refuse("The object has been deleted: the document is closed.");
    m_application->CheckRunning();
}

Office::WordDocument& Document::Model()
{
    CheckOpen();
    return m_model;
}

Application& Document::App() const
{
    CheckOpen();
    return *m_application;
}

IDispatchPtr Document::Tables()
{
    CheckOpen();
    return IDispatchPtr(Com::Make<WordServer::Tables>(*this));
}

IDispatchPtr Document::Sections()
{
    CheckOpen();
    return IDispatchPtr(Com::Make<WordServer::Sections>(*this));
}

IDispatchPtr Document::MailMerge()
{
    CheckOpen();
    return IDispatchPtr(Com::Make<WordServer::MailMerge>(*this));
}

std::string Document::FullName() const
{
    CheckOpen();
    return m_file.empty() ? m_name : m_file.string();
}

void Document::SaveAs(const std::u16string& fileName, const VARIANT& fileFormat, const VARIANT&, const VARIANT&,
                      const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                      const VARIANT&)
{
    CheckOpen();
    const int32_t format = IsMissing(fileFormat) ? Word::wdFormatDocument : Com::ValueAs<int32_t>(fileFormat);
    if (format != Word::wdFormatDocument && format != Word::wdFormatTemplate)
        Refuse("Documents are saved in the word processor's own format only.");
    std::filesystem::path file = Com::FilePath::Native(fileName);
    // Any extension counts, so "letter" becomes "letter.doc" while "letter.v2" stays as it is.
    if (!file.has_extension())
        file += kDefaultExtension;
    // The save comes before the fields change, so a refused save leaves the document with its old
    // file, name and read-only state. Once it succeeds, the document belongs to the new file and
    // plain Save works on it.
    SaveTo(file);
    m_file = file;
    m_name = file.filename().string();
    m_readOnly = false;
}

void Document::Save()
{
    CheckOpen();
    if (m_file.empty())
        Refuse("The document has no file yet: save it under a name.");
    if (m_readOnly)
        Refuse("The document is read-only: save it under another name.");
    SaveTo(m_file);
}

void Document::SaveTo(const std::filesystem::path& file)
{
    try
    {
        m_model.Save(file);
    }
    catch (const Office::DocumentError& error)
    {
        Refuse(error.what());
    }
}

void Document::Reload(const std::filesystem::path& file)
{
    CheckOpen();
    try
    {
        // The file is opened into a separate model, so if that fails the present content is
        // untouched.
        Office::WordDocument reloaded = Office::WordDocument::Open(file);
        // Properties found only in memory are carried over, and the file wins where both have one:
        // A=1, B=2 in memory and A=5 in the file give A=5, B=2.
        for (const auto& [name, value] : m_model.CustomProperties())
            if (!reloaded.CustomProperty(name))
                reloaded.SetCustomProperty(name, value);
        m_model = std::move(reloaded);
    }
    catch (const Office::DocumentError& error)
    {
        Refuse(error.what());
    }
    // Every place that pointed into the old content is gone with it.
    m_detailTableCursor = {};
    // The typing point is reset to the end of the body only if it lies in this document; one in
    // another document is still valid.
    if (m_application->Typing().document == this)
        m_application->Typing() = {this};
}

void Document::Activate()
{
    App().MakeActive(*this);
}

IDispatchPtr Document::PageSetup()
{
    CheckOpen();
    return IDispatchPtr(Com::Make<WordServer::PageSetup>(*this));
}

void Document::Close(const VARIANT& saveChanges, const VARIANT&, const VARIANT&)
{
    CheckOpen();
    // Only an explicit wdSaveChanges saves; a missing argument or another value closes without
    // saving. If Save refuses, Forget isn't reached and the document stays open.
    if (!IsMissing(saveChanges) && Com::ValueAs<int32_t>(saveChanges) == Word::wdSaveChanges)
        Save();
    // Forget may drop the last reference to this document, so nothing of it may be used after this
    // call.
    m_application->Forget(*this);
}

} // namespace WordServer
