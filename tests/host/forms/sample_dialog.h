/*
 * Runs one modal form from resource text held in the code and leaves the answers in an Options
 * object. Run registers the resources, builds binders over the Options and hands both to
 * FormWinCreate; from then on the form system calls FormProc for events, SubTabProc for the tab
 * pages and TableProc for the table's rows. The tab and table procedures reach the Options through
 * the global TheOptions, so Run sets it before the form opens, and two dialogs can't run at once.
 * Ids in the resource text, the procedures and the binding list have to agree.
 */
#pragma once

// A dialog with every kind of control, written as the module writes its dialogs: a record bound by offset, binders
// over a dialog object, a form procedure, sub-forms on tabs, a callback list, a check list, a table of 100,000 rows
// and a progress bar. Both front ends' tests drive it and look at the record it leaves.

#include "host/forms/model/resources.h"
#include "include/host/forms/advisor_site.h"
#include "include/host/forms/app_messages.h"
#include "include/host/forms/fobinder.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/lists.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/pick_lists.h"
#include "include/host/forms/progress.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace Sample
{

inline HINSTANCE Module()
{
    // A static in an inline function is one object for the whole program, so every source file
    // that includes this gets the same handle. Only its address matters.
    static int anchor;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

constexpr SHORT kForm = 9001;
constexpr LONG kTableRows = 100000;
constexpr LONG kProgressSteps = 50;

// The controls marked bound, taken from top to bottom, are matched by the binding list in Run, so
// adding, removing or moving one means changing that list too. The radios carry the values 0 and
// 2, which makes those the values of Record::mode.
inline const char* kFormText = R"(form 9001 "Sample Options"
help HAP_SAMPLE_OPTIONS
text 101 "Choose how <b>Ledgerhawk</b> sends the report."
link 102 "How it works" topic=HAP_SAMPLE_HOW
panel 103 bound
  picture 104 "Step 1" bitmap=1
  picturebutton 105 "Customers" bitmap=2
end
row
  column
    label "&Name:"
    edit 110 max=20 bound
    label "N&otes:"
    edit 111 multiline bound
    check 112 "&Keep fonts" bound
    group "Mode"
      radio 113 "&New worksheet" value=0 bound
      radio 114 "&Update a worksheet" value=2 bound
    end
    label "&Mapping:"
    picklist 115 bound
  end
  tabs 116 bound
    tab 117 "&General" form=9002
    tab 118 "Mor&e" form=9003
  end
end
row
  list 119 columns=9101 bound
  checklist 120 columns=9102
end
table 121 columns=9103 bound
progress 122
buttons
  button 123 "&Run"
  button 124 "&Details" hidden
  button 51 "OK" default
  button 52 "Cancel"
  button 53 "Help"
end
)";

// Its one bound control goes with the single check box binding in GeneralProc.
inline const char* kGeneralText = R"(form 9002 "General"
check 130 "&Header rows" bound
)";

inline const char* kMoreText = R"(form 9003 "More"
label "&Sheet:"
edit 131 bound
)";

/// What the dialog edits; the offsets bind it.
struct Record
{
    // The form is given the addresses of these fields, so the record has to stay in place for as
    // long as the dialog is open.
    Util::TString<char> notes;
    bool keepFonts;
    char padding;
    SHORT mode;
};

/// The dialog object behind the binders.
class Options
{
public:
    Util::TString<char> name;
    LONG mapping = 0;
    bool headerRows = false;
    Util::TString<char> sheet;
    // -1 means that no row has been chosen; otherwise a zero-based row of list 119.
    int listRow = -1;
    // Holds only the rows whose text was edited, keyed by zero-based row, so 100,000 rows need no
    // storage of their own.
    std::map<LONG, std::string> edited;
    LONG refusedNames = 0;
    bool ranToEnd = false;
    // The step at which the last run was cancelled, counted from 1, or -1 if it wasn't.
    LONG stoppedAt = -1;
    int appMessagesRun = 0;
    // Filled by Run after the dialog has closed, from the check list that lives only as long as
    // Run does.
    std::vector<bool> marks;
    Record record{};
    FormWinTag* window = nullptr;

