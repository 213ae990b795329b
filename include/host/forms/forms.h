#pragma once

// The host's form system: modal windows and sub-forms built from the module's form resources, their objects, and
// the form procedures through which a module's dialog code hears of events. Objects are named by their ids in the
// resource. Everything runs on the user-interface thread; a modal window runs the host's loop until it closes.

#include "include/platform/windows/types.h"

struct FormWinTag;
struct FormMgrTag;
struct SubFormTag;
struct SubTabTag;
struct TableTag;
struct PickListTag;
struct ColumnSetTag;
struct FontTag;
using HFONT = FontTag*;

/// A form object. The module talks to one through its first virtual operation: a request code, a value and 0.
struct FormObjTag
{
    virtual LONGLONG Request(SHORT code, LONGLONG value, LONGLONG reserved) = 0;

protected:
    ~FormObjTag() = default;
};

/// Request codes of FormObjTag::Request.
namespace FormObjRequest
{
inline constexpr SHORT SetFont = 12;     ///< value: an HFONT
inline constexpr SHORT GetFlags = 13;    ///< answers the object's flags
inline constexpr SHORT SetFlags = 14;    ///< value: the new flags
inline constexpr SHORT SetText = 16;     ///< value: a const Util::TString<char>*
inline constexpr SHORT GetProgress = 17; ///< answers the progress position, 0 to 100
inline constexpr SHORT SetProgress = 18; ///< value: the position, 0 to 100
} // namespace FormObjRequest

/// Object flag of FormObjRequest::GetFlags: an edit that takes several lines.
inline constexpr LONGLONG kFormObjMultiLine = 0x10000;

/// The procedure of a window: window, event, object, object id, two event values; answers a 64-bit value.
using FormProc = LONGLONG (*)(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                              LONGLONG value2);
/// The procedure of a sub-form, with the sub-form's manager in place of the window.
using SubFormProc = LONGLONG (*)(FormMgrTag* manager, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                                 LONGLONG value2);
/// The callback of a sub-tab control: the control, the event, the tab id and an out value.
using SubTabProc = LONGLONG (*)(SubTabTag* subTab, SHORT event, SHORT tabId, LONGLONG* out);
/// The callback of a table: the table, the event, the event's argument and the table's row model.
using TableProc = LONGLONG (*)(TableTag* table, SHORT event, LONGLONG argument, void* rowModel);

/// Events that a form procedure receives. Others are answered 0 unless the dialog knows better.
namespace FormEvent
{
inline constexpr SHORT Made = 0;      ///< the window was made; nonzero refuses it
inline constexpr SHORT Changing = 11; ///< a value is about to be stored; value1 report flag, value2 the text
inline constexpr SHORT Clicked = 13;  ///< FormClickReturnType in the low 16 bits, an out value in the next 16
inline constexpr SHORT Activated = 14;
inline constexpr SHORT Changed = 15;      ///< an object's value changed
inline constexpr SHORT ListRowCells = 17; ///< value1 the row, value2 the Bucket* for its cells
inline constexpr SHORT ListRowCount = 18; ///< answers the rows of the list
inline constexpr SHORT Idle = 29;
inline constexpr SHORT Refresh = 33; ///< once after the window is made
inline constexpr SHORT Value = 37;
inline constexpr SHORT Other = 43;
inline constexpr SHORT Dropping = 47;    ///< a pick list is about to open
inline constexpr SHORT Shown = 50;       ///< a sub-form is first shown
inline constexpr SHORT Showing = 54;     ///< the window is about to show
inline constexpr SHORT MayClose = 58;    ///< value1 >> 16 the closing button; answer 2 keeps the window
inline constexpr SHORT RowChosen = 59;   ///< a list row was double-clicked; value1 the row
inline constexpr SHORT TabStop = 60;     ///< value1 a LONG* for the list's tab stop in pixels
inline constexpr SHORT Closes = 64;      ///< nonzero: the procedure closes the window itself, or keeps it
inline constexpr SHORT LeavingFor = 67;  ///< the focus leaves the current object for this one
inline constexpr SHORT HelpTopic = 69;   ///< value1 a Util::TString<char>* to fill
inline constexpr SHORT SubFormMade = 79; ///< value1 the SubFormTag*
inline constexpr SHORT SetFailed = 131;  ///< value1 the failure code of a set or validate callback
inline constexpr SHORT CellFormat = 150; ///< value1 a CellFormatRequest*
} // namespace FormEvent

