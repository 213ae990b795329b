/*
 * Moves a letter template back and forth between the open document and a working copy on disk.
 * Inserting a field and saving both start by reloading the document from the copy if the user
 * saved there, and only then change or store it. Two states tell what is unsaved: the copy's own
 * mark, for edits not yet taken in, and m_changed, for edits that the document has but its file
 * lacks. Most failures come back as a result, not as an exception.
 */
#include "host/document_window/template_session.h"

#include "include/platform/com/variant_t.h"
#include "include/platform/word/constants.h"
#include "office/document/document_error.h"
#include "office/word/document.h"
#include "office/word/field_menu.h"

#include <array>

namespace DocumentWindow
{

namespace
{

constexpr const char* kCopyExtension = ".docx";

std::string ProblemOf(const _com_error& error, const char* fallback)
{
    const _bstr_t description(error.Description(), false);
    const std::string text = description.length() > 0 ? description.Narrow() : std::string();
    return text.empty() ? std::string(fallback) : text;
}

} // namespace

// The title is read from the document and then names the copy, so the members must stay declared
// in this order.
TemplateSession::TemplateSession(_com_ptr_t<WordServer::Application> application,
                                 _com_ptr_t<WordServer::Document> document, const std::filesystem::path& folder)
    : m_application(std::move(application)), m_document(std::move(document)),
      m_title(m_document->File().stem().string()), m_copy(folder, m_title, kCopyExtension)
{
}

TemplateSession::~TemplateSession() = default;

std::filesystem::path TemplateSession::Template() const
{
    return m_document->File();
}

bool TemplateSession::Write()
{
    try
    {
        m_document->Model().Save(m_copy.Path());
        return m_copy.MarkTaken();
    }
    catch (const _com_error&)
    {
        return false;
    }
    catch (const Office::DocumentError&)
    {
        return false;
    }
}

// When the menu can't be read the list is empty, and the template can still be edited and saved.
std::vector<WordServer::MenuItem> TemplateSession::Fields() const
{
    try
    {
        return WordServer::FieldMenuFor(*m_application, *m_document);
    }
    catch (const _com_error&)
    {
        return {};
    }
}

void TemplateSession::TakeWorkingCopy()
{
    // A copy that the user removed holds nothing to take: the template stays as it is.
    const std::optional<std::size_t> now = m_copy.Fingerprint();
    if (!now || !m_copy.HasUntaken())
        return;
    // The copy is marked only after the reload, so a reload that throws leaves it untaken for the
    // next try. The mark is the fingerprint from before the reload: a save that lands meanwhile
    // still differs from it and is taken in next time.
    m_document->Reload(m_copy.Path());
    m_copy.MarkTaken(now);
    m_changed = true;
}

Outcome TemplateSession::InsertField(const WordServer::MenuItem& field)
{
    if (IsGone())
        return {{}, "The letter template is no longer open."};
    try
    {
        TakeWorkingCopy();
        // The add-in's macro adds the field to the document in front, as choosing it from the menu does.
        m_application->MakeActive(*m_document);
        // The array holds only a pointer to the keyword, which must therefore live until the macro
        // has run.
        const _variant_t keyword(field.keyword.c_str());
        const std::array<const VARIANT*, 1> arguments{&keyword};
        m_application->RunMacro(field.macro, arguments);
        // Set before the copy is written: if that fails, the document has the field all the same
        // and counts as unsaved.
        m_changed = true;
        m_document->Model().Save(m_copy.Path());
        // Without this mark our own write would look like an edit by the user and be reloaded.
        m_copy.MarkTaken();
        return {m_copy.Path(), {}};
    }
    catch (const _com_error& error)
    {
        return {{}, ProblemOf(error, "The field could not be added.")};
    }
    catch (const Office::DocumentError& error)
    {
        return {{}, error.what()};
    }
}

Outcome TemplateSession::Save()
{
    if (IsGone())
        return {{}, "The letter template is no longer open."};
    try
    {
        TakeWorkingCopy();
        m_document->Save();
        // Reached only when the save didn't throw, so a failed save still counts as unsaved.
        m_changed = false;
        return {m_document->File(), {}};
    }
    catch (const _com_error& error)
    {
        return {{}, ProblemOf(error, "The letter template could not be saved.")};
    }
}

bool TemplateSession::HasUnsaved() const
{
    return m_copy.HasUntaken() || (m_changed && !IsGone());
}

void TemplateSession::Close()
{
    try
    {
        // Discards what the document still has unsaved, so anything worth keeping must go through
        // Save first.
        if (!IsGone())
            m_document->Close(_variant_t(Word::wdDoNotSaveChanges), vtMissing, vtMissing);
    }
    catch (const _com_error&)
    {
        // Quit below closes whatever is left.
    }
    try
    {
        m_application->Quit(vtMissing, vtMissing, vtMissing);
    }
    catch (const _com_error&)
    {
        // It had already gone.
    }
}

// Asks for the document's model only to see whether the call throws.
bool TemplateSession::IsGone() const
{
    try
    {
        (void)m_document->Model();
        return false;
    }
    catch (const _com_error&)
    {
        return true;
    }
}

// Compares identity: another instance of the same program doesn't match.
bool TemplateSession::Shows(const WordServer::Application& application) const
{
    return m_application.GetInterfacePtr() == &application;
}

} // namespace DocumentWindow
