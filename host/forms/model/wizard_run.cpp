// The host's wizard: one window whose sub-form shows the current pane, with Back, Next, Finish, Cancel, Help and an
// extra button. The wizard object is asked at every step.

#include "host/forms/model/front_end.h"
#include "host/forms/model/resources.h"
#include "host/forms/model/session.h"
#include "host/forms/model/settings.h"
#include "include/host/forms/lists.h"
#include "include/host/forms/wizard.h"

#include <cstdarg>
#include <map>
#include <memory>

namespace
{

namespace WizardButton
{
// These ids are the button numbers that FrameText writes into the frame's layout, so the two must
// change together. Finish and Cancel double as the results that Run gives its caller.
constexpr SHORT Finish = 51;
constexpr SHORT Cancel = 52;
constexpr SHORT Help = 53;
constexpr SHORT Back = 54;
constexpr SHORT Next = 55;
constexpr SHORT Extra = 60;
} // namespace WizardButton

// The id of the sub-form line in FrameText; ShowPane looks the holder up by it.
constexpr SHORT kPaneObject = 1;
/// The heading above the pane, with the pane's title; an id that no pane uses.
constexpr SHORT kHeadingObject = 32000;
// What FrameProc answers when a button's step was not taken and the pane stays.
constexpr LONGLONG kRefused = 1;

/// The window around the panes, in the resource format.
std::string FrameText(SHORT formId, const std::string& title)
{
    // The title goes between quotes in the layout text, so a quote inside it gets a backslash: the
    // title A "B" is written as A \"B\".
    std::string quoted;
    for (char c : title)
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    // The extra button starts hidden and without a text; ArrangeButtons gives it one for the panes
    // that want it.
    return "form " + std::to_string(formId) + " \"" + quoted + "\"\n" +
           "text 32000 bold\n"
           "subform 1\n"
           "buttons\n"
           "  button 60 \"\" hidden\n"
           "  button 54 \"< &Back\"\n"
           "  button 55 \"&Next >\" default\n"
           "  button 51 \"&Finish\"\n"
           "  button 52 \"Cancel\"\n"
           "  button 53 \"Help\"\n"
           "end\n";
}

} // namespace

// One run of a wizard. A click on the frame reaches OnClick through FrameProc, which asks the
// wizard and then lets ShowPane put another pane into the holder or closes the window; events
// inside a pane reach the wizard through PaneProc. The wizard's m_pane is the id of the current
// pane, while m_pane here points to its form.
class WizardRun
{
public:
    // The parsed frame is kept as a member because the window holds a reference to its layout for
    // as long as it lives. Setting m_run is what lets DoNext find this run.
    WizardRun(HINSTANCE module, CWizardIF& wizard, const Forms::WizardLayout& layout)
        : m_module(module), m_wizard(wizard), m_layout(layout),
          m_frame(Forms::ParseForm(FrameText(layout.id, layout.title)))
    {
        m_wizard.m_run = this;
    }
    // After this, a DoNext on the wizard does nothing.
    ~WizardRun() { m_wizard.m_run = nullptr; }
    WizardRun(const WizardRun&) = delete;
    WizardRun& operator=(const WizardRun&) = delete;

    // Reads groups of an object id and its settings until an id of 0. A SHORT passed through an
    // ellipsis arrives as int, hence the cast. An id may come more than once; its settings are
    // kept in the order given.
    bool ReadBindings(Forms::SettingsList& settings)
    {
        for (SHORT id = static_cast<SHORT>(va_arg(settings.list, int)); id != 0;
             id = static_cast<SHORT>(va_arg(settings.list, int)))
        {
            std::optional<Forms::ObjectSettings> read = Forms::ReadObjectSettings(settings, nullptr);
            if (!read)
                return false;
            m_bindings[id].push_back(*read);
        }
        return true;
    }

