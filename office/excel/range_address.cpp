/*
 * Turns the text of a range into areas and areas back into text. ParseRangeText hands the text to
 * Parse, which tries a quick reading of one plain area, then splits unions, checks the sheet's
 * name and reads each part as cells or as a defined name, whose formula goes through Parse again.
 * Both directions depend on Settings().sheetRows: reading cuts whole columns to that row, and
 * RangeAddress recognizes whole columns by it. A text that can't be read is refused, so a caller
 * gets no partial list.
 */
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/server_settings.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/formula/grid.h"

#include <algorithm>

namespace ExcelServer
{

namespace
{

/// A name may refer to another name; a chain longer than this is a loop.
constexpr int kMostNameHops = 16;

// Takes off spaces alone, not tabs or line breaks. The result points into the caller's text and
// lives no longer than it.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

/// The parts of a union, split at the commas outside quoted sheet names.
std::vector<std::string_view> UnionParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    bool quoted = false;
    size_t start = 0;
    // A doubled quote within a quoted name flips the flag twice and leaves it as it was.
    // "'a,b'!A1,C3" splits into "'a,b'!A1" and "C3".
    for (size_t at = 0; at < text.size(); ++at)
        if (text[at] == '\'')
            quoted = !quoted;
        else if (text[at] == ',' && !quoted)
        {
            parts.push_back(Trim(text.substr(start, at - start)));
            start = at + 1;
        }
    // The rest after the last comma is always added, so a text without commas gives one part.
    parts.push_back(Trim(text.substr(start)));
    return parts;
}

/// Splits "Sheet1!B3" or "'My sheet'!B3" into the sheet (unquoted) and the reference.
std::pair<std::string, std::string_view> Qualified(std::string_view part)
{
    // Searches from the end, because a quoted sheet name may hold a '!' itself: "'a!b'!C1" has the
    // reference C1.
    const size_t bang = part.rfind('!');
    // An empty sheet name tells Parse that the part has no qualifier and belongs to the sheet at
    // hand.
    if (bang == std::string_view::npos)
        return {{}, part};
    std::string_view sheet = part.substr(0, bang);
    std::string name;
    if (sheet.size() >= 2 && sheet.front() == '\'' && sheet.back() == '\'')
    {
        sheet = sheet.substr(1, sheet.size() - 2);
        // "'It''s'!A1" gives the name It's.
        for (size_t at = 0; at < sheet.size(); ++at)
        {
            name += sheet[at];
            if (sheet[at] == '\'' && at + 1 < sheet.size() && sheet[at + 1] == '\'')
                ++at; // a doubled quote stands for one
        }
    }
    else
        name = sheet;
    return {name, part.substr(bang + 1)};
}

/// Reads "B3" or "$B$3" at `at`, as the address of one cell; nothing for anything else.
std::optional<Office::CellAddress> PlainCorner(std::string_view text, size_t& at)
{
    // These limits also keep the sums within int32_t: three letters reach at most 18,278 and seven
    // digits 9,999,999. Digits beyond the seventh stay unread, and PlainCells then turns the text
    // down.
    constexpr size_t kMostLetters = 3;
    constexpr size_t kMostDigits = 7;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (at < text.size() && text[at] == '$')
        ++at;
    int32_t column = 0;
    const size_t letters = at;
    while (at < text.size() && isLetter(text[at]) && at - letters < kMostLetters)
    {
        // Setting this one bit makes an ASCII capital small and leaves small letters alone.
        const char lower = static_cast<char>(text[at++] | ('a' - 'A'));
        // Letters are digits in base 26 that run from 1 to 26: "AB" is 1 * 26 + 2 = 28.
        column = column * ('z' - 'a' + 1) + (lower - 'a' + 1);
    }
    // A fourth letter in a row means that this is no cell, so a name such as "Data1" is left to
    // the full reading.
    if (at == letters || column > Office::kMaxColumns || (at < text.size() && isLetter(text[at])))
        return std::nullopt;
    if (at < text.size() && text[at] == '$')
        ++at;
    int32_t row = 0;
    const size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - digits < kMostDigits)
        row = row * 10 + (text[at++] - '0');
    if (at == digits || row < 1 || row > Office::kMaxRows)
        return std::nullopt;
    return Office::CellAddress{row, column};
}