/// Table events, to a TableProc.
namespace TableEvent
{
inline constexpr SHORT RowCount = 10;
inline constexpr SHORT MoveToRow = 13;
inline constexpr SHORT CellEdited = 33; ///< argument: the row
inline constexpr SHORT BindColumns = 46;
inline constexpr SHORT Create = 98; ///< answers the row model
inline constexpr SHORT Query = 99;
inline constexpr SHORT Destroy = 100; ///< argument: the row model
} // namespace TableEvent

/// Sub-tab events, to a SubTabProc.
namespace SubTabEvent
{
inline constexpr SHORT SelectTab = 0; ///< *out := the SubFormProc of the tab's form
inline constexpr SHORT Query = 2;
inline constexpr SHORT Notify = 5;
} // namespace SubTabEvent

/// What a form answers for a click, in the low 16 bits of its answer. Any other nonzero answer refuses the click.
enum FormClickReturnType : SHORT
{
    kFormClickGoOn = 0,
    kFormClickEndAfterClose = -2,  ///< the form ends as if its close button was pressed
    kFormClickCloseAsPressed = -3, ///< the form closes with the clicked object as the pressed button
};

/// Buttons that every dialog knows.
namespace FormButton
{
inline constexpr SHORT Ok = 51;
inline constexpr SHORT Cancel = 52;
inline constexpr SHORT Help = 53;
} // namespace FormButton

/// Codes of the object settings that follow the fixed arguments of FormWinCreate and SubFormSetOffsets: one group
/// per object that the resource marks as bound, in resource order. A group is an optional binding, then options
/// (code, value), then 0. A binding to a record offset or an address carries no closing 0:
///   kind, 0, offset[, size]    the field at the offset in the reference value (texts: a Util::TString<char>)
///   kind, 1, address[, size]   the field at an address
///   kind, 2, binder            an FOBinderVoidStar*; a pick list adds 0 and the PickListTag*, a list its flags
///   9, 56, TableProc           a table and its callback
///   80, SubTabProc             a sub-tab control and its callback
/// The size is given for check boxes, radios and pick lists (1, 2 or 4 bytes); text fields have none.
namespace FormBinding
{
inline constexpr LONG End = 0;
inline constexpr LONG CheckBox = 6;
inline constexpr LONG PickListAt = 8;
inline constexpr LONG Table = 9;
inline constexpr LONG List = 20;
inline constexpr LONG Radio = 24;
inline constexpr LONG PickList = 32;
inline constexpr LONG SubTab = 80;
inline constexpr LONG Edit = 86;
inline constexpr LONG TextAt = 97;
inline constexpr LONG ByOffset = 0;
inline constexpr LONG ByAddress = 1;
inline constexpr LONG ByBinder = 2;
inline constexpr LONG ByCallback = 56;
/// Options, each with one value.
inline constexpr LONG FrameColour = 1;
inline constexpr LONG FillColour = 12;
inline constexpr LONG Border = 161;
} // namespace FormBinding

// Windows.

/// The procedure of a form that needs none of its own: it answers 0 to every event.
LONGLONG FormDefaultProc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                         LONGLONG value2);

/// Shows form `formId` of `module` as a modal window and returns when it has closed: TRUE, or FALSE when it could not
/// be made or its procedure refused it. *result starts as the caller presets it and ends as the id of the button that
/// ended the window.
BOOL FormWinCreate(HINSTANCE module, SHORT formId, FormProc proc, void* owner, LONG reserved1, HWND parent,
                   LONG reserved2, LONG reserved3, void* refCon, SHORT modal, SHORT* result, ...);