    const Util::TString<char>& GetName() { return name; }
    // Stores the name and then tells every subscriber except the one that made the change, so a
    // control isn't called back about its own edit.
    LONG SetName(const Util::TString<char>& value, CBFunctor0 originator)
    {
        name = value;
        nameSite.AdviseAllExcept(originator);
        return 0;
    }
    /// A name with a digit is refused.
    LONG ValidateName(const Util::TString<char>& value)
    {
        // "Ac3" is refused at the 3: the comma expression counts the refusal and then answers
        // E_INVALIDARG. An empty name passes here, since the loop never starts; FormProc refuses
        // it when OK is pressed.
        for (const char* c = value.c_str(); *c != 0; ++c)
            if (*c >= '0' && *c <= '9')
                return ++refusedNames, E_INVALIDARG;
        return 0;
    }
    void AdviseName(CBFunctor0 sink) { nameSite.Advise(sink); }
    void UnadviseName(CBFunctor0 sink) { nameSite.Unadvise(sink); }
    /// A watcher of the name that re-enters the form system: the panel's title follows the name.
    void OnNameChanged()
    {
        // Needs the window that FormProc stores on the Made event. The name "Acme" gives picture
        // button 105 the title "Hello Acme".
        std::string title = std::string("Hello ") + name.c_str();
        FormWinSetObjTitle(window, 105, title.c_str());
    }

    const LONG& GetMapping() { return mapping; }
    // The comma makes the result 0 whatever was stored: setting mapping to 3 stores 3 and answers
    // 0, not 3. The setters below work the same way, and they ignore the originator because these
    // values have no subscribers to tell.
    LONG SetMapping(const LONG& value, CBFunctor0) { return mapping = value, 0; }
    const bool& GetHeaderRows() { return headerRows; }
    LONG SetHeaderRows(const bool& value, CBFunctor0) { return headerRows = value, 0; }
    const Util::TString<char>& GetSheet() { return sheet; }
    LONG SetSheet(const Util::TString<char>& value, CBFunctor0) { return sheet = value, 0; }
    const int& GetListRow() { return listRow; }
    LONG SetListRow(const int& value, CBFunctor0) { return listRow = value, 0; }

    // The table's row model: the current row's cells.
    LONG tableRow = 0;
    // One set of cells serves all the rows. TableProc fills it on MoveToRow and the row's binders
    // read and write it, so its contents belong to the current row only until the next move.
    Util::TString<char> rowLabel;
    Util::TString<char> rowData;
    LONG rowChoice = 0;
    const Util::TString<char>& GetRowLabel() { return rowLabel; }
    const Util::TString<char>& GetRowData() { return rowData; }
    LONG SetRowData(const Util::TString<char>& value, CBFunctor0) { return rowData = value, 0; }
    const LONG& GetRowChoice() { return rowChoice; }
    LONG SetRowChoice(const LONG& value, CBFunctor0) { return rowChoice = value, 0; }

    CSimpleAdvisorSite nameSite;
    // Kept as a member so that Run can unsubscribe with the same functor it subscribed.
    CBFunctor0 nameWatcher;
};

template <class T>
using Binder = FOBinder<T>;

/// Adds a mapping once the current click is done, as a dialog does after its editor has closed.
class AddMappingLater final : public AppMsg
{
public:
    AddMappingLater(Options& options, FormMgrTag* manager) : m_options(options), m_manager(manager) {}
    void Run() override
    {
        ++m_options.appMessagesRun;
        // Builds a new list from the standard entries instead of changing the one the control
        // holds. Gamma is added at the end, so the list is sorted again.
        PickListTag* list = MappingList();
        PickListAddItem(list, "Gamma", 3);
        PickListSortItems(list, 0, 0);
        FormMgrSetObjPickListHandle(m_manager, 115, list);
        // Replaces the value 998 that picking " < Add New >" had left. The new list is installed
        // first, so that the refresh finds an entry with the value 3.
        m_options.mapping = 3;
        FormMgrRefreshObj(m_manager, 115);
    }
    static PickListTag* MappingList()
    {
        // The entries are added out of order and the sort arranges them: the two with leading
        // spaces come first, then "Alpha" and "beta". The value 998 is the one FormProc watches
        // for.
        PickListTag* list = PickListNew();
        PickListAddItem(list, "beta", 2);
        PickListAddItem(list, "Alpha", 1);
        PickListAddItem(list, " < Add New >", 998);
        PickListAddItem(list, "  Add or Select a Mapping", 0);
        PickListSortItems(list, 0, 0);
        return list;
    }

private:
    Options& m_options;
    FormMgrTag* m_manager;
};

