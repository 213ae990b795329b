/*
 * Carries out what a person does in a form window and turns it into events for the form's
 * procedure and writes to the bound values. Build reads the settings, Open sends the first events
 * and makes the sub-forms, and Finish gives back what tables and lists took. In between, new
 * values go through Store, except table cells, which SetCell writes. Each sub-form has its own
 * Manager that gets the events of its objects, while closing, the result and posted clicks belong
 * to the one window.
 */
#include "host/forms/model/window.h"

#include "host/forms/model/draw_device.h"
#include "host/forms/model/front_end.h"
#include "host/forms/model/resources.h"
#include "host/forms/model/session.h"
#include "host/forms/model/settings.h"
#include "include/host/forms/fobinder.h"
#include "include/host/forms/lists.h"
#include "include/host/util/tstring.h"

#include <algorithm>
#include <cctype>

namespace Forms
{

namespace
{
// Sits just above the 16 bits that carry the new number in a Changing event.
constexpr LONGLONG kChangedFlag = 0x10000;
constexpr LONGLONG kLow16 = 0xFFFF;
constexpr SHORT kKeepWindow = 2;
constexpr int kClickAnswerShift = 16;

// Answers may carry more above the low 16 bits, which has to be cut off before comparing. The sign
// is kept: 0xFFFF becomes -1.
SHORT Low16(LONGLONG value)
{
    return static_cast<SHORT>(value & kLow16);
}

// Visits an object before it looks at the object's sub-forms, so a sub-form that the visit itself
// creates is walked as well. Open relies on this for sub-forms within sub-forms.
void ForEachObject(Manager& manager, const std::function<void(Object&)>& visit)
{
    for (const auto& object : manager.Objects())
    {
        visit(*object);
        for (const auto& [tab, form] : object->subForms)
            ForEachObject(*form, visit);
    }
}
} // namespace

Window::Window(HINSTANCE module, const FormLayout& layout, FormProc proc, void* owner, void* refCon, SHORT* result)
    : m_module(module), m_layout(layout), m_proc(proc), m_owner(owner), m_refCon(refCon), m_result(result),
      m_title(layout.title)
{
    m_manager = std::make_unique<Manager>(*this, module, layout, nullptr);
}

Window::~Window() = default;

HWND Window::Handle() const
{
    // The handle is this object's address, not a window of the system, so Windows calls can't take
    // it.
    return reinterpret_cast<HWND>(const_cast<Window*>(this));
}

void Window::SetResult(SHORT result)
{
    if (m_result != nullptr)
        *m_result = result;
}

// The procedure may fill in a topic; if it leaves it empty, the help named in the form resource is
// used.
std::string Window::HelpTopic()
{
    Util::TString<char> topic;
    Send(FormEvent::HelpTopic, nullptr, reinterpret_cast<LONGLONG>(&topic), 0);
    return topic.IsEmpty() ? m_layout.help : std::string(topic.c_str());
}

LONGLONG Window::Send(SHORT event, Object* object, LONGLONG value1, LONGLONG value2)
{
    if (m_proc == nullptr)
        return 0;
    // While a procedure runs the window counts as busy, so clicks posted meanwhile wait until it
    // has returned.
    BusyScope busy(*this);
    return m_proc(this, event, object, object != nullptr ? object->Id() : 0, value1, value2);
}

Object* Window::Find(SHORT id) const
{
    return m_manager->Find(id);
}

// Reads from a copy, so the caller's own list stays where it was and the caller still has to end
// it. Offsets in the settings count from m_refCon.
bool Window::Build(va_list settings)
{
    SettingsList list;
    va_copy(list.list, settings);
    bool built = ApplyAll(m_manager->BoundObjects(), list, m_refCon);
    va_end(list.list);
    return built;
}

bool Window::Open()
{
    // The procedure can refuse the window here, before any row model or sub-form has been made.
    if (Send(FormEvent::Made, nullptr, 0, 0) != 0)
        return false;
    ForEachObject(*m_manager, [this](Object& object) {
        // What Create returns is the row model, handed back to the procedure with each later table
        // event until Finish destroys it.
        if (object.tableProc != nullptr)
            object.rowModel = reinterpret_cast<void*>(object.tableProc(&object, TableEvent::Create, 0, nullptr));
        if (object.Kind() == ObjectKind::SubForm && object.subFormProc != nullptr)
        {
            const FormLayout* layout =
                LoadForm(m_module, static_cast<SHORT>(object.Layout().Number("form").value_or(0)));
            // Without its form resource this object stays empty, and the window opens all the
            // same.
            if (layout == nullptr)
                return;
            auto form = std::make_unique<Manager>(*this, m_module, *layout, &object);
            form->SetProc(object.subFormProc);
            // A sub-form object has a single form, kept under key 0; a tabs object keeps one for
            // each tab under the tab's id.
            Manager& shown = *(object.subForms[0] = std::move(form));
            shown.Send(FormEvent::SubFormMade, nullptr, reinterpret_cast<LONGLONG>(static_cast<SubFormTag*>(&shown)),
                       0);
            shown.Send(FormEvent::Shown, nullptr, 0, 0);
        }
    });
    // Opens the first tab, so a tabs object shows a sub-form from the start.
    for (const auto& object : m_manager->Objects())
        if (object->Kind() == ObjectKind::Tabs && object->subTabProc != nullptr && !object->Layout().children.empty())
            ActivateTab(*object, object->Layout().children.front().id);
    // Sent after the tables and sub-forms are made, so the procedure can already reach them.
    Send(FormEvent::Showing, nullptr, 0, 0);
    Send(FormEvent::Refresh, nullptr, 0, 0);
    return true;
}

void Window::Finish()
{
    ForEachObject(*m_manager, [](Object& object) {
        if (object.tableProc != nullptr && object.rowModel != nullptr)
        {
            // The columns were bound with the row model, so they go before it does.
            object.tableColumns.clear();
            object.tableProc(&object, TableEvent::Destroy, reinterpret_cast<LONGLONG>(object.rowModel),
                             object.rowModel);
            // Makes a second Finish pass this table by.
            object.rowModel = nullptr;
        }
        // The list may outlive the window's objects and must not keep a pointer to one.
        if (object.TabList() != nullptr)
            object.TabList()->SetFormObj(nullptr, nullptr, 0);
    });
}

// The front end hears only of windows that the session has open, so changes during the building of
// a window aren't passed on.
void Window::Changed()
{
    if (Session::Get().IsOpen(this))
        CurrentFrontEnd().Changed(*this);
}

// Acts on what the procedure answered to a click. False means that the answer is none of the three
// known codes and nothing was done. The first code closes with the pressed id as the result, the
// second closes and leaves the result alone.
bool Window::ApplyClickAnswer(Object* object, SHORT id, LONGLONG answer)
{
    SHORT low = Low16(answer);
    if (low == kFormClickCloseAsPressed)
    {
        SetResult(id);
        Close();
        return true;
    }
    if (low == kFormClickEndAfterClose)
    {
        Close();
        return true;
    }
    if (low != kFormClickGoOn)
        return false;
    // On go on, OK and Cancel close the window by themselves, but only in the window's own form:
    // buttons with the same ids in a sub-form don't.
    if (object != nullptr && object->Kind() == ObjectKind::Button && !object->Owner().IsSubForm() &&
        (id == FormButton::Ok || id == FormButton::Cancel))
    {
        SetResult(id);
        Close();
    }
    return true;
}

// The one way for a new number or text into a bound value: the procedure is asked, the value
// checked, then written, then reported. A null text means that the number counts. False means that
// the procedure, the check or the write refused.
bool Window::Store(Object& object, LONGLONG number, const std::string* text)
{
    Manager& form = object.Owner();
    // The number 5 goes out as 0x10005 and -1 as 0x1FFFF, so the procedure sees 16 bits, while the
    // full number is checked and written. A text goes out as 1, with its pointer in the second
    // value, good only during the call.
    LONGLONG value1 = text != nullptr ? 1 : (kChangedFlag | (number & kLow16));
    LONGLONG value2 = text != nullptr ? reinterpret_cast<LONGLONG>(text->c_str()) : 0;
    if (form.Send(FormEvent::Changing, &object, value1, value2) != 0)
    {
        // Nothing was written, but the front end may still show what was typed and needs to show
        // the old value again.
        Changed();
        return false;
    }
    LONG code = text != nullptr ? object.ValidateText(*text) : object.ValidateNumber(number);
    // The write has its own code, so it can fail even after the check has passed.
    if (code == 0)
        code = text != nullptr ? object.WriteText(*text) : object.WriteNumber(number);
    if (code != 0)
    {
        form.Send(FormEvent::SetFailed, &object, code, 0);
        Changed();
        return false;
    }
    Changed();
    form.Send(FormEvent::Changed, &object, 0, 0);
    return true;
}

// Puts the new state of a check box or radio button in place before Clicked is sent, so the
// procedure finds the value already changed. If Store refuses, no Clicked follows.
bool Window::Click(Object& object)
{
    if (!object.Usable() || m_closed)
        return false;
    Manager& form = object.Owner();
    form.SetCurrentObject(object.Id());
    switch (object.Kind())
    {
    case ObjectKind::Check:
        // A box with the radio value 4 goes from 0 to 4, and from any other number back to 0.
        if (!Store(object, object.Number() != 0 ? 0 : object.RadioValue(), nullptr))
            return false;
        break;
    case ObjectKind::Radio:
        // A radio button that is already chosen isn't written again, but Clicked is still sent.
        if (object.Number() != object.RadioValue() && !Store(object, object.RadioValue(), nullptr))
            return false;
        break;
    case ObjectKind::Button:
    case ObjectKind::Link:
    case ObjectKind::PictureButton:
        break;
    default:
        // Other kinds only become the current object.
        return true;
    }
    LONGLONG answer = form.Send(FormEvent::Clicked, &object, 0, 0);
    // Help is shown only if the procedure lets the click go on; another answer replaces it.
    if (Low16(answer) == kFormClickGoOn)
    {
        if (object.Kind() == ObjectKind::Link && !object.Layout().Attribute("topic").empty())
            CurrentFrontEnd().ShowHelp(object.Layout().Attribute("topic"));
        if (object.Id() == FormButton::Help && object.Kind() == ObjectKind::Button)
            CurrentFrontEnd().ShowHelp(HelpTopic());
    }
    bool applied = ApplyClickAnswer(&object, object.Id(), answer);
    Changed();
    return applied;
}

bool Window::SetText(Object& object, const std::string& text)
{
    if (!object.Usable() || object.Kind() != ObjectKind::Edit)
        return false;
    object.Owner().SetCurrentObject(object.Id());
    return Store(object, 0, &text);
}

bool Window::SetNumber(Object& object, LONGLONG value)
{
    if (!object.Usable())
        return false;
    return Store(object, value, nullptr);
}

bool Window::SetChecked(Object& object, bool checked)
{
    if (object.Kind() != ObjectKind::Check)
        return false;
    // A box that is already as wanted counts as done, with no event sent. Otherwise this is a full
    // click, Clicked included.
    return (object.Number() != 0) == checked || Click(object);
}

bool Window::ChooseItem(Object& object, LONG itemId)
{
    if (!object.Usable() || object.Kind() != ObjectKind::PickList || object.List() == nullptr ||
        FindItem(*object.List(), itemId) == nullptr)
        return false;
    object.Owner().SetCurrentObject(object.Id());
    // A refusal here comes before Store, so no Changing event is sent.
    if (object.Owner().Send(FormEvent::Dropping, &object, 0, 0) != 0)
        return false;
    return Store(object, itemId, nullptr);
}

bool Window::SelectRow(Object& object, LONG row)
{
    // Row -1 is allowed and means no selection; ToggleMark, in contrast, needs a real row.
    if (!object.Usable() || row < -1 || row >= RowCount(object))
        return false;
    // The list learns of the row first, so the procedure already finds it there when Store sends
    // Changing.
    if (object.TabList() != nullptr)
        object.TabList()->SetSelRow(row);
    return Store(object, row, nullptr);
}

bool Window::ToggleMark(Object& object, LONG row)
{
    if (!object.Usable() || object.TabList() == nullptr || row < 0 || row >= RowCount(object))
        return false;
    object.TabList()->ToggleMark(row);
    Changed();
    return true;
}

bool Window::TypeCharacter(Object& object, char character)
{
    if (!object.Usable())
        return false;
    // Stays -1 when no row matches, which at the end counts as success with nothing selected anew.
    LONG row = -1;
    if (object.TabList() != nullptr)
        row = object.TabList()->FormMsgHandler(kTabListTypedCharacter, static_cast<unsigned char>(character), 0);
    else
    {
        LONG rows = RowCount(object);
        LONG from = static_cast<LONG>(object.Number());
        for (LONG step = 1; step <= rows && row < 0; ++step)
        {
            // Starts after the selection and wraps: from row 2 of 4 it tries 3, 0, 1 and then 2
            // again.
            LONG candidate = (from + step + rows) % rows;
            std::vector<std::string> cells = RowCells(object, candidate);
            // Only the first cell with a text is compared: a row of "", "Bank", "Cash" answers to
            // B, not to C.
            for (const std::string& cell : cells)
                if (!cell.empty())
                {
                    if (std::toupper(static_cast<unsigned char>(cell[0])) ==
                        std::toupper(static_cast<unsigned char>(character)))
                        row = candidate;
                    break;
                }
        }
    }
    return row < 0 || SelectRow(object, row);
}

// Makes the row current in the row model, then binds the columns anew. The old columns are cleared
// first, or the new ones would be added behind them. References into tableColumns don't survive
// this call.
bool Window::MoveTableToRow(Object& table, LONG row)
{
    if (table.tableProc == nullptr)
        return false;
    table.tableProc(&table, TableEvent::MoveToRow, row, table.rowModel);
    table.tableColumns.clear();
    table.tableProc(&table, TableEvent::BindColumns, row, table.rowModel);
    return true;
}

LONG Window::TableRowCount(Object& table)
{
    if (table.tableProc == nullptr)
        return 0;
    return static_cast<LONG>(table.tableProc(&table, TableEvent::RowCount, 0, table.rowModel));
}

std::string Window::TableCell(Object& table, LONG row, LONG column)
{
    // The order of the tests matters: the table moves only to a row that exists, and the column
    // can be checked only after the move has bound the columns.
    if (row < 0 || row >= TableRowCount(table) || !MoveTableToRow(table, row) || column < 0 ||
        static_cast<std::size_t>(column) >= table.tableColumns.size())
        return {};
    const TableColumn& cell = table.tableColumns[static_cast<std::size_t>(column)];
    if (cell.binder == nullptr)
        return {};
    if (cell.kind == TableCell::PickList && cell.list != nullptr)
    {
        // The cell holds an item's id and shows its text: with the item 3, "Cash", the number 3
        // reads as "Cash". An id that isn't in the list reads as empty.
        const PickListTag::Item* item = FindItem(*cell.list, static_cast<LONG>(cell.binder->GetNumber()));
        return item != nullptr ? item->text : std::string();
    }
    return cell.binder->GetText();
}

bool Window::SetCell(Object& table, LONG row, LONG column, const std::string& text)
{
    if (!table.Usable() || row < 0 || row >= TableRowCount(table) || !MoveTableToRow(table, row) || column < 0 ||
        static_cast<std::size_t>(column) >= table.tableColumns.size())
        return false;
    TableColumn cell = table.tableColumns[static_cast<std::size_t>(column)];
    if (cell.binder == nullptr || (cell.kind != TableCell::EditText && cell.kind != TableCell::PickList))
        return false;
    if (cell.kind == TableCell::PickList)
    {
        if (cell.list == nullptr)
            return false;
        // The text has to match exactly, case included. Of several items with the same text the
        // first is taken.
        auto found = std::find_if(cell.list->items.begin(), cell.list->items.end(),
                                  [&](const PickListTag::Item& item) { return item.text == text; });
        if (found == cell.list->items.end() || cell.binder->ValidateNumber(found->id) != 0)
            return false;
        cell.binder->SetNumber(found->id, CBFunctor0{});
    }
    else
    {
        if (cell.binder->ValidateText(text.c_str()) != 0)
            return false;
        cell.binder->SetText(text.c_str(), CBFunctor0{});
    }
    {
        // The table's procedure is called directly and not through Send, so the window has to be
        // marked busy here. The block ends that before the front end is told.
        BusyScope busy(*this);
        table.tableProc(&table, TableEvent::CellEdited, row, table.rowModel);
    }
    Changed();
    return true;
}

bool Window::SelectTab(Object& object, SHORT tabId)
{
    return object.Usable() && object.Kind() == ObjectKind::Tabs && ActivateTab(object, tabId);
}

// Asks the tab procedure on each change of tab, but makes a tab's sub-form only when it is first
// chosen. Coming back to it shows the same objects, with what they held, and sends neither
// SubFormMade nor Shown again.
bool Window::ActivateTab(Object& tabs, SHORT tabId)
{
    auto tab = std::find_if(tabs.Layout().children.begin(), tabs.Layout().children.end(),
                            [&](const ObjectLayout& child) { return child.id == tabId; });
    if (tab == tabs.Layout().children.end() || tabs.subTabProc == nullptr)
        return false;
    LONGLONG procedure = 0;
    LONGLONG accepted = 0;
    {
        BusyScope busy(*this);
        accepted = tabs.subTabProc(&tabs, SubTabEvent::SelectTab, tabId, &procedure);
    }
    // Only the low byte of the answer counts: 0x101 accepts, 0x100 refuses. The tab procedure must
    // also have filled in a procedure for the sub-form.
    if ((accepted & 0xFF) == 0 || procedure == 0)
        return false;
    tabs.activeTab = tabId;
    auto& form = tabs.subForms[tabId];
    if (form == nullptr)
    {
        const FormLayout* layout = LoadForm(m_module, static_cast<SHORT>(tab->Number("form").value_or(0)));
        if (layout == nullptr)
            return false;
        form = std::make_unique<Manager>(*this, m_module, *layout, &tabs);
        form->SetProc(reinterpret_cast<SubFormProc>(procedure));
        form->Send(FormEvent::SubFormMade, nullptr, reinterpret_cast<LONGLONG>(static_cast<SubFormTag*>(form.get())),
                   0);
        form->Send(FormEvent::Shown, nullptr, 0, 0);
    }
    Changed();
    return true;
}

// Closing from outside a button takes two steps: MayClose can keep the window with the answer 2,
// and any answer but 0 to Closes leaves it open too.
bool Window::RequestClose()
{
    if (m_closed)
        return false;
    // The Cancel id travels above the low 16 bits, where a posted click carries its out value.
    LONGLONG mayClose =
        Send(FormEvent::MayClose, nullptr, static_cast<LONGLONG>(FormButton::Cancel) << kClickAnswerShift, 1);
    if (Low16(mayClose) == kKeepWindow)
        return false;
    if (Send(FormEvent::Closes, nullptr, 0, 0) == 0)
        Close();
    // Not simply true, as the procedure may have refused, or closed the window itself during
    // Closes.
    return m_closed;
}

// Goes through the Cancel button if it can be used, so its Clicked event is sent as for a real
// click. Without one the window is asked to close.
bool Window::PressEscape()
{
    Object* cancel = Find(FormButton::Cancel);
    if (cancel != nullptr && cancel->Kind() == ObjectKind::Button && cancel->Usable())
        return Click(*cancel);
    return RequestClose();
}

Object* Window::DefaultButton() const
{
    Object* found = nullptr;
    // Looks depth first, sub-forms included, and keeps the first button flagged as default.
    // Whether it can be used is left to Click.
    std::function<void(Manager&)> look = [&](Manager& form) {
        for (const auto& object : form.Objects())
        {
            if (found == nullptr && object->Kind() == ObjectKind::Button && object->Layout().Has("default"))
                found = object.get();
            for (const auto& [tab, sub] : object->subForms)
                look(*sub);
        }
    };
    look(*m_manager);
    if (found == nullptr)
    {
        Object* ok = Find(FormButton::Ok);
        if (ok != nullptr && ok->Kind() == ObjectKind::Button)
            found = ok;
    }
    return found;
}

bool Window::PressEnter()
{
    Object* button = DefaultButton();
    return button != nullptr && Click(*button);
}

// A row count comes from the attached tab list if there is one, then from a table's procedure, and
// else from the form's procedure.
LONG Window::RowCount(Object& list)
{
    if (list.TabList() != nullptr)
        return list.TabList()->GetRowCount();
    if (list.Kind() == ObjectKind::Table)
        return TableRowCount(list);
    return static_cast<LONG>(list.Owner().Send(FormEvent::ListRowCount, &list, 0, 0));
}

std::vector<std::string> Window::RowCells(Object& list, LONG row)
{
    std::vector<std::string> cells;
    if (list.TabList() != nullptr)
    {
        for (std::size_t column = 0; column < list.Columns().size(); ++column)
        {
            char* text = list.TabList()->GetCellText(row, static_cast<LONG>(column));
            cells.emplace_back(text != nullptr ? text : "");
            // GetCellText hands over the array, so each text is freed once it has been copied.
            delete[] text;
        }
        return cells;
    }
    // The procedure fills the bucket during the call and must not keep its address, since the
    // bucket ends with this method.
    Bucket bucket;
    list.Owner().Send(FormEvent::ListRowCells, &list, row, reinterpret_cast<LONGLONG>(&bucket));
    for (LONG at = 0; at < bucket.Count(); ++at)
        cells.emplace_back(bucket.At(at));
    return cells;
}

LONG Window::CellFormat(Object& list, LONG row, LONG column)
{
    if (column < 0 || static_cast<std::size_t>(column) >= list.Columns().size())
        return 0;
    // The procedure gets the id of the column, not its index. If it fills in nothing, the format
    // stays 0.
    CellFormatRequest request{1, list.Columns()[static_cast<std::size_t>(column)].id, row, 0};
    list.Owner().Send(FormEvent::CellFormat, &list, reinterpret_cast<LONGLONG>(&request), 0);
    return request.format;
}

void Window::RunPosted()
{
    // Tested anew for each click, because one answer may close the window and the clicks behind it
    // must then not run.
    while (!m_posted.empty() && m_busy == 0 && !m_closed)
    {
        PostedClick click = m_posted.front();
        // Taken off the queue before it is acted on, so it can't run twice.
        m_posted.pop_front();
        // Puts the two halves back into one answer: answer 1 with out 3 gives 0x30001. The cast to
        // 16 unsigned bits keeps a negative answer from filling the upper half. No Clicked event
        // is sent, since the answer is already known.
        ApplyClickAnswer(Find(click.objectId), click.objectId,
                         static_cast<LONGLONG>(static_cast<std::uint16_t>(click.answer)) |
                             (static_cast<LONGLONG>(click.out) << kClickAnswerShift));
    }
}

Window& WindowOf(FormWinTag* window)
{
    return static_cast<Window&>(*window);
}

} // namespace Forms

namespace Forms
{

// The list has no call that tells whether a row is marked, so column 0 is drawn on a device that
// only records, and DrawCheckInRect leaves the state there.
bool Window::RowMarked(Object& list, LONG row)
{
    if (list.TabList() == nullptr)
        return false;
    DrawDeviceTag device;
    TabListDrawRecord record{&device, row, 0, {}};
    RECT rect{};
    list.TabList()->DrawCell(&record, 0, &rect);
    return device.checked;
}

} // namespace Forms