void* FormWinGetRefCon(FormWinTag* window);
void* FormProcGetDataHandle(FormWinTag* window);
/// Closes the window once the current event has been answered.
void FormWinClose(FormWinTag* window, SHORT saveAction, SHORT closeAction);
HWND FormWinGetWindow(FormWinTag* window);
FormMgrTag* FormWinGetFormMgr(FormWinTag* window);
FormObjTag* FormWinGetObjHandle(FormWinTag* window, SHORT objectId);
void FormWinShowObj(FormWinTag* window, SHORT objectId);
void FormWinHideObj(FormWinTag* window, SHORT objectId);
void FormWinEnableObj(FormWinTag* window, SHORT objectId);
void FormWinDisableObj(FormWinTag* window, SHORT objectId);
void FormWinRefreshObj(FormWinTag* window, SHORT objectId);
void FormWinSelectObj(FormWinTag* window, SHORT objectId, SHORT focusKind);
void FormWinSetObjTitle(FormWinTag* window, SHORT objectId, const char* title);
void FormWinSetTitle(FormWinTag* window, const char* title);
void FormWinCenterWindow(FormWinTag* window);
/// The window's rectangle in form units.
void FormWinGetSize(FormWinTag* window, RECT* rect);
FormWinTag* FormWinGetHandleFromTable(TableTag* table);

// Form managers: the objects of one form or sub-form.

FormWinTag* FormMgrGetWindow(FormMgrTag* manager);
void* FormMgrGetDataHandle(FormMgrTag* manager);
FormObjTag* FormMgrGetObjHandle(FormMgrTag* manager, SHORT objectId);
void FormMgrShowObj(FormMgrTag* manager, SHORT objectId);
void FormMgrHideObj(FormMgrTag* manager, SHORT objectId);
void FormMgrEnableObj(FormMgrTag* manager, SHORT objectId);
void FormMgrDisableObj(FormMgrTag* manager, SHORT objectId);
void FormMgrRefreshObj(FormMgrTag* manager, SHORT objectId);
void FormMgrSelectObj(FormMgrTag* manager, SHORT objectId, SHORT focusKind, SHORT selectKind);
void FormMgrSetObjTitle(FormMgrTag* manager, SHORT objectId, const char* title);
/// Puts the object back to the value its binding holds, dropping what was typed.
void FormMgrUndoObj(FormMgrTag* manager, SHORT objectId);
/// Gives a pick-list object another list; the form system owns it from then on.
void FormMgrSetObjPickListHandle(FormMgrTag* manager, SHORT objectId, PickListTag* list);
/// The object that has the focus, or 0.
SHORT FormMgrGetCurObj(FormMgrTag* manager);
/// Queues a click that is answered with `answer` and `out` as if the form had answered it, once the current event
/// has returned.
void FormMgrPostBtnClick(FormMgrTag* manager, SHORT answer, SHORT out, SHORT objectId);
/// Refreshes every object from its binding.
void FormMgrRefresh(FormMgrTag* manager, SHORT all);
void FormMgrInval(FormMgrTag* manager);
void FormMgrUpdate(FormMgrTag* manager);
/// Binds the objects of a sub-form, with object settings as for FormWinCreate. FALSE when a setting is wrong.
BOOL SubFormSetOffsets(SubFormTag* subForm, HINSTANCE module, SHORT formId, LONG reserved, ...);
/// The data handle of a sub-tab control: the reference value of its window.
void* FOSubGetDataHandle(SubTabTag* subTab);
/// The sub-tab control that holds a sub-form's manager, and its active tab.
SubTabTag* FormMgrGetParentSubTab(FormMgrTag* manager);
SHORT SubTabGetActiveTab(SubTabTag* subTab);

// Objects.

void FormObjShow(FormObjTag* object);
void FormObjHide(FormObjTag* object);
void FormObjEnable(FormObjTag* object);
void FormObjDisable(FormObjTag* object);
void FormObjRefresh(FormObjTag* object);
/// Rectangles are in form units; objects are laid out by the form system, and a rectangle set here is kept for
/// callers that read it back.
void FormObjPosition(FormObjTag* object, const RECT* rect);
void FormObjGetRect(FormObjTag* object, RECT* rect);
void FOEditChangeMaxLen(FormObjTag* object, SHORT maxLength);
/// Pixels of a horizontal distance in form units.
LONG FormPosition2PixelH(SHORT units, SHORT mode);

/// Colours and fonts of the host's theme.
COLORREF GetThemeColor(LONG theme, LONG style);
HFONT GetThemeFontBold();