    SHORT Run()
    {
        // Declared before the window, which writes the result through this pointer. It stays
        // Cancel if the window refuses to open.
        SHORT result = WizardButton::Cancel;
        Forms::Window window(m_module, m_frame, &FrameProc, this, this, &result);
        m_window = &window;
        m_wizard.m_window = &window;
        Forms::Session::Get().Push(window);
        // Runs on each way out while the window still stands, since it is declared after it: the
        // window is finished, then taken off the session, then forgotten by the run and the
        // wizard.
        struct Leave
        {
            WizardRun& run;
            ~Leave()
            {
                run.m_window->Finish();
                Forms::Session::Get().Pop(*run.m_window);
                run.m_window = nullptr;
                run.m_wizard.m_window = nullptr;
            }
        } leave{*this};
        if (!window.Open())
            return result;
        m_wizard.OnFirstTimeSetup();
        // The setup step may already have shown a pane through DoNext; the first pane is then not
        // shown over it.
        if (m_wizard.m_pane == 0)
            ShowPane(m_wizard.GetFirstPane(m_layout.firstPane));
        Forms::Session::Get().Idle();
        // Setup or the first pane may have closed the window, and then no modal loop is started.
        if (!window.IsClosed())
            Forms::CurrentFrontEnd().RunModal(window);
        return result;
    }

