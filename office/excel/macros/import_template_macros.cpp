/*
 * Implements the macros of import templates as native handlers and registers them for workbooks
 * whose custom property gives a valid template type. The importing program first hands over a
 * callback object, which is kept in the workbook's macro state with a suggested file name. It can
 * then fill cells, attach notes and write error texts, while MarkForImport reports the workbook
 * back through the callback. The column for error texts is worked out from the template's defined
 * names at each call.
 */
#include "office/excel/macros/import_template_macros.h"

#include "include/platform/com/dispatch_call.h"
#include "include/platform/com/variant_value.h"
#include "office/excel/application.h"
#include "office/excel/macro_registry.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/cell_reference.h"
#include "office/workbook/defined_names.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <span>
#include <string_view>

namespace ExcelServer::ImportTemplateMacros
{

namespace
{

using Arguments = std::span<const VARIANT* const>;

constexpr const char* kTemplateTypeProperty = "LedgerhawkTemplateType";
// Types run from 1 to 3 and, less kFirstType, index kFieldPrefixes; a new type needs a prefix
// there as well.
constexpr int32_t kFirstType = 1;
constexpr int32_t kLastType = 3;
/// The columns that a template's fields and its error text may use: A to IV.
constexpr int32_t kLastTemplateColumn = 256;
constexpr const char* kCommentAuthor = "Ledgerhawk";

/// The prefix of the field names of each template type.
constexpr std::string_view kFieldPrefixes[] = {"LHCF", "LHVF", "LHIF"};

/// What a template workbook keeps between its macros' calls.
struct TemplateContext
{
    // Null until SetLedgerhawkContext has run; MarkForImport refuses to work without it.
    IDispatchPtr callback;
    std::string saveAsName;
};

TemplateContext& ContextOf(Workbook& workbook)
{
    std::any& state = workbook.MacroState();
    // The pointer form of any_cast gives null for an empty state or one of another type, where the
    // reference form would throw. In both cases a new context takes its place.
    if (!std::any_cast<TemplateContext>(&state))
        state = TemplateContext{};
    return *std::any_cast<TemplateContext>(&state);
}

template <class T>
T Argument(Arguments arguments, size_t index)
{
    // The index is tested first, so an argument left out at the end is never dereferenced.
    if (index >= arguments.size() || IsMissing(*arguments[index]))
        Refuse("Argument not optional.");
    return Com::ValueAs<T>(*arguments[index]);
}

/// A text argument; a missing or empty variant gives the empty text.
std::string TextArgument(Arguments arguments, size_t index)
{
    if (index >= arguments.size() || IsMissing(*arguments[index]) || arguments[index]->vt == VT_EMPTY ||
        arguments[index]->vt == VT_NULL)
        return {};
    return Com::ValueAs<std::string>(*arguments[index]);
}

int32_t WindowHandle(Workbook& workbook)
{
    return workbook.App().Hwnd();
}

/// Calls a member of the callback object by its name, through its dispatch interface.
template <class... Args>
void CallBack(const IDispatchPtr& callback, const char16_t* name, const Args&... args)
{
    // The id is looked up at each call, so the callback needs no fixed ids, only the member names.
    // A failed lookup is raised as a COM error before anything is called.
    DISPID id = DISPID_UNKNOWN;
    auto* text = const_cast<LPOLESTR>(reinterpret_cast<LPCOLESTR>(name));
    if (const HRESULT found = callback->GetIDsOfNames(IID_NULL, &text, 1, 0, &id); FAILED(found))
        _com_issue_error(found);
    Dispatch::Call(callback.GetInterfacePtr(), id, args...);
}

Office::Worksheet& SheetAt(Workbook& workbook, int32_t index)
{
    Office::Workbook& model = workbook.Model();
    // Callers count sheets from 1, the model from 0: of three sheets, index 3 becomes 2. Testing
    // for less than 1 first keeps a negative index from turning into a huge size_t.
    if (index < 1 || static_cast<size_t>(index) > model.SheetCount())
        Refuse("Subscript out of range");
    return model.Sheet(static_cast<size_t>(index) - 1);
}

Office::CellAddress CellAt(int32_t row, int32_t column)
{
    // Row and column stay counted from 1. Column 256 (IV) passes, 257 is refused.
    if (row < 1 || row > Office::kMaxRows || column < 1 || column > kLastTemplateColumn)
        Refuse("Application-defined or object-defined error");
    return {row, column};
}

/// Stores the text as it stands: a value that looks like a formula or a number stays text.
void PutText(Workbook& workbook, Office::Worksheet& sheet, Office::CellAddress cell, const std::string& text)
{
    // Empty text makes the cell blank instead of storing an empty string in it.
    if (text.empty())
        sheet.SetValue(cell, std::monostate{});
    else
        sheet.SetValue(cell, Office::CellValue(text));
    workbook.Changed();
}

/// The column of a name's reference such as "Data!$C$1" or "Data!$C:$C"; 0 when it names none.
int32_t ColumnOfReference(std::string_view formula)
{
    // The last "!" is the one that ends the sheet name, even if a quoted sheet name contains
    // another.
    const size_t bang = formula.rfind('!');
    std::string_view reference = bang == std::string_view::npos ? formula : formula.substr(bang + 1);
    std::string letters;
    for (const char c : reference)
    {
        if (c == '$')
            continue;
        // Stops at the row number or the colon, so "$C$1" and "$C:$C" both leave "C".
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Reads the letters as a number in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28, "IV" gives
    // 9 * 26 + 22 = 256. Without letters the result stays 0.
    int32_t column = 0;
    for (const char c : letters)
        column = column * 26 + (c - 'A' + 1);
    return letters.size() > 3 ? 0 : column;
}

_variant_t SetLedgerhawkContext(Workbook& workbook, Arguments arguments)
{
    // Checked before it is stored, so a call with a null object leaves an earlier callback in
    // place.
    IDispatchPtr callback = Argument<IDispatchPtr>(arguments, 0);
    if (!callback)
        Refuse("Object required");
    ContextOf(workbook).callback = std::move(callback);
    return _variant_t(static_cast<int32_t>(WindowHandle(workbook)));
}

_variant_t ResetLedgerhawkContext(Workbook& workbook, Arguments)
{
    // The user starts work now: the callback stays, since "MarkForImport" goes through it later; the workbook only
    // tells the importing program that it is ready.
    if (const IDispatchPtr& callback = ContextOf(workbook).callback)
        CallBack(callback, u"MarkTemplateReady");
    return {};
}

_variant_t GetExcelAppHWND(Workbook& workbook, Arguments)
{
    return _variant_t(static_cast<int32_t>(WindowHandle(workbook)));
}

_variant_t SetSaveAsFileName(Workbook& workbook, Arguments arguments)
{
    // A missing argument clears the name. SaveAsNameOf reads it back.
    ContextOf(workbook).saveAsName = TextArgument(arguments, 0);
    return {};
}

_variant_t SetValue(Workbook& workbook, Arguments arguments)
{
    Office::Worksheet& sheet = SheetAt(workbook, Argument<int32_t>(arguments, 0));
    // The macro takes the column before the row, CellAt the row before the column: arguments 1, 3,
    // 5 mean cell C5 of the first sheet. Sheet and cell are both checked before anything is
    // written.
    const Office::CellAddress cell = CellAt(Argument<int32_t>(arguments, 2), Argument<int32_t>(arguments, 1));
    PutText(workbook, sheet, cell, TextArgument(arguments, 3));
    // Argument 4, the code, tells a record with field errors from one that was only skipped; the note shows which.
    const std::string message = TextArgument(arguments, 5);
    // A note replaces the one that the cell had; without a message an existing note stays.
    if (!message.empty())
    {
        Office::SheetComment note;
        note.author = kCommentAuthor;
        note.text = message;
        sheet.Comments()[cell] = std::move(note);
        sheet.MarkCommentsChanged();
    }
    return {};
}

_variant_t SetConsolidatedErrorText(Workbook& workbook, Arguments arguments)
{
    const std::string text = TextArgument(arguments, 0);
    const int32_t row = Argument<int32_t>(arguments, 1);
    Office::Worksheet* sheet = workbook.Model().FindSheet("Data");
    if (sheet == nullptr)
        Refuse("Subscript out of range");
    PutText(workbook, *sheet, CellAt(row, ErrorColumnOf(workbook)), text);
    return {};
}

_variant_t MarkForImport(Workbook& workbook, Arguments arguments)
{
    // The checks run from the callback to the file, so nothing is sent until both are known. The
    // file is the one given or else the workbook's own; a workbook never saved has neither.
    TemplateContext& context = ContextOf(workbook);
    if (!context.callback)
        Refuse("This workbook was not opened by Ledgerhawk.");
    std::string file = TextArgument(arguments, 0);
    if (file.empty())
        file = workbook.File().string();
    if (file.empty())
        Refuse("Save the workbook before you add its data.");
    CallBack(context.callback, u"MarkForImport", file, TemplateTypeOf(workbook).value_or(0));
    return {};
}

MacroHandler TemplateMacro(std::string name,
                           _variant_t (*run)(Workbook& workbook, std::span<const VARIANT* const> arguments))
{
    // The type is looked up whenever a macro is searched for, not at registration, so the macros
    // follow the workbook's current property.
    return {std::move(name), [](Workbook& workbook) { return TemplateTypeOf(workbook).has_value(); }, run};
}

} // namespace

void Register()
{
    // The static's initialiser runs once per process, so calling Register again adds no second set
    // of handlers.
    static const bool registered = [] {
        RegisterMacro(TemplateMacro("SetLedgerhawkContext", SetLedgerhawkContext));
        RegisterMacro(TemplateMacro("ResetLedgerhawkContext", ResetLedgerhawkContext));
        RegisterMacro(TemplateMacro("GetExcelAppHWND", GetExcelAppHWND));
        RegisterMacro(TemplateMacro("SetSaveAsFileName", SetSaveAsFileName));
        RegisterMacro(TemplateMacro("LHNBE_SetValue", SetValue));
        RegisterMacro(TemplateMacro("LHNBE_SetConsolidatedErrorText", SetConsolidatedErrorText));
        RegisterMacro(TemplateMacro("MarkForImport", MarkForImport));
        return true;
    }();
    (void)registered;
}

std::optional<int32_t> TemplateTypeOf(Workbook& workbook)
{
    if (!workbook.IsOpen())
        return std::nullopt;
    const Office::CustomProperty* property = workbook.Model().Custom().Find(kTemplateTypeProperty);
    if (property == nullptr)
        return std::nullopt;
    // The property may be stored as a whole number, a floating-point number or text: 2, 2.0 and
    // "2" all give type 2, while 2.5 and "12" give none.
    std::optional<int32_t> type;
    if (const auto* whole = std::get_if<int32_t>(&property->value))
        type = *whole;
    else if (const auto* number = std::get_if<double>(&property->value); number && std::trunc(*number) == *number)
        type = static_cast<int32_t>(*number);
    else if (const auto* text = std::get_if<std::string>(&property->value); text && text->size() == 1)
        type = (*text)[0] - '0';
    // Also turns away a single character that is no digit: "x" gives 72 above, far outside 1 to 3.
    if (!type || *type < kFirstType || *type > kLastType)
        return std::nullopt;
    return type;
}

std::string SaveAsNameOf(Workbook& workbook)
{
    // Only looks, unlike ContextOf: a workbook whose macros never ran gets no context from this
    // and gives an empty name.
    const auto* context = std::any_cast<TemplateContext>(&workbook.MacroState());
    return context != nullptr ? context->saveAsName : std::string();
}

int32_t ErrorColumnOf(Workbook& workbook)
{
    const std::optional<int32_t> type = TemplateTypeOf(workbook);
    if (!type)
        Refuse("This workbook is no import template.");
    // The type is known to be 1 to 3 here, so the index stays within the three prefixes.
    const std::string_view prefix = kFieldPrefixes[*type - kFirstType];
    int32_t last = 0;
    // Finds the rightmost column that a field name refers to; the error texts go just right of it.
    // For type 2, names starting with "LHVF" in columns C and F give 6, so the result is 7, column
    // G. The prefix is compared ignoring case, and a name that is only the prefix doesn't count.
    workbook.Model().Names().ForEach([&](const Office::DefinedName& name) {
        if (name.name.size() > prefix.size() &&
            Office::FoldCase(name.name.substr(0, prefix.size())) == Office::FoldCase(prefix))
            last = std::max(last, ColumnOfReference(name.formula));
    });
    if (last + 1 >= kLastTemplateColumn)
        Refuse("The template has no column left for its error texts.");
    return last + 1;
}

} // namespace ExcelServer::ImportTemplateMacros
