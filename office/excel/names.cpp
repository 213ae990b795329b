/*
 * Serves a sheet's defined names to automation clients: a collection, and one object for each name
 * handed out. These objects hold no definitions, only the workbook, a sheet id and, for a single
 * name, its text; the rest is looked up in the workbook's model on each call, so a deleted name is
 * noticed at its next use. Formulas are stored without the leading "=", which is cut on the way in
 * and put back on the way out. Beside the model the workbook keeps an index of each sheet's names,
 * which positions refer to and which a deletion has to keep in step.
 */
#include "office/excel/names.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/number_format.h"

#include <algorithm>
#include <cctype>

namespace ExcelServer
{

namespace
{

constexpr size_t kLongestName = 255;

/// Whether the text could be a defined name: letters, digits, "_", "." and "\", not starting with a digit, and not
/// a reference in either notation.
bool IsValidName(std::string_view name)
{
    if (name.empty() || name.size() > kLongestName)
        return false;
    const auto first = static_cast<unsigned char>(name.front());
    if (std::isdigit(first) || name.front() == '.')
        return false;
    for (const char c : name)
    {
        // isalnum is undefined for negative values, hence the cast. Bytes from 0x80 up are
        // accepted so that letters outside ASCII can stand in a name.
        const auto character = static_cast<unsigned char>(c);
        if (!(std::isalnum(character) || c == '_' || c == '.' || c == '\\' || character >= 0x80))
            return false;
    }
    std::string plain(name);
    if (Office::ParseCellAddress(plain))
        return false;
    try
    {
        // "R5C4" or "R5" would read as references.
        Office::Formula::ParseOptions options;
        options.notation = Office::Formula::Notation::R1C1;
        const Office::Formula::Formula parsed = Office::Formula::Formula::Parse("=" + plain, options);
        // The name is refused when the whole text is a single reference token; several tokens, or
        // one of another kind, let it pass.
        return parsed.Tokens().size() != 1 || parsed.Tokens().front().kind != Office::Formula::TokenKind::Reference;
    }
    catch (const Office::Formula::FormulaError&)
    {
        // Text that does not even parse cannot be mistaken for a reference, so the failure counts
        // in the name's favour.
        return true;
    }
}

// A text constant as a formula writes it, with inner quotes doubled: a"b becomes "a""b".
std::string QuotedText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

/// A name's formula from the text given for it, in the notation given, with references qualified by the sheet.
std::string ParsedReference(std::string_view text, Office::Formula::Notation notation, std::string_view sheet)
{
    Office::Formula::ParseOptions options;
    options.notation = notation;
    options.topLevelUnion = true;
    options.qualifyWith = sheet;
    try
    {
        // The parsed formula is printed again, instead of keeping the given text, so that the
        // result carries the sheet qualifier. The first character dropped is the "=", which
        // Name::RefersTo adds again.
        std::string printed = Office::Formula::Formula::Parse(text, options).Text();
        return printed.substr(1);
    }
    catch (const Office::Formula::FormulaError& error)
    {
        // A formula that is too long gets an error code of its own, apart from the message for a
        // malformed one.
        if (error.GetKind() == Office::Formula::FormulaError::Kind::TooLong)
            throw _com_error(E_OUTOFMEMORY);
        Refuse("The formula of the name contains an error");
    }
}

// Turns the value given for a name into formula text without its "=". The number 5 becomes 5, the
// text abc becomes the constant "abc" in quotes, and only text that starts with "=" is parsed as a
// formula.
std::string FormulaOfValue(const VARIANT& given, const std::string& sheet)
{
    // A caller may pass a variable as a reference to another VARIANT; it is unwrapped here so that
    // the switch sees the type of the value itself.
    const VARIANT& value = given.vt == (VT_BYREF | VT_VARIANT) ? *given.pvarVal : given;
    switch (value.vt & VT_TYPEMASK)
    {
    case VT_BSTR: {
        const std::string text = Com::ValueAs<std::string>(value);
        if (!text.empty() && text.front() == '=')
            return ParsedReference(text, Office::Formula::Notation::A1, sheet);
        return QuotedText(text);
    }
    case VT_BOOL:
        return Com::ValueAs<bool>(value) ? "TRUE" : "FALSE";
    case VT_DISPATCH: {
        const _com_ptr_t<Excel::Range> range{_variant_t(value)};
        if (!range)
            Refuse("The name must refer to a range or a value");
        auto* cells = static_cast<Range*>(range.GetInterfacePtr());
        std::string text;
        // Each area gets its own qualifier, and commas join them: B3:B5 and D3 on Sheet1 give
        // Sheet1!$B$3:$B$5,Sheet1!$D$3.
        for (const Office::CellRange& area : cells->Areas())
            text += (text.empty() ? "" : ",") + Office::Formula::SheetQualifier(cells->Sheet().Name()) + "!" +
                    RangeAddress({area}, true, true);
        return text;
    }
    case VT_EMPTY:
    case VT_NULL:
    // An optional argument left out of an automation call arrives as VT_ERROR, so Add without any
    // reference ends up here.
    case VT_ERROR:
        Refuse("The name must refer to something");
    default:
        return Office::FormatValue(Com::ValueAs<double>(value), "General", false);
    }
}

/// Another spreadsheet program writes TRUE as TRUE() and dead references as #ref!; they read as the originals.
std::string Normalized(std::string text)
{
    std::string result;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at)
    {
        // A doubled quote inside a text constant flips the flag twice and leaves it as it was, so
        // the rest of the constant is still copied unchanged.
        if (text[at] == '"')
            quoted = !quoted;
        const std::string_view rest = std::string_view(text).substr(at);
        if (!quoted && (rest.starts_with("TRUE()") || rest.starts_with("FALSE()")))
        {
            const size_t word = rest.starts_with("TRUE") ? 4 : 5;
            result.append(rest.substr(0, word));
            // With the loop's own step this passes the whole call: for TRUE() word is 4, so 5
            // characters are skipped here and 1 by the loop, six in all.
            at += word + 1;
            continue;
        }
        if (!quoted && rest.size() >= 5 && Office::FoldCase(rest.substr(0, 5)) == "#REF!")
        {
            result += "#REF!";
            at += 4;
            continue;
        }
        result += text[at];
    }
    return result;
}

} // namespace