    /// Next, or with `next` set a step to that pane.
    bool Next(SHORT next)
    {
        // With no pane shown yet there is nothing to leave, so the first pane is shown without
        // asking OnNext.
        if (m_pane == nullptr)
        {
            ShowPane(m_wizard.GetFirstPane(m_layout.firstPane));
            return true;
        }
        SHORT pane = m_wizard.m_pane;
        // With a layout whose next pane is 12, a call with 0 aims at 12 and a call with 30 aims at
        // 30. OnNext gets the address and may choose another pane, or 0 to finish.
        SHORT target = next != 0 ? next : m_pane->Layout().next;
        if (!m_wizard.OnNext(pane, &target))
            return false;
        if (Ended())
            return true;
        if (target == 0)
            return Finish();
        ShowPane(target);
        return true;
    }

private:
    static LONGLONG FrameProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG, LONGLONG)
    {
        auto* run = static_cast<WizardRun*>(FormWinGetRefCon(window));
        if (run == nullptr || event != FormEvent::Clicked)
            return 0;
        return run->OnClick(objectId) ? 0 : kRefused;
    }

    // Turns a pane's events into calls on the wizard. Clicks and changes are answered 0; other
    // events get the wizard's own answer, and value2 is passed on only for a list's row cells.
    static LONGLONG PaneProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                             LONGLONG value2)
    {
        auto* run = static_cast<WizardRun*>(FormMgrGetDataHandle(manager));
        CWizardIF& wizard = run->m_wizard;
        switch (event)
        {
        case FormEvent::Clicked:
            wizard.OnButtonClick(manager, wizard.m_pane, objectId);
            return 0;
        case FormEvent::Changed:
            wizard.OnControlChanged(manager, objectId);
            return 0;
        case FormEvent::ListRowCells: {
            // OnObjMessage takes a single value, so the row and the bucket travel together by
            // address. The request lives for this call alone and must not be kept.
            ListRowRequest request{static_cast<LONG>(value1), reinterpret_cast<Bucket*>(value2)};
            return wizard.OnObjMessage(manager, event, objectId, reinterpret_cast<LONGLONG>(&request));
        }
        default:
            return wizard.OnObjMessage(manager, event, objectId, value1);
        }
    }

    bool OnClick(SHORT objectId)
    {
        switch (objectId)
        {
        case WizardButton::Next:
            return Next(0);
        case WizardButton::Back:
            return Back();
        case WizardButton::Finish: {
            // Finish asks OnNext as Next does, so the wizard can hold the user on the last pane;
            // what it writes to the target is not read.
            SHORT target = 0;
            if (!m_wizard.OnNext(m_wizard.m_pane, &target))
                return false;
            return Ended() || Finish();
        }
        case WizardButton::Cancel:
            m_window->SetResult(WizardButton::Cancel);
            m_window->Close();
            return true;
        case WizardButton::Extra:
            if (m_wizard.OnUseNewTemplate(m_wizard.m_pane))
                return Finish();
            return false;
        case WizardButton::Help:
            Forms::CurrentFrontEnd().ShowHelp(m_pane != nullptr ? m_pane->Layout().help : std::string());
            return true;
        default:
            return true;
        }
    }

    bool Back()
    {
        // The layout's previous pane is a proposal that both wizard calls may change.
        // ArrangeButtons makes the same two calls for each pane shown, so they must bear being
        // repeated.
        SHORT previous = m_pane->Layout().previous;
        m_wizard.GetPrevPane(m_wizard.m_pane, &previous);
        m_wizard.ClearPrevPane(m_wizard.m_pane, &previous);
        if (previous == 0)
            return false;
        ShowPane(previous);
        return true;
    }

    /// The wizard gave up, or closed its window itself.
    bool Ended()
    {
        if (m_wizard.IsAborted())
        {
            m_window->SetResult(WizardButton::Cancel);
            m_window->Close();
        }
        return m_window->IsClosed();
    }

    bool Finish()
    {
        m_window->SetResult(WizardButton::Finish);
        m_window->Close();
        return true;
    }

    // Swaps the pane in the holder. If the layout or the holder is not found, the current pane
    // stays as it is.
    void ShowPane(SHORT paneId)
    {
        const Forms::FormLayout* layout = Forms::LoadForm(m_module, paneId);
        Forms::Object* holder = m_window->Form().Find(kPaneObject);
        if (layout == nullptr || holder == nullptr)
            return;
        auto pane = std::make_unique<Forms::Manager>(*m_window, m_module, *layout, holder);
        pane->SetProc(&PaneProc);
        // Bindings go by object id alone, so one binding serves that id in each pane that has it.
        // They are applied before SubFormMade and OnPaneInit, which therefore find the objects
        // bound.
        for (const auto& object : pane->Objects())
            for (const Forms::ObjectSettings& settings : m_bindings[object->Id()])
                Forms::ApplySettings(*object, settings);
        // The old pane goes once the new one stands, so that its objects are not used after they are gone.
        holder->subForms[0] = std::move(pane);
        m_pane = holder->subForms[0].get();
        // Set before the events below, because PaneProc hands this id to the wizard with a click.
        m_wizard.m_pane = paneId;
        FormWinSetObjTitle(m_window, kHeadingObject, layout->title.c_str());
        m_wizard.m_next = layout->next;
        // The cast to SubFormTag comes first, as a base pointer can differ from the Manager
        // pointer and the receiver gets a bare number.
        m_pane->Send(FormEvent::SubFormMade, nullptr, reinterpret_cast<LONGLONG>(static_cast<SubFormTag*>(m_pane)), 0);
        m_wizard.OnPaneInit(m_pane, paneId);
        ArrangeButtons();
    }

    void ArrangeButtons()
    {
        SHORT previous = m_pane->Layout().previous;
        m_wizard.GetPrevPane(m_wizard.m_pane, &previous);
        m_wizard.ClearPrevPane(m_wizard.m_pane, &previous);
        // A pane whose layout names no next one is the last: Next disappears and Finish becomes
        // available.
        bool last = m_pane->Layout().next == 0;
        FormWinTag* window = m_window;
        (previous != 0 ? FormWinEnableObj : FormWinDisableObj)(window, WizardButton::Back);
        (last ? FormWinHideObj : FormWinShowObj)(window, WizardButton::Next);
        (last ? FormWinEnableObj : FormWinDisableObj)(window, WizardButton::Finish);
        Util::TString<char> extra;
        LONG width = 0;
        if (m_wizard.GetExtraButtonText(m_wizard.m_pane, &extra, &width))
        {
            FormWinSetObjTitle(window, WizardButton::Extra, extra.c_str());
            FormWinShowObj(window, WizardButton::Extra);
        }
        else
            FormWinHideObj(window, WizardButton::Extra);
        m_window->Changed();
    }

    HINSTANCE m_module;
    CWizardIF& m_wizard;
    Forms::WizardLayout m_layout;
    Forms::FormLayout m_frame;
    Forms::Window* m_window = nullptr;
    // Borrowed from the holder's subForms, which owns the pane.
    Forms::Manager* m_pane = nullptr;
    std::map<SHORT, std::vector<Forms::ObjectSettings>> m_bindings;
};

// A step that the wizard refuses is dropped without an answer to the caller.
void CWizardIF::DoNext(SHORT next)
{
    if (m_run != nullptr)
        static_cast<WizardRun*>(m_run)->Next(next);
}

// Returns Cancel without opening a window when the layout is not found, the wizard is null or a
// binding cannot be read; otherwise the result of the run.
SHORT Wizard(HINSTANCE module, SHORT formId, HWND, CWizardIF* wizard, ...)
{
    std::optional<Forms::WizardLayout> layout = Forms::LoadWizard(module, formId);
    if (!layout || wizard == nullptr)
        return WizardButton::Cancel;
    WizardRun run(module, *wizard, *layout);
    Forms::SettingsList settings;
    va_start(settings.list, wizard);
    bool read = run.ReadBindings(settings);
    va_end(settings.list);
    if (!read)
        return WizardButton::Cancel;
    return run.Run();
}
