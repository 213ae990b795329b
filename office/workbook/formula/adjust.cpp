/*
 * Rewrites references when rows or columns are inserted or deleted, when sheets are renamed or
 * deleted, or when a formula is shifted to another place. Parsed formulas are edited in their
 * tokens and sheet list, with AdjustArea and AdjustSpan doing the arithmetic for rows and columns.
 * The text versions go through ChangeText, which parses, applies one of those edits and prints the
 * result. Positions count from 1 and spans include both ends. The in-place edits return whether
 * they changed anything, so that unchanged text can be kept as it was.
 */
#include "office/workbook/formula/formula.h"

#include <algorithm>

namespace Office::Formula
{

namespace
{

bool IsRowChange(const SheetChange& change)
{
    return change.kind == SheetChange::Kind::InsertRows || change.kind == SheetChange::Kind::DeleteRows;
}

bool IsInsert(const SheetChange& change)
{
    return change.kind == SheetChange::Kind::InsertRows || change.kind == SheetChange::Kind::InsertColumns;
}

// Moves the span first..last of rows or columns; false when all of it is deleted.
bool AdjustSpan(int32_t& first, int32_t& last, int32_t size, const SheetChange& change)
{
    if (first == 1 && last == size)
        return true; // whole columns don't change when rows come or go, nor whole rows with columns
    const int32_t at = change.first;
    const int32_t count = change.count;
    // Rows 3 to 5 with two rows inserted at 4 become 3 to 7; inserted at 3 they become 5 to 7, and
    // at 6 they stay.
    if (IsInsert(change))
    {
        if (first >= at)
        {
            // A span whose start would pass the edge of the sheet is gone as well, while one that
            // only loses its end is cut at size.
            if (static_cast<int64_t>(first) + count > size)
                return false;
            first += count;
            last = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(last) + count, size));
        }
        else if (last >= at)
            last = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(last) + count, size));
        return true;
    }
    const int64_t end = static_cast<int64_t>(at) + count - 1;
    if (first >= at && last <= end)
        return false;
    // An end inside the deleted block closes up to its edge. Deleting 4 to 6 turns 5 to 10 into 4
    // to 7; deleting 8 to 12 turns it into 5 to 7.
    first = first < at ? first : (first > end ? first - count : at);
    last = last < at ? last : (last > end ? last - count : at - 1);
    return true;
}

// Brings a position back into 1 to size by going round the edge: 0 becomes size and size + 1
// becomes 1. The remainder of a negative number is negative in C++, which adding size corrects.
int32_t Wrap(int64_t position, int32_t size)
{
    int64_t wrapped = (position - 1) % size;
    if (wrapped < 0)
        wrapped += size;
    return static_cast<int32_t>(wrapped + 1);
}

} // namespace

// Nothing when no cell of the area is left on the sheet; a count of zero or less changes nothing.
std::optional<Area> AdjustArea(const Area& area, const SheetChange& change)
{
    Area result = area;
    if (change.count <= 0)
        return result;
    const bool kept = IsRowChange(change) ? AdjustSpan(result.firstRow, result.lastRow, kMaxRows, change)
                                          : AdjustSpan(result.firstColumn, result.lastColumn, kMaxColumns, change);
    if (!kept)
        return std::nullopt;
    return result;
}

// Areas that are gone drop out, so the result is empty when none is left.
std::string AdjustAreaList(std::string_view list, const SheetChange& change)
{
    std::string result;
    size_t at = 0;
    while (at < list.size())
    {
        const size_t end = std::min(list.find(' ', at), list.size());
        const std::string_view item = list.substr(at, end - at);
        at = end + 1;
        if (item.empty())
            continue;
        const auto area = ParseArea(item);
        std::string text;
        if (!area)
            text = item; // kept as it stands: not ours to judge
        else if (const auto moved = AdjustArea(*area, change))
            text = AreaText(*moved);
        if (text.empty())
            continue;
        if (!result.empty())
            result += ' ';
        result += text;
    }
    return result;
}