/// A check list of names with type-ahead, as the letters' recipient lists are.
class NameList final : public CTabList
{
public:
    std::vector<std::string> names{"Smith", "sanders", "Jones", "Adams", "Stone"};
    // One mark for each name. ToggleMark and DrawCell index it by row without a check, so its size
    // has to follow the list of names.
    std::vector<bool> marks = std::vector<bool>(5, false);

    LONG GetRowCount() override { return static_cast<LONG>(names.size()); }
    void ToggleMark(LONG row) override { marks[static_cast<std::size_t>(row)] = !marks[static_cast<std::size_t>(row)]; }
    char* GetCellText(LONG row, LONG column) override
    {
        // Column 1 holds the name and any other column is empty. The text goes back as a new heap
        // copy with its terminator, so it doesn't depend on this local string.
        std::string text = column == 1 ? names[static_cast<std::size_t>(row)] : std::string();
        auto* copy = new char[text.size() + 1];
        std::memcpy(copy, text.c_str(), text.size() + 1);
        return copy;
    }
    void DrawCell(TabListDrawRecord* record, LONG column, RECT* rect) override
    {
        // The mark column is drawn here and never by the base class; an unmarked row leaves it
        // blank. Other columns go to the base class.
        if (column == 0)
        {
            if (marks[static_cast<std::size_t>(record->row)])
                DrawCheckInRect(record->device, rect, 1);
            return;
        }
        CTabList::DrawCell(record, column, rect);
    }
};

// The procedures for the tabs and the table take no pointer to the Options, so they read this one.
// Run sets it.
inline Options* TheOptions = nullptr;
inline NameList* TheNames = nullptr;

inline LONGLONG SubTabProc(SubTabTag*, SHORT event, SHORT tabId, LONGLONG* out);
inline LONGLONG GeneralProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT, LONGLONG value1, LONGLONG);
inline LONGLONG MoreProc(FormMgrTag* manager, SHORT event, FormObjTag*, SHORT, LONGLONG value1, LONGLONG);
inline LONGLONG TableProc(TableTag* table, SHORT event, LONGLONG argument, void* model);

