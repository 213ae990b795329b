#pragma once

// The application object: its documents, the typing point, the add-ins it has installed and the macros they bring,
// and the menu those macros keep. Each instance stands for a process of its own, independent of every other; once
// it has quit, every call fails as a call to an ended process does.

#include "include/platform/com/dispatch_object.h"
#include "office/document/word_document.h"
#include "platform/com/running_instances.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace WordServer
{

class Document;

/// Where typing goes: a table cell of a document, or the end of its body when there is no cell.
struct TypingPoint
{
    Document* document = nullptr;
    pugi::xml_node cell;
    pugi::xml_node selectedRow;
    float fontSize = 0; ///< points; 0 types in the document's own size
};

/// An entry of the add-in's menu.
struct MenuItem
{
    std::string mask;
    std::string text;
    std::string keyword;
    std::string macro;
};

/// What the add-in's macros keep in the application.
struct AddInState
{
    bool eventHandler = false;
    bool toolbars = false;
    bool toolbarsShown = false;
    bool noticeShown = false;
    std::string dataPath;
    std::vector<MenuItem> menu;
    Document* envelopes = nullptr; ///< the spool document of the envelopes being printed, or null
};

class Application : public Com::DispatchObject<Application>
{
public:
    static constexpr int32_t kPrintView = 3;

    static const Com::DispatchTable<Application>& Table();
    /// Every instance that hasn't quit, so that the host can end them at exit.
    static std::vector<Application*> Running();

    Application();
    ~Application() override;

    bool Visible() const;
    void SetVisible(bool visible);
    std::string Version() const;
    IDispatchPtr AddIns();
    IDispatchPtr Documents();
    IDispatchPtr ActiveDocument();
    IDispatchPtr Selection();
    IDispatchPtr ActiveWindow();
    IDispatchPtr Options();
    _variant_t Run(const std::string& macro, const VARIANT& a1, const VARIANT& a2, const VARIANT& a3, const VARIANT& a4,
                   const VARIANT& a5, const VARIANT& a6, const VARIANT& a7, const VARIANT& a8, const VARIANT& a9,
                   const VARIANT& a10, const VARIANT& a11, const VARIANT& a12, const VARIANT& a13, const VARIANT& a14,
                   const VARIANT& a15, const VARIANT& a16, const VARIANT& a17, const VARIANT& a18, const VARIANT& a19,
                   const VARIANT& a20, const VARIANT& a21, const VARIANT& a22, const VARIANT& a23, const VARIANT& a24,
                   const VARIANT& a25, const VARIANT& a26, const VARIANT& a27, const VARIANT& a28, const VARIANT& a29,
                   const VARIANT& a30);
    IDispatchPtr Parent();
    /// Runs a macro of the installed add-ins, as Run does, with the arguments given.
    _variant_t RunMacro(const std::string& macro, std::span<const VARIANT* const> arguments);
    void Quit(const VARIANT& saveChanges, const VARIANT& originalFormat, const VARIANT& routeDocument);
    void Activate();
    int32_t WindowState() const;
    void SetWindowState(int32_t state);

    // For the server's other objects.
    void CheckRunning() const;
    const std::vector<_com_ptr_t<Document>>& OpenDocuments() const { return m_documents; }
    /// Takes a document in and makes it the active one.
    Document& Adopt(Office::WordDocument model, std::filesystem::path file, bool readOnly);
    void Forget(Document& document);
    void MakeActive(Document& document);
    Document* Active() const { return m_active; }
    TypingPoint& Typing() { return m_typing; }
    AddInState& AddIn() { return m_addIn; }
    /// The view of the active window; the print layout until changed.
    int32_t& ViewType() { return m_viewType; }
    bool Option(DISPID option) const;
    void SetOption(DISPID option, bool on);
    /// The macros of the installed add-ins, ignoring case.
    void EnableMacros(const std::vector<std::string>& names);
    bool HasMacro(std::string_view name) const;

private:
    bool m_running = true;
    bool m_visible = false;
    int32_t m_windowState;
    int32_t m_documentsMade = 0;
    std::vector<_com_ptr_t<Document>> m_documents;
    Document* m_active = nullptr;
    TypingPoint m_typing;
    AddInState m_addIn;
    int32_t m_viewType = kPrintView;
    std::set<DISPID> m_optionsOff;
    std::set<std::string> m_macros; ///< in lower case
    /// The instance lives until it quits, as its process would, whoever still holds it.
    _com_ptr_t<Application> m_self;
    Com::RunningInstance<Application> m_listed{this};
};

} // namespace WordServer