// True when the token changed. A reference without a sheet name turns into an error token; one
// with a name stays a reference and has its flags replaced by kDeleted, which Adjust and Shifted
// then skip.
bool Formula::AdjustReference(Token& token, const SheetChange& change)
{
    Reference& reference = token.reference;
    const auto moved = AdjustArea(reference.area, change);
    if (moved && *moved == reference.area)
        return false;
    if (moved)
    {
        reference.area = *moved;
        return true;
    }
    // A reference whose cells are gone reads #REF!, keeping its sheet name where it had one.
    if (token.sheet == kNoSheet)
    {
        token.kind = TokenKind::Error;
        token.code = static_cast<uint8_t>(ErrorCode::Reference);
    }
    else
        reference.flags = Reference::kDeleted;
    return true;
}

bool Formula::Adjust(const SheetChange& change, std::string_view ownSheet)
{
    if (!RefersToSheet(change.sheet, SameSheetName(ownSheet, change.sheet)))
        return false;
    bool changed = false;
    for (Token& token : m_tokens)
    {
        if (token.kind != TokenKind::Reference || token.reference.Has(Reference::kDeleted) || IsExternal(token) ||
            token.sheet == kDeletedSheet)
            continue;
        const std::string_view sheet = token.sheet == kNoSheet ? ownSheet : SheetOf(token);
        // The call stands before "|| changed" so that it runs for each matching token; the other
        // way round, the first change would keep the rest from being adjusted.
        if (SameSheetName(sheet, change.sheet))
            changed = AdjustReference(token, change) || changed;
    }
    return changed;
}

// The caller says through own whether tokens without a sheet name count.
bool Formula::RefersToSheet(std::string_view sheet, bool own) const
{
    for (const Token& token : m_tokens)
    {
        if (token.kind != TokenKind::Reference && token.kind != TokenKind::Name)
            continue;
        if (token.sheet == kNoSheet ? own : (!IsExternal(token) && SameSheetName(SheetOf(token), sheet)))
            return true;
    }
    return false;
}

// Edits the formula's list of sheet names, not its tokens. An entry that starts with [ or ' counts
// as external and keeps its name.
bool Formula::RenameSheet(std::string_view oldName, std::string_view newName)
{
    bool changed = false;
    for (size_t i = 0; i < m_sheets.size(); ++i)
    {
        const std::string& sheet = m_sheets[i];
        const bool external = !sheet.empty() && (sheet.front() == '[' || sheet.front() == '\'');
        if (!external && SameSheetName(sheet, oldName))
        {
            m_sheets[i] = newName;
            changed = true;
        }
    }
    return changed;
}

// Marks the tokens and leaves the list of sheet names alone; the area stays in the token, and
// Adjust passes over it from then on.
bool Formula::DeleteSheet(std::string_view name)
{
    bool changed = false;
    for (Token& token : m_tokens)
    {
        const bool named = token.kind == TokenKind::Reference || token.kind == TokenKind::Name;
        if (named && token.sheet >= 0 && !IsExternal(token) && SameSheetName(SheetOf(token), name))
        {
            token.sheet = kDeletedSheet;
            changed = true;
        }
    }
    return changed;
}

