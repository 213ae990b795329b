/*
 * Keeps the state that the other server objects share: the open documents, the active one, the
 * typing point, the options and the enabled macros. Documents enter through Adopt and leave
 * through Forget or Quit, which also clear the raw pointers to them. Child objects are made anew
 * for each request and reach this state through the application. Every member in the dispatch
 * table passes the running check, so after Quit a reference still held by a caller gets a failure
 * rather than emptied state.
 */
#include "office/word/application.h"

#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/word/add_ins.h"
#include "office/word/document.h"
#include "office/word/document_presenter.h"
#include "office/word/documents.h"
#include "office/word/macro_registry.h"
#include "office/word/options.h"
#include "office/word/selection.h"
#include "office/word/server_error.h"
#include "office/word/window.h"
#include "platform/com/given_arguments.h"
#include "platform/com/server_faults.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace WordServer
{

namespace
{

constexpr const char* kVersion = "16.0";

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for bytes above 127.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

const Com::DispatchTable<Application>& Application::Table()
{
    using A = Application;
    namespace Id = Word::DispId::Application;
    static const Com::DispatchTable<A> table{
        ServerClass(),
        Com::Getter<&A::ActiveDocument>(Id::kActiveDocument, "ActiveDocument"),
        Com::Getter<&A::ActiveWindow>(Id::kActiveWindow, "ActiveWindow"),
        Com::Getter<&A::Selection>(Id::kSelection, "Selection"),
        Com::Getter<&A::Documents>(Id::kDocuments, "Documents"),
        Com::Getter<&A::AddIns>(Id::kAddIns, "AddIns"),
        Com::Property<&A::Visible, &A::SetVisible>(Id::kVisible, "Visible"),
        Com::Getter<&A::Version>(Id::kVersion, "Version"),
        Com::Property<&A::WindowState, &A::SetWindowState>(Id::kWindowState, "WindowState"),
        Com::Getter<&A::Options>(Id::kOptions, "Options"),
        Com::Method<&A::Activate>(Id::kActivate, "Activate"),
        Com::Method<&A::Run>(Id::kRun, "Run"),
        Com::Getter<&A::Parent>(Id::kParent, "Parent"),
        Com::Method<&A::Quit>(Id::kQuit, "Quit"),
    };
    return table;
}

std::vector<Application*> Application::Running()
{
    return Com::RunningInstance<Application>::All();
}

// Storing this in the smart pointer adds a reference to itself, so callers releasing theirs can't
// destroy the instance before Quit.
Application::Application() : m_windowState(Word::wdWindowStateNormal), m_self(this) {}

Application::~Application()
{
    m_listed.Ended();
    // Callers may still hold these documents, so each is detached before the application goes.
    for (const _com_ptr_t<Document>& document : m_documents)
        document->Detach();
}

void Application::CheckRunning() const
{
    if (!m_running)
        Gone();
}

bool Application::Visible() const
{
    CheckRunning();
    return m_visible;
}

void Application::SetVisible(bool visible)
{
    CheckRunning();
    // True only on the change from hidden to visible, so setting true again doesn't present the
    // document a second time.
    const bool shown = visible && !m_visible;
    m_visible = visible;
    if (DocumentPresenter* presenter = CurrentDocumentPresenter(); shown && presenter != nullptr && m_active != nullptr)
        presenter->Show(*this, *m_active);
}

std::string Application::Version() const
{
    CheckRunning();
    return Com::Faults::ReportedVersion(Word::kApplicationClass).value_or(kVersion);
}

IDispatchPtr Application::AddIns()
{
    CheckRunning();
    // The qualified name is needed because inside this class AddIns means the method, which hides
    // the class of that name.
    return IDispatchPtr(Com::Make<WordServer::AddIns>(*this));
}

IDispatchPtr Application::Documents()
{
    CheckRunning();
    return IDispatchPtr(Com::Make<WordServer::Documents>(*this));
}

IDispatchPtr Application::ActiveDocument()
{
    CheckRunning();
    if (!m_active)
        Refuse("This command is not available because no document is open.");
    return IDispatchPtr(m_active);
}

IDispatchPtr Application::Selection()
{
    CheckRunning();
    return IDispatchPtr(Com::Make<WordServer::Selection>(*this));
}

IDispatchPtr Application::ActiveWindow()
{
    CheckRunning();
    if (!m_active)
        Refuse("This command is not available because no document is open.");
    return IDispatchPtr(Com::Make<Window>(*this));
}

IDispatchPtr Application::Options()
{
    CheckRunning();
    return IDispatchPtr(Com::Make<WordServer::Options>(*this));
}

_variant_t Application::Run(const std::string& macro, const VARIANT& a1, const VARIANT& a2, const VARIANT& a3,
                            const VARIANT& a4, const VARIANT& a5, const VARIANT& a6, const VARIANT& a7,
                            const VARIANT& a8, const VARIANT& a9, const VARIANT& a10, const VARIANT& a11,
                            const VARIANT& a12, const VARIANT& a13, const VARIANT& a14, const VARIANT& a15,
                            const VARIANT& a16, const VARIANT& a17, const VARIANT& a18, const VARIANT& a19,
                            const VARIANT& a20, const VARIANT& a21, const VARIANT& a22, const VARIANT& a23,
                            const VARIANT& a24, const VARIANT& a25, const VARIANT& a26, const VARIANT& a27,
                            const VARIANT& a28, const VARIANT& a29, const VARIANT& a30)
{
    const std::array<const VARIANT*, 30> all{&a1,  &a2,  &a3,  &a4,  &a5,  &a6,  &a7,  &a8,  &a9,  &a10,
                                             &a11, &a12, &a13, &a14, &a15, &a16, &a17, &a18, &a19, &a20,
                                             &a21, &a22, &a23, &a24, &a25, &a26, &a27, &a28, &a29, &a30};
    return RunMacro(macro, Com::GivenArguments(all));
}

_variant_t Application::RunMacro(const std::string& macro, std::span<const VARIANT* const> arguments)
{
    CheckRunning();
    // A macro must pass two tests: an installed add-in has enabled it, and the registry has a
    // handler. The first ignores case; the registry receives the name as the caller spelled it.
    const MacroHandler* handler = HasMacro(macro) ? FindMacro(macro) : nullptr;
    if (!handler)
        Refuse("Unable to run the macro: " + macro);
    return handler->run(*this, arguments);
}

IDispatchPtr Application::Parent()
{
    // Callers run the add-in's macros through the parent as well, so it serves the application's own members.
    CheckRunning();
    return IDispatchPtr(this);
}

void Application::Quit(const VARIANT&, const VARIANT&, const VARIANT&)
{
    CheckRunning();
    // The presenter is told first, while the application still answers calls and its documents are
    // still attached.
    if (DocumentPresenter* presenter = CurrentDocumentPresenter())
        presenter->Quitting(*this);
    m_running = false;
    // The typing point and the active document are raw pointers, so they are cleared before the
    // list lets go of the documents.
    m_typing = {};
    m_active = nullptr;
    for (const _com_ptr_t<Document>& document : m_documents)
        document->Detach();
    m_documents.clear();
    m_listed.Ended();
    // This must stay last: it gives up the instance's reference to itself, which may be the final
    // one, so no member may be touched afterwards.
    m_self = nullptr;
}

void Application::Activate()
{
    CheckRunning();
}

int32_t Application::WindowState() const
{
    CheckRunning();
    return m_windowState;
}

void Application::SetWindowState(int32_t state)
{
    CheckRunning();
    m_windowState = state;
}

Document& Application::Adopt(Office::WordDocument model, std::filesystem::path file, bool readOnly)
{
    // The name is worked out before file is moved from below. The counter rises only for documents
    // without a file and never falls, so the third such document is "Document3" even if the first
    // two are closed.
    std::string name = file.empty() ? "Document" + std::to_string(++m_documentsMade) : file.filename().string();
    const _com_ptr_t<Document> document =
        Com::Make<Document>(*this, std::move(model), std::move(file), std::move(name), readOnly);
    m_documents.push_back(document);
    MakeActive(*document);
    return *document;
}

void Application::Forget(Document& document)
{
    // Every raw pointer to the document is dropped before the document itself can go.
    if (m_typing.document == &document)
        m_typing = {};
    if (m_addIn.envelopes == &document)
        m_addIn.envelopes = nullptr;
    if (m_active == &document)
        m_active = nullptr;
    // Erasing the list entry may release the last other reference; this one keeps the document
    // alive for the Detach call.
    const _com_ptr_t<Document> keep(&document);
    std::erase_if(m_documents, [&](const _com_ptr_t<Document>& open) { return open.GetInterfacePtr() == &document; });
    document.Detach();
    // If the active document was the one closed, the last in the list takes over: with A, B, C
    // open and B active, closing B activates C. Closing an inactive document changes nothing here.
    if (!m_active && !m_documents.empty())
        m_active = m_documents.back().GetInterfacePtr();
}

void Application::MakeActive(Document& document)
{
    // Switching documents resets the typing point to the end of the new body; activating the
    // current one again keeps its cell, selected row and font size.
    if (m_active != &document)
        m_typing = {&document};
    m_active = &document;
}

bool Application::Option(DISPID option) const
{
    CheckRunning();
    // Only options switched off are stored, so one that was never set reads as on.
    return !m_optionsOff.contains(option);
}

void Application::SetOption(DISPID option, bool on)
{
    CheckRunning();
    if (on)
        m_optionsOff.erase(option);
    else
        m_optionsOff.insert(option);
}

void Application::EnableMacros(const std::vector<std::string>& names)
{
    // Names go in as lower case because HasMacro looks them up that way; a name brought by two
    // add-ins is stored once.
    for (const std::string& name : names)
        m_macros.insert(Lower(name));
}

bool Application::HasMacro(std::string_view name) const
{
    return m_macros.contains(Lower(name));
}

} // namespace WordServer
