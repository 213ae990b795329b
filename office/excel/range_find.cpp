/*
 * Searches a range for a text with wildcards and lets the caller go on from match to match. Find
 * turns its arguments into a CellSearch with a sorted list of the filled cells and stores it in
 * the workbook; FindNext takes that stored search up again. Both leave the walk to Next, which
 * goes round the list once and asks Matches about each cell. A later Find in the same workbook
 * replaces the search that FindNext continues.
 */
#include "include/platform/excel/constants.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/number_format.h"

#include <algorithm>

namespace ExcelServer
{

namespace
{

int32_t ArgumentOr(const VARIANT& value, int32_t fallback)
{
    return IsMissing(value) ? fallback : Com::ValueAs<int32_t>(value);
}

/// Whether the text matches the pattern, where "*" stands for any run, "?" for one character and "~" takes the
/// next one as it is. Linear in the lengths: each star is matched as late as it needs to be.
bool Wildcard(std::string_view text, std::string_view pattern)
{
    // `starAt` is the last star met and `resume` the place in the text where its run ends for now.
    // For "aab" and "*ab", the first try matches "a" and fails at the second "a"; the star then
    // takes one character and "ab" fits.
    size_t t = 0;
    size_t p = 0;
    size_t starAt = std::string_view::npos;
    size_t resume = 0;
    while (t < text.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            starAt = p++;
            resume = t;
        }
        else if (p < pattern.size() &&
                 (pattern[p] == '?' ||
                  (pattern[p] == '~' && p + 1 < pattern.size() ? pattern[p + 1] == text[t] : pattern[p] == text[t])))
        {
            p += pattern[p] == '~' ? 2 : 1;
            ++t;
        }
        else if (starAt != std::string_view::npos)
        {
            // On a mismatch the last star takes one more character, and the pattern starts again
            // just after it.
            p = starAt + 1;
            t = ++resume;
        }
        else
            return false;
    }
    // Stars left at the end stand for empty runs, so "ab" matches "ab*".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

/// Whether a number, as a formula search sees it in the general format, can match the pattern: only when every
/// character that the pattern asks for can stand in one ("*=*" can't, so a search for formulas passes numbers by).
bool CanMatchNumbers(std::string_view pattern)
{
    constexpr std::string_view kNumberCharacters = "0123456789.,-+eE";
    for (size_t at = 0; at < pattern.size(); ++at)
    {
        if (pattern[at] == '*' || pattern[at] == '?')
            continue;
        // The character after "~" is asked for as it stands, so "~*" needs a real star, which no
        // number contains.
        if (pattern[at] == '~' && at + 1 < pattern.size())
            ++at;
        if (kNumberCharacters.find(pattern[at]) == std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

IDispatchPtr Range::Find(const VARIANT& what, const VARIANT& after, const VARIANT& lookIn, const VARIANT& lookAt,
                         const VARIANT& order, const VARIANT& direction, const VARIANT& matchCase, const VARIANT&,
                         const VARIANT&)
{
    Office::Worksheet& sheet = Sheet();
    if (IsMissing(what))
        Refuse("Find needs something to look for");
    CellSearch search;
    search.sheetId = m_sheetId;
    search.pattern = Com::ValueAs<std::string>(what);
    // Anything but xlValues, a missing argument included, searches the formulas.
    search.formulas = ArgumentOr(lookIn, Excel::xlFormulas) != Excel::xlValues;
    const bool whole = ArgumentOr(lookAt, Excel::xlPart) == Excel::xlWhole;
    search.byColumns = ArgumentOr(order, Excel::xlByRows) == Excel::xlByColumns;
    search.backwards = ArgumentOr(direction, Excel::xlNext) == Excel::xlPrevious;
    search.matchCase = !IsMissing(matchCase) && Com::ValueAs<bool>(matchCase);
    // The pattern is folded once here and Matches folds each cell's text, so the two sides must
    // follow the same flag.
    if (!search.matchCase)
        search.pattern = Office::FoldCase(search.pattern);
    // A partial match is a whole match with free ends: "12" becomes "*12*". Wildcards typed by the
    // caller work in both cases.
    if (!whole)
        search.pattern = "*" + search.pattern + "*";
    search.numbersCanMatch = CanMatchNumbers(search.pattern);
    for (const Office::CellRange& area : m_areas)
        sheet.Cells().ForEachIn(area, [&](Office::CellAddress cell, const Office::Cell& stored) {
            if (stored.kind != Office::CellKind::Blank)
                search.cells.push_back(cell);
        });
    // Next searches the list by halves with its own key, so this order has to agree with that key:
    // by column then row, or by row then column.
    const auto before = [byColumns = search.byColumns](Office::CellAddress a, Office::CellAddress b) {
        return byColumns ? std::pair(a.column, a.row) < std::pair(b.column, b.row) : a < b;
    };
    std::ranges::sort(search.cells, before);
    // Stored before the walk because Next reads the search from the workbook; the local one must
    // not be used after the move.
    m_workbook->LastSearch() = std::move(search);

    // Without a cell to start after, the search starts after the range's first cell and comes to it last.
    Office::CellAddress start = First().first;
    if (!IsMissing(after) && after.vt != VT_EMPTY)
    {
        const _com_ptr_t<Excel::Range> given{_variant_t(after)};
        if (!given)
            Refuse("Find starts after a cell of the range");
        start = static_cast<Range*>(given.GetInterfacePtr())->First().first;
    }
    return Next(start);
}

IDispatchPtr Range::FindNext(const VARIANT& after)
{
    Sheet();
    const std::optional<CellSearch>& search = m_workbook->LastSearch();
    // Without an earlier search, or with one made on another sheet, there is nothing to continue
    // and the caller gets null.
    if (!search || search->sheetId != m_sheetId)
        return nullptr;
    Office::CellAddress start = First().first;
    if (!IsMissing(after) && after.vt != VT_EMPTY)
    {
        const _com_ptr_t<Excel::Range> given{_variant_t(after)};
        if (!given)
            Refuse("FindNext starts after a cell of the range");
        start = static_cast<Range*>(given.GetInterfacePtr())->First().first;
    }
    return Next(start);
}

IDispatchPtr Range::Next(Office::CellAddress after)
{
    const CellSearch& search = *m_workbook->LastSearch();
    const std::vector<Office::CellAddress>& cells = search.cells;
    if (cells.empty())
        return nullptr;
    const bool byColumns = search.byColumns;
    const auto key = [byColumns](Office::CellAddress cell) {
        return byColumns ? std::pair(cell.column, cell.row) : std::pair(cell.row, cell.column);
    };
    // The first cell past `after` in the search's direction, then round to the start.
    size_t first = 0;
    // With A1, A3 and A5 listed and A3 as the start, this is index 2, so the order is A5, A1, A3.
    // Past the last cell it equals the size, and the remainder below brings it back to 0.
    if (!search.backwards)
        first = static_cast<size_t>(std::ranges::upper_bound(cells, key(after), {}, key) - cells.begin());
    else
    {
        // Backwards, the cell just before `after` comes first, or the last one when none lies
        // before it. From A3 the order is A1, A5, A3.
        const auto at = std::ranges::lower_bound(cells, key(after), {}, key) - cells.begin();
        first = static_cast<size_t>(at == 0 ? cells.size() - 1 : at - 1);
    }
    // One step per listed cell ends the walk after a full round. If `after` is in the list it
    // comes last, so a lone match is found again.
    for (size_t step = 0; step < cells.size(); ++step)
    {
        // Adding the size before subtracting keeps the unsigned index from going below zero.
        const size_t index =
            search.backwards ? (first + cells.size() - step) % cells.size() : (first + step) % cells.size();
        if (Matches(search, cells[index]))
            return Make({Office::CellRange::Of(cells[index])});
    }
    return nullptr;
}

bool Range::Matches(const CellSearch& search, Office::CellAddress cell)
{
    Office::Worksheet& sheet = Sheet();
    const Office::Cell* stored = sheet.Cells().Find(cell);
    // The list dates from Find, so a cell emptied since then is passed over here.
    if (!stored || stored->kind == Office::CellKind::Blank)
        return false;
    // Spares making a text for each number when the pattern holds a character that no number has,
    // as "*=*" does.
    if (search.formulas && stored->kind == Office::CellKind::Number && !search.numbersCanMatch)
        return false;
    std::string text;
    if (search.formulas)
        text = std::string(_bstr_t(FormulaOf(cell, false)));
    else
    {
        const Office::Workbook& model = m_workbook->Model();
        // A search in values compares the text as the cell's number format shows it, not the
        // stored number.
        text = Office::FormatValue(sheet.Value(cell), model.Styles().FormatCodeOf(sheet.StyleAt(cell)),
                                   model.Uses1904Dates());
    }
    if (!search.matchCase)
        text = Office::FoldCase(text);
    return Wildcard(text, search.pattern);
}

} // namespace ExcelServer