// Absolute parts stay and the others move, each end on its own, wrapping at the edge of the sheet:
// one row up from row 1 is kMaxRows. Whole columns keep their rows, and whole rows their columns.
Formula Formula::Shifted(int32_t rows, int32_t columns) const
{
    Formula copy = *this;
    for (Token& token : copy.m_tokens)
    {
        if (token.kind != TokenKind::Reference || token.reference.Has(Reference::kDeleted))
            continue;
        Reference& reference = token.reference;
        Area& area = reference.area;
        if (!reference.Has(Reference::kWholeColumns))
        {
            if (!reference.Has(Reference::kFirstRowAbsolute))
                area.firstRow = Wrap(static_cast<int64_t>(area.firstRow) + rows, kMaxRows);
            if (!reference.Has(Reference::kLastRowAbsolute))
                area.lastRow = Wrap(static_cast<int64_t>(area.lastRow) + rows, kMaxRows);
        }
        if (!reference.Has(Reference::kWholeRows))
        {
            if (!reference.Has(Reference::kFirstColumnAbsolute))
                area.firstColumn = Wrap(static_cast<int64_t>(area.firstColumn) + columns, kMaxColumns);
            if (!reference.Has(Reference::kLastColumnAbsolute))
                area.lastColumn = Wrap(static_cast<int64_t>(area.lastColumn) + columns, kMaxColumns);
        }
    }
    return copy;
}

namespace
{

// Reads text kept with or without "=", changes it, and gives it back in the form it came.
template <typename Change>
std::optional<std::string> ChangeText(std::string_view text, Change change)
{
    const bool withEquals = !text.empty() && text.front() == '=';
    const std::string formulaText = withEquals ? std::string(text) : "=" + std::string(text);
    Formula formula;
    try
    {
        formula = Formula::Parse(formulaText, {.topLevelUnion = true});
    }
    catch (const FormulaError&)
    {
        return std::nullopt; // not ours to read, so not ours to change
    }
    // Without a change the original text goes back, not a reprint, so its spacing and spelling
    // survive.
    if (!change(formula))
        return std::string(text);
    std::string result = formula.Text();
    return withEquals ? result : result.substr(1);
}

} // namespace

namespace
{

// The largest number written in the text, as rows are written.
int64_t LargestNumber(std::string_view text)
{
    int64_t largest = 0;
    int64_t current = 0;
    for (const char c : text)
    {
        constexpr int64_t kDecimal = 10;
        // The cap keeps a long run of digits from overflowing and still lies above kMaxRows. Any
        // other character starts a new number, so A12+B7 gives 12.
        current = c >= '0' && c <= '9' ? std::min<int64_t>(current * kDecimal + (c - '0'), kMaxRows + 1) : 0;
        largest = std::max(largest, current);
    }
    return largest;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    for (size_t at = 0; at + part.size() <= text.size(); ++at)
    {
        if (SameSheetName(text.substr(at, part.size()), part))
            return true;
    }
    return false;
}

// Without reading the text: a change below every row it writes, or on a sheet it can't name, leaves it as it is.
// Names are kept as texts and a sheet has many, so most row inserts need no parse at all.
bool Unaffected(std::string_view text, const SheetChange& change, std::string_view ownSheet)
{
    // Rows before change.first don't move: SUM(A1:B12) is untouched by an insert at row 20. Digits
    // in names count too, which at worst costs a parse.
    if (IsRowChange(change) && LargestNumber(text) < change.first)
        return true;
    // A quote in a sheet name is doubled in formula text, so a plain search would miss it; such
    // names go to the parser.
    const bool plainName = change.sheet.find('\'') == std::string::npos && !change.sheet.empty();
    return plainName && !SameSheetName(ownSheet, change.sheet) && !ContainsIgnoringCase(text, change.sheet);
}

} // namespace

// Nothing when the text can't be parsed, though text that Unaffected recognises comes back without
// being parsed at all.
std::optional<std::string> AdjustFormulaText(std::string_view text, const SheetChange& change,
                                             std::string_view ownSheet)
{
    if (Unaffected(text, change, ownSheet))
        return std::string(text);
    return ChangeText(text, [&](Formula& formula) { return formula.Adjust(change, ownSheet); });
}

std::optional<std::string> RenameSheetInText(std::string_view text, std::string_view oldName, std::string_view newName)
{
    return ChangeText(text, [&](Formula& formula) { return formula.RenameSheet(oldName, newName); });
}

} // namespace Office::Formula