const Com::DispatchTable<Names>& Names::Table()
{
    using N = Names;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<N> table{
        ServerClass(),
        Com::Getter<&N::Count>(Id::kCount, "Count"),
        Com::Method<&N::Item>(Id::kItem, "Item"),
        Com::Method<&N::Add>(Id::kAdd, "Add"),
    };
    return table;
}

Names::Names(_com_ptr_t<Workbook> workbook, uint32_t sheetId) : m_workbook(std::move(workbook)), m_sheetId(sheetId) {}

int32_t Names::Count()
{
    // The returned sheet is not used; the call is made so that a sheet that no longer exists is
    // reported before its names are asked for.
    m_workbook->SheetById(m_sheetId);
    return static_cast<int32_t>(m_workbook->NamesOf(m_sheetId).names.size());
}

IDispatchPtr Names::NameObject(const std::string& name)
{
    // The object gets the name's text and not a pointer into the model, so it stays usable while
    // names are replaced around it.
    return IDispatchPtr(static_cast<Excel::Name*>(Com::Make<Name>(m_workbook, m_sheetId, name).GetInterfacePtr()));
}

IDispatchPtr Names::Item(const VARIANT& index, const VARIANT& indexLocal, const VARIANT&)
{
    m_workbook->SheetById(m_sheetId);
    const VARIANT& given = IsMissing(index) ? indexLocal : index;
    if (IsMissing(given))
        Refuse("Give a name or a position");
    if ((given.vt & VT_TYPEMASK) == VT_BSTR)
    {
        const std::string text = Com::ValueAs<std::string>(given);
        // "Sheet1!Total" names the same name as "Total".
        const std::string bare = text.substr(text.rfind('!') + 1);
        const Office::DefinedName* found = m_workbook->Model().Names().Find(bare, m_sheetId);
        if (!found)
            NoSuchItem();
        return NameObject(found->name);
    }
    const auto position = Com::ValueAs<int32_t>(given);
    const std::deque<std::string>& names = m_workbook->NamesOf(m_sheetId).names;
    // Positions count from 1. Zero has to be refused before 1 is taken off, or the unsigned index
    // would wrap round to a huge one.
    if (position < 1 || static_cast<size_t>(position) > names.size())
        NoSuchItem();
    return NameObject(names[static_cast<size_t>(position) - 1]);
}