inline LONGLONG FormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1, LONGLONG value2)
{
    auto* options = static_cast<Options*>(FormWinGetRefCon(window));
    switch (event)
    {
    case FormEvent::Made:
        // OnNameChanged needs the window to set a title, and it can be called as soon as the user
        // changes the name.
        options->window = window;
        if (ColumnSetTag* columns = LoadColumnResource(Module(), 9101))
            FOListSetHCols(FormWinGetObjHandle(window, 119), columns);
        TheNames->SetFormObj(FormWinGetObjHandle(window, 120), Module(), 9102);
        FormWinGetObjHandle(window, 101)
            ->Request(FormObjRequest::SetFont, reinterpret_cast<LONGLONG>(GetThemeFontBold()), 0);
        return 0;
    case FormEvent::ListRowCount:
        // Has to equal the number of rows in kRows below, which is indexed by the requested row
        // without a check.
        return objectId == 119 ? 3 : 0;
    case FormEvent::ListRowCells: {
        static const char* const kRows[][2] = {{"OK", "Acme"}, {"ERROR", "Bolt"}, {"OK", "Crane"}};
        auto* bucket = reinterpret_cast<Bucket*>(value2);
        // value1 is the row and value2 carries the bucket. Cells are appended in column order,
        // status before name, so row 1 gives "ERROR" and then "Bolt".
        for (const char* cell : kRows[value1])
            Bucket_AppendObject(bucket, cell, kBucketText);
        return 0;
    }
    case FormEvent::Changed:
        // Both radios are handled, so that going back to 113 enables the check box again. The
        // decision is read from the bound record: mode 2 disables 112, any other value enables it.
        if (objectId == 114 || objectId == 113)
            (options->record.mode == 2 ? FormWinDisableObj : FormWinEnableObj)(window, 112);
        // The list isn't replaced here, because this is still the pick list's own change event;
        // the message object does it later.
        if (objectId == 115 && options->mapping == 998)
            new AddMappingLater(*options, FormWinGetFormMgr(window));
        return 0;
    case FormEvent::Clicked:
        if (objectId == 123)
        {
            FormObjTag* bar = FormWinGetObjHandle(window, 122);
            DoWorking(Module(), kProgressSteps, 1, 1, 9);
            // Cleared at the start of each run, so that a cancelled run doesn't make the next one
            // look stopped.
            options->stoppedAt = -1;
            for (LONG step = 1; step <= kProgressSteps; ++step)
            {
                // Steps count from 1, so the bar goes from 2 percent at step 1 to 100 at step 50.
                bar->Request(FormObjRequest::SetProgress, step * 100 / kProgressSteps, 0);
                // A false answer means the user cancelled. The step is recorded before leaving the
                // loop, and that record is what later separates a stopped run from a finished one.
                if (!Percent(1, false))
                {
                    options->stoppedAt = step;
                    break;
                }
            }
            // Reached both after the last step and after a cancel, and before the message, so the
            // progress window is finished with when the message box opens.
            EndWorking();
            options->ranToEnd = options->stoppedAt < 0;
            MessageContextContainer::InfoMsgO({}, options->ranToEnd ? "The run is done." : "The run was stopped.");
            return 0;
        }
        // Answering 1 keeps the form open after the warning. With a name filled in, the event
        // falls through to 0 and OK closes the form.
        if (objectId == 51 && options->name.IsEmpty())
        {
            FormMgrWarnMsg(FormWinGetFormMgr(window), 110, "Please enter a name.");
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

inline LONGLONG SubTabProc(SubTabTag*, SHORT event, SHORT tabId, LONGLONG* out)
{
    // For a selected tab the page's procedure is returned through out and the answer is 1. Tab 117
    // gets GeneralProc and any other id gets MoreProc.
    if (event != SubTabEvent::SelectTab)
        return 0;
    *out = reinterpret_cast<LONGLONG>(tabId == 117 ? &GeneralProc : &MoreProc);
    return 1;
}

inline LONGLONG GeneralProc(FormMgrTag*, SHORT event, FormObjTag*, SHORT, LONGLONG value1, LONGLONG)
{
    // The sub-form is given the binder's address, so the binder has to outlive this call. It is
    // rebuilt each time the page is made, because it refers to the Options of the current run.
    static Binder<bool>* binder = nullptr;
    if (event == FormEvent::SubFormMade)
    {
        delete binder;
        binder = new Binder<bool>(MakeFunctor<Binder<bool>::Setter>(*TheOptions, &Options::SetHeaderRows),
                                  MakeFunctor<Binder<bool>::Getter>(*TheOptions, &Options::GetHeaderRows), {}, {}, {});
        // Turns the result round: a successful binding answers 0 and a failed one answers 1.
        return SubFormSetOffsets(reinterpret_cast<SubFormTag*>(value1), Module(), 9002, 0, FormBinding::CheckBox,
                                 FormBinding::ByBinder, binder, FormBinding::End)
                   ? 0
                   : 1;
    }
    return 0;
}

inline LONGLONG MoreProc(FormMgrTag*, SHORT event, FormObjTag*, SHORT, LONGLONG value1, LONGLONG)
{
    static Binder<Util::TString<char>>* binder = nullptr;
    if (event == FormEvent::SubFormMade)
    {
        // Deleting is harmless the first time, when the pointer is still null.
        delete binder;
        using B = Binder<Util::TString<char>>;
        binder = new B(MakeFunctor<B::Setter>(*TheOptions, &Options::SetSheet),
                       MakeFunctor<B::Getter>(*TheOptions, &Options::GetSheet), {}, {}, {});
        SubFormSetOffsets(reinterpret_cast<SubFormTag*>(value1), Module(), 9003, 0, FormBinding::Edit,
                          FormBinding::ByBinder, binder, FormBinding::End);
    }
    return 0;
}

/// Three columns of a row: a label, an editable text and a pick-list cell.
struct TableRowModel
{
    // Has no setter, which leaves this column read-only; the data and choice columns have both a
    // setter and a getter.
    Binder<Util::TString<char>> label;
    Binder<Util::TString<char>> data;
    Binder<LONG> choice;
    // Owned by the model: created on the Create event and deleted on Destroy.
    PickListTag* choices;
};

inline LONGLONG TableProc(TableTag* table, SHORT event, LONGLONG argument, void* model)
{
    Options& options = *TheOptions;
    // The model is the pointer that Create returned. It is used only for Destroy and BindColumns;
    // the other events work on the Options alone.
    auto* row = static_cast<TableRowModel*>(model);
    using T = Binder<Util::TString<char>>;
    using L = Binder<LONG>;
    switch (event)
    {
    case TableEvent::Create: {
        PickListTag* choices = PickListNew();
        PickListAddItem(choices, "", 0);
        PickListAddItem(choices, "Column A", 1);
        PickListAddItem(choices, "Column B", 2);
        return reinterpret_cast<LONGLONG>(
            new TableRowModel{T({}, MakeFunctor<T::Getter>(options, &Options::GetRowLabel), {}, {}, {}),
                              T(MakeFunctor<T::Setter>(options, &Options::SetRowData),
                                MakeFunctor<T::Getter>(options, &Options::GetRowData), {}, {}, {}),
                              L(MakeFunctor<L::Setter>(options, &Options::SetRowChoice),
                                MakeFunctor<L::Getter>(options, &Options::GetRowChoice), {}, {}, {}),
                              choices});
    }
    case TableEvent::Destroy:
        // The list has to go before the row, since the row holds the only pointer to it.
        PickListDelete(row->choices);
        delete row;
        return 1;
    case TableEvent::RowCount:
        return kTableRows;
    case TableEvent::MoveToRow: {
        // The argument is a zero-based row. Row 69999 gets the label "Row 70000", its edited text
        // or an empty one, and the choice 69999 % 3 = 0, which is the blank entry.
        options.tableRow = static_cast<LONG>(argument);
        options.rowLabel = ("Row " + std::to_string(argument + 1)).c_str();
        auto found = options.edited.find(options.tableRow);
        options.rowData = found != options.edited.end() ? found->second.c_str() : "";
        options.rowChoice = options.tableRow % 3;
        return 0;
    }
    case TableEvent::BindColumns:
        // The cells are listed in the column order of resource 9103, the pick list takes its
        // choices as an extra argument, and the 0 ends the list.
        return TableSetOffsets(table, TableCell::Text, &row->label, TableCell::EditText, &row->data,
                               TableCell::PickList, &row->choice, row->choices, 0);
    case TableEvent::CellEdited:
        // The new text has already reached rowData through SetRowData; here it is kept under its
        // row, so that the next MoveToRow to that row finds it.
        options.edited[static_cast<LONG>(argument)] = options.rowData.c_str();
        return 0;
    default:
        return 0;
    }
}

inline void RegisterResources()
{
    using namespace Forms;
    RegisterResourceText(Module(), ResourceType::Form, kForm, kFormText);
    RegisterResourceText(Module(), ResourceType::Form, 9002, kGeneralText);
    RegisterResourceText(Module(), ResourceType::Form, 9003, kMoreText);
    RegisterResourceText(Module(), 344, 9101,
                         "columns 9101\ncolumn 150 \"Status\" width=10\ncolumn 152 \"Name\" width=30");
    // The check column comes first, so it is column 0, the one NameList draws itself, and the
    // names are column 1.
    RegisterResourceText(Module(), 344, 9102,
                         "columns 9102\ncolumn \"\" check width=3\ncolumn \"Customer Name\" width=30");
    RegisterResourceText(
        Module(), 309, 9103,
        "columns 9103\ncolumn \"Field\" kind=89\ncolumn \"Data\" kind=86 max=80\ncolumn \"Choice\" kind=32");
}

/// Runs the dialog; answers the pressed button.
inline SHORT Run(Options& options)
{
    // Comes before FormWinCreate, which is given only the module handle and the form's id to find
    // the text by.
    RegisterResources();
    NameList names;
    TheOptions = &options;
    TheNames = &names;
    using T = Binder<Util::TString<char>>;
    using L = Binder<LONG>;
    using S = Binder<SHORT>;
    // The one binder here with a validator and with subscription functions; the others pass empty
    // functors for them.
    T nameBinder(MakeFunctor<T::Setter>(options, &Options::SetName), MakeFunctor<T::Getter>(options, &Options::GetName),
                 MakeFunctor<T::Validator>(options, &Options::ValidateName),
                 MakeFunctor<T::Adviser>(options, &Options::AdviseName),
                 MakeFunctor<T::Adviser>(options, &Options::UnadviseName));
    options.nameWatcher = CBFunctor0(options, &Options::OnNameChanged);
    // Subscribed before the form opens, so the first change of the name already reaches the title,
    // and unsubscribed after it has closed.
    options.nameSite.Advise(options.nameWatcher);
    L mappingBinder(MakeFunctor<L::Setter>(options, &Options::SetMapping),
                    MakeFunctor<L::Getter>(options, &Options::GetMapping), {}, {}, {});
    FOBinder<int> rowBinder(MakeFunctor<FOBinder<int>::Setter>(options, &Options::SetListRow),
                            MakeFunctor<FOBinder<int>::Getter>(options, &Options::GetListRow), {}, {}, {});
    (void)sizeof(S);
    // The id of Cancel, so a dialog that ends without a button's id being written counts as
    // cancelled.
    SHORT result = 52;
    Record& record = options.record;
    // Returns after the form has closed, so the binders and the name list can live on this stack.
    // The compiler doesn't check the variable arguments: each group must have the kinds and number
    // of values its control expects, in the order of the bound controls in kFormText. Check list
    // 120 isn't bound and has no group.
    FormWinCreate(Module(), kForm, FormProc, &options, 0, nullptr, 0, 0, &options, 1, &result,
                  // panel 103: a fill colour
                  FormBinding::FillColour, 0x00F5F5F5, FormBinding::End,
                  // edit 110: the name through its binder
                  FormBinding::Edit, FormBinding::ByBinder, &nameBinder, FormBinding::End,
                  // edit 111, check 112, radios 113 and 114: the record by address
                  FormBinding::TextAt, FormBinding::ByAddress, &record.notes, FormBinding::CheckBox,
                  FormBinding::ByAddress, &record.keepFonts, 1, FormBinding::Radio, FormBinding::ByAddress,
                  &record.mode, 2, FormBinding::Radio, FormBinding::ByAddress, &record.mode, 2,
                  // pick list 115
                  FormBinding::PickList, FormBinding::ByBinder, &mappingBinder, 0, AddMappingLater::MappingList(),
                  FormBinding::End,
                  // tabs 116
                  FormBinding::SubTab, &SubTabProc, FormBinding::End,
                  // list 119
                  FormBinding::List, FormBinding::ByBinder, &rowBinder, 0, FormBinding::End,
                  // table 121
                  FormBinding::Table, FormBinding::ByCallback, &TableProc, FormBinding::End);
    options.nameSite.Unadvise(options.nameWatcher);
    // Copied while the local list still exists; the global pointer to it is cleared right after.
    options.marks = names.marks;
    TheNames = nullptr;
    return result;
}

} // namespace Sample
