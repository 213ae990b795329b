#pragma once

// A modal window of the form system and what a person can do with it. The interaction operations are the only way a
// front end changes the model; each refuses what the user couldn't do (a hidden or disabled object, a value the
// form refuses) and answers false.

#include "host/forms/model/manager.h"

#include <cstdarg>
#include <deque>
#include <memory>
#include <string>

struct FormWinTag
{
protected:
    ~FormWinTag() = default;
};

namespace Forms
{

class Window final : public FormWinTag
{
public:
    Window(HINSTANCE module, const FormLayout& layout, FormProc proc, void* owner, void* refCon, SHORT* result);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HINSTANCE Module() const { return m_module; }
    SHORT FormId() const { return m_layout.id; }
    const FormLayout& Layout() const { return m_layout; }
    Manager& Form() const { return *m_manager; }
    void* RefCon() const { return m_refCon; }
    void* Owner() const { return m_owner; }
    HWND Handle() const;
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    SHORT Result() const { return m_result != nullptr ? *m_result : 0; }
    void SetResult(SHORT result);
    std::string HelpTopic();

    /// Sends a window event to the window's procedure.
    LONGLONG Send(SHORT event, Object* object, LONGLONG value1, LONGLONG value2);
    /// Ends the modal loop once the current event has been answered.
    void Close() { m_closed = true; }
    bool IsClosed() const { return m_closed; }
    /// Events being answered now; posted work waits until none is.
    int Busy() const { return m_busy; }

    /// Every object of the window and its sub-forms with this id, the first found; null when none.
    Object* Find(SHORT id) const;
    /// Builds the window: bindings, tables, tabs. False when a binding is wrong.
    bool Build(va_list settings);
    /// Made (0), Showing (54) and Refresh (33); false when the procedure refused the window.
    bool Open();
    /// Tells the tables and binders that the window has gone.
    void Finish();

    // What a person can do.
    bool Click(Object& object);
    bool SetText(Object& object, const std::string& text);
    bool SetNumber(Object& object, LONGLONG value);
    bool SetChecked(Object& object, bool checked);
    bool ChooseItem(Object& object, LONG itemId);
    bool SelectRow(Object& object, LONG row);
    bool ToggleMark(Object& object, LONG row);
    bool TypeCharacter(Object& object, char character);
    bool SetCell(Object& object, LONG row, LONG column, const std::string& text);
    bool SelectTab(Object& object, SHORT tabId);
    /// The close box; Escape is Cancel (52) where there is one, else the close box.
    bool RequestClose();
    bool PressEscape();
    /// The default button.
    bool PressEnter();

    // What a front end reads.
    LONG RowCount(Object& list);
    std::vector<std::string> RowCells(Object& list, LONG row);
    bool RowMarked(Object& list, LONG row);
    LONG CellFormat(Object& list, LONG row, LONG column);
    LONG TableRowCount(Object& table);
    std::string TableCell(Object& table, LONG row, LONG column);
    Object* DefaultButton() const;

    /// Tells the front end that what it shows changed.
    void Changed();
    /// Answers a click as the form answered it: go on, end, close with the object as pressed, or refused.
    bool ApplyClickAnswer(Object* object, SHORT id, LONGLONG answer);
    /// Activates a tab: asks the sub-tab procedure for the tab's form procedure and shows its form.
    bool ActivateTab(Object& tabs, SHORT tabId);

    struct PostedClick
    {
        SHORT answer;
        SHORT out;
        SHORT objectId;
    };
    void Post(const PostedClick& click) { m_posted.push_back(click); }
    /// Runs the posted clicks, when no event is being answered.
    void RunPosted();

private:
    friend class BusyScope;
    bool Store(Object& object, LONGLONG number, const std::string* text);
    bool MoveTableToRow(Object& table, LONG row);

    HINSTANCE m_module;
    const FormLayout& m_layout;
    FormProc m_proc;
    void* m_owner;
    void* m_refCon;
    SHORT* m_result;
    std::string m_title;
    std::unique_ptr<Manager> m_manager;
    bool m_closed = false;
    int m_busy = 0;
    std::deque<PostedClick> m_posted;
};

Window& WindowOf(FormWinTag* window);

/// Counts an event that the window answers, so that posted work waits for it.
class BusyScope
{
public:
    explicit BusyScope(Window& window) : m_window(window) { ++m_window.m_busy; }
    ~BusyScope() { --m_window.m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Window& m_window;
};

} // namespace Forms