IDispatchPtr Names::Add(const VARIANT& name, const VARIANT& refersTo, const VARIANT& visible, const VARIANT&,
                        const VARIANT&, const VARIANT&, const VARIANT& nameLocal, const VARIANT& refersToLocal,
                        const VARIANT&, const VARIANT& refersToR1C1, const VARIANT& refersToR1C1Local)
{
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    const VARIANT& givenName = IsMissing(name) ? nameLocal : name;
    if (IsMissing(givenName))
        Refuse("A name must be given");
    std::string text = Com::ValueAs<std::string>(givenName);
    // Cuts a qualifier such as "Sheet1!". Without a "!" rfind gives npos, and npos + 1 wraps to 0,
    // so the text stays whole.
    text = text.substr(text.rfind('!') + 1);
    if (!IsValidName(text))
        Refuse("The name that you entered is not valid.");

    // The definition is completed before the model is touched, so a refused name or reference
    // leaves the workbook as it was.
    Office::DefinedName defined;
    defined.name = text;
    defined.sheet = m_sheetId;
    // A reference in R1C1 notation wins: when one is given, refersTo and refersToLocal are not
    // looked at.
    const VARIANT& r1c1 = IsMissing(refersToR1C1) ? refersToR1C1Local : refersToR1C1;
    if (!IsMissing(r1c1))
        defined.formula =
            ParsedReference(Com::ValueAs<std::string>(r1c1), Office::Formula::Notation::R1C1, sheet.Name());
    else
        defined.formula = FormulaOfValue(IsMissing(refersTo) ? refersToLocal : refersTo, sheet.Name());
    // A name is visible when the argument is left out; only an explicit false hides it.
    defined.hidden = !IsMissing(visible) && !Com::ValueAs<bool>(visible);

    Office::DefinedNames& names = m_workbook->Model().Names();
    if (const Office::DefinedName* old = names.Find(text, m_sheetId))
    {
        // Replacing keeps the name's own spelling and its place.
        defined.name = old->name;
        // old points into the model, so what is to survive is copied out before Set replaces the
        // entry.
        defined.comment = old->comment;
        names.Set(defined);
        // The same names exist as before, so the index needs no new entry and is passed on as it
        // is.
        m_workbook->NamesChanged(m_workbook->NamesOf(m_sheetId));
        return NameObject(defined.name);
    }
    // A new name makes the index of positions out of date; it is rebuilt when a position is next asked for, so that
    // adding many names costs no more than the names themselves.
    names.Set(defined);
    m_workbook->Changed();
    return NameObject(text);
}

const Com::DispatchTable<Name>& Name::Table()
{
    using N = Name;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<N> table{
        ServerClass(),
        Com::Getter<&N::QualifiedName>(Id::kName, "Name"),
        Com::Getter<&N::RefersTo>(Id::kValue, "Value"),
        Com::Getter<&N::RefersTo>(Id::kRefersTo, "RefersTo"),
        Com::Getter<&N::RefersTo>(Id::kRefersToLocal, "RefersToLocal"),
        Com::Property<&N::Visible, &N::SetVisible>(Id::kVisible, "Visible"),
        Com::Method<&N::Delete>(Id::kDelete, "Delete"),
    };
    return table;
}

Name::Name(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_name(std::move(name))
{
}

// Looks the name up afresh for each caller and raises when it has gone. The reference belongs to
// the workbook's names, so use it before they are next changed.
const Office::DefinedName& Name::Defined()
{
    m_workbook->SheetById(m_sheetId);
    const Office::DefinedName* name = m_workbook->Model().Names().Find(m_name, m_sheetId);
    if (!name)
        Refuse("The name has been deleted");
    return *name;
}

std::string Name::QualifiedName()
{
    const Office::DefinedName& name = Defined();
    // The sheet is asked for its current name, so a renamed sheet shows here at once.
    return Office::Formula::SheetQualifier(m_workbook->SheetById(m_sheetId).Name()) + "!" + name.name;
}

std::string Name::RefersTo()
{
    // Only the text handed out is normalized; the stored formula is left alone.
    return "=" + Normalized(Defined().formula);
}

bool Name::Visible()
{
    return !Defined().hidden;
}

void Name::SetVisible(bool visible)
{
    // Set takes a whole definition, so the flag is changed on a copy that carries the formula and
    // the comment along.
    Office::DefinedName changed = Defined();
    changed.hidden = !visible;
    m_workbook->Model().Names().Set(std::move(changed));
    m_workbook->NamesChanged(m_workbook->NamesOf(m_sheetId));
}

void Name::Delete()
{
    Defined();
    // Taken before the removal, while the name is still in the model; its entry is then erased by
    // hand below.
    SheetNameIndex& index = m_workbook->NamesOf(m_sheetId);
    m_workbook->Model().Names().Remove(m_name, m_sheetId);
    const std::string key = Office::FoldCase(m_name);
    // The search relies on the index being sorted by folded name, the same key as here. In alpha,
    // Total, zeta the key of "total" lands on the second entry.
    const auto place =
        std::ranges::lower_bound(index.names, key, {}, [](const std::string& n) { return Office::FoldCase(n); });
    // lower_bound gives the first entry not before the key, which is a different name when this
    // one is not in the index; the comparison keeps that one from being erased.
    if (place != index.names.end() && Office::FoldCase(*place) == key)
        index.names.erase(place);
    m_workbook->NamesChanged(index);
}

} // namespace ExcelServer