/// The cells of a plain "B3" or "B3:C9", with or without dollars, read without copying the text; nothing for any
/// other form, which the full reading then takes.
std::optional<Office::CellRange> PlainCells(std::string_view text)
{
    size_t at = 0;
    const std::optional<Office::CellAddress> first = PlainCorner(text, at);
    if (!first)
        return std::nullopt;
    if (at == text.size())
        return Office::CellRange::Of(*first);
    if (text[at] != ':')
        return std::nullopt;
    ++at;
    const std::optional<Office::CellAddress> last = PlainCorner(text, at);
    if (!last || at != text.size())
        return std::nullopt;
    // The corners may come in either order: "C9:B3" gives B3:C9, which keeps first at the top left
    // as the loops over areas expect.
    return Office::CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                             {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

/// The range as this sheet has it: whole columns run to its last row, and rows past it are none.
std::optional<Office::CellRange> OnTheSheet(std::optional<Office::CellRange> range)
{
    // Must come before the test below, which would otherwise reject whole columns on a shorter
    // sheet. With sheetRows at 65,536, rows 1 to kMaxRows become 1 to 65,536, while a cell in row
    // 70,000 gives nothing.
    if (range && range->last.row == Office::kMaxRows && range->first.row == 1)
        range->last.row = Settings().sheetRows;
    if (range && range->last.row > Settings().sheetRows)
        return std::nullopt;
    return range;
}

std::optional<Office::CellRange> CellsOf(std::string_view reference)
{
    if (const std::optional<Office::CellRange> plain = PlainCells(reference))
        return OnTheSheet(plain);
    // ParseCellRange gets the text with the dollars taken out, as they make no difference to which
    // cells are meant.
    std::string plain;
    std::ranges::copy_if(reference, std::back_inserter(plain), [](char c) { return c != '$'; });
    return OnTheSheet(Office::ParseCellRange(plain));
}

// Adds the areas of `text` to `areas` in the order they are written. `hops` counts the names
// followed so far and is 0 for the caller's own text.
void Parse(Workbook& workbook, Office::Worksheet& sheet, std::string_view text, int hops,
           std::vector<Office::CellRange>& areas)
{
    // Most texts name one plain area ("B3", "A1:C9"), as a drawer writing cell by cell asks for them.
    if (hops == 0)
        if (const std::optional<Office::CellRange> cells = OnTheSheet(PlainCells(text)))
        {
            areas.push_back(*cells);
            return;
        }
    text = Trim(text);
    if (!text.empty() && text.front() == '=')
        text = Trim(text.substr(1));
    // The count ends names that refer to each other in a circle, which would otherwise recurse
    // without end.
    if (text.empty() || hops > kMostNameHops)
        Refuse("Method 'Range' of object '_Worksheet' failed");
    for (const std::string_view part : UnionParts(text))
    {
        const auto [qualifier, reference] = Qualified(part);
        // A qualifier has to name this very sheet. That holds for the formula of a defined name as
        // well, so a name for cells of another sheet is refused.
        if (!qualifier.empty() && !Office::Formula::SameSheetName(qualifier, sheet.Name()))
            Refuse("Method 'Range' of object '_Worksheet' failed");
        if (const std::optional<Office::CellRange> cells = CellsOf(reference))
        {
            areas.push_back(*cells);
            continue;
        }
        // A name that belongs to this sheet wins over one of the whole workbook. Cells were tried
        // before, so a text that reads as cells is never looked up as a name.
        Office::DefinedNames& names = workbook.Model().Names();
        const Office::DefinedName* name = names.Find(reference, sheet.Id());
        if (!name)
            name = names.Find(reference, std::nullopt);
        if (!name)
            Refuse("Method 'Range' of object '_Worksheet' failed");
        // The name's areas go into the same list: one defined as "A1,B5" adds two.
        Parse(workbook, sheet, name->formula, hops + 1, areas);
    }
}

// A row or column of 0 is left out, which is how whole columns ("$D") and whole rows ("$12") get
// their form.
std::string Corner(int32_t row, int32_t column, bool rowAbsolute, bool columnAbsolute)
{
    std::string text;
    if (column > 0)
        text += (columnAbsolute ? "$" : "") + Office::ColumnLetters(column);
    if (row > 0)
        text += (rowAbsolute ? "$" : "") + std::to_string(row);
    return text;
}

} // namespace

std::vector<Office::CellRange> ParseRangeText(Workbook& workbook, Office::Worksheet& sheet, std::string_view text)
{
    std::vector<Office::CellRange> areas;
    Parse(workbook, sheet, text, 0, areas);
    return areas;
}

std::string RangeAddress(const std::vector<Office::CellRange>& areas, bool rowAbsolute, bool columnAbsolute)
{
    std::string text;
    for (const Office::CellRange& area : areas)
    {
        if (!text.empty())
            text += ',';
        // An area that covers the whole sheet is both, and falls through to the form with two full
        // corners, such as "$A$1:" and the last cell.
        const bool wholeColumns = area.first.row == 1 && area.last.row == Settings().sheetRows;
        const bool wholeRows = area.first.column == 1 && area.last.column == Office::kMaxColumns;
        if (wholeColumns && !wholeRows)
            text += Corner(0, area.first.column, rowAbsolute, columnAbsolute) + ":" +
                    Corner(0, area.last.column, rowAbsolute, columnAbsolute);
        else if (wholeRows && !wholeColumns)
            text += Corner(area.first.row, 0, rowAbsolute, columnAbsolute) + ":" +
                    Corner(area.last.row, 0, rowAbsolute, columnAbsolute);
        else
        {
            text += Corner(area.first.row, area.first.column, rowAbsolute, columnAbsolute);
            // A single cell is written once, as "$B$3" and not "$B$3:$B$3".
            if (area.first != area.last)
                text += ":" + Corner(area.last.row, area.last.column, rowAbsolute, columnAbsolute);
        }
    }
    return text;
}

} // namespace ExcelServer
