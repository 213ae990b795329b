/*
 * Converts cell positions and areas to and from A1 text, and compares and quotes sheet names for
 * use in formulas. Parsing builds on helpers that read one piece at the front of a text and report
 * how much they used; callers compare that count with the text's length to reject leftovers.
 * Quoting runs a sheet name through the same cell reader, so what parses as a cell is also what
 * gets quotes. The functions share only constants, so they can be called in any order.
 */
#include "office/workbook/formula/grid.h"

#include "office/workbook/formula/characters.h"

#include <algorithm>
#include <array>

namespace Office::Formula
{

namespace
{

constexpr int32_t kLettersInAlphabet = 26;
constexpr size_t kMaxColumnLetters = 3;

// Reads "$?letters$?digits" at the front of text; returns the characters used, or 0.
size_t ReadCell(std::string_view text, Cell& cell)
{
    // Stops after the row digits without looking at what follows, so the caller must check that
    // the count covers its whole text. `cell` is written only on success.
    size_t at = 0;
    if (at < text.size() && text[at] == '$')
        ++at;
    const size_t lettersStart = at;
    while (at < text.size() && IsAsciiLetter(text[at]))
        ++at;
    // The letters are taken greedily, so "ABCD1" fails here on its four letters rather than being
    // read from a later start.
    const auto column = ColumnFromLetters(text.substr(lettersStart, at - lettersStart));
    if (!column)
        return 0;
    if (at < text.size() && text[at] == '$')
        ++at;
    const auto row = ReadRowNumber(text.substr(at));
    if (!row.second)
        return 0;
    cell = {row.first, *column};
    return at + row.second;
}

std::optional<int32_t> ReadWholeColumn(std::string_view text)
{
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    return ColumnFromLetters(text);
}

std::optional<int32_t> ReadWholeRow(std::string_view text)
{
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    const auto row = ReadRowNumber(text);
    // Digits followed by anything else are no row, so "12a" gives nothing.
    if (!row.second || row.second != text.size())
        return std::nullopt;
    return row.first;
}

bool LooksLikeCell(std::string_view name)
{
    Cell cell;
    return ReadCell(name, cell) == name.size();
}

// R1C1 forms that a plain name could be taken for: R, C, RC, R5, C5, R5C5.
bool LooksLikeR1C1(std::string_view name)
{
    size_t at = 0;
    auto digits = [&] {
        while (at < name.size() && IsAsciiDigit(name[at]))
            ++at;
    };
    if (at < name.size() && (name[at] == 'R' || name[at] == 'r'))
    {
        ++at;
        digits();
    }
    if (at < name.size() && (name[at] == 'C' || name[at] == 'c'))
    {
        ++at;
        digits();
    }
    // The digits are optional after either letter, so "R", "RC" and "R5C" match, while "Rate"
    // stops at its second character and doesn't.
    return at != 0 && at == name.size();
}

bool IsPlainIdentifier(std::string_view name)
{
    if (name.empty() || IsAsciiDigit(name.front()) || name.front() == '.')
        return false;
    for (const char c : name)
    {
        // Bytes beyond ASCII count as letters, so an accented name needs no quotes on their
        // account.
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_' && c != '.' && !IsNonAscii(c))
            return false;
    }
    return true;
}

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A character of two UTF-8 bytes at `at`, and its length; longer ones count by their bytes.
std::pair<char32_t, size_t> ReadCharacter(std::string_view text, size_t at)
{
    constexpr unsigned char kTwoByteMask = 0xE0;
    constexpr unsigned char kTwoByteLead = 0xC0;
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    constexpr unsigned char kPayload = 0x3F;
    constexpr unsigned char kLeadPayload = 0x1F;
    constexpr int kPayloadBits = 6;
    // For "é", bytes C3 A9, the lead gives 3 and the next byte 0x29, so the result is 3 * 64 +
    // 0x29 = 0xE9. Any byte that doesn't start such a pair comes back as itself with length 1.
    const auto lead = static_cast<unsigned char>(text[at]);
    if ((lead & kTwoByteMask) == kTwoByteLead && at + 1 < text.size())
    {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((next & kContinuationMask) == kContinuation)
            return {static_cast<char32_t>(((lead & kLeadPayload) << kPayloadBits) | (next & kPayload)), 2};
    }
    return {lead, 1};
}

struct CaseRange
{
    char32_t first; // capitals first..last; their small letters lie `offset` above
    char32_t last;
    char32_t offset;
};

// Latin-1, Greek and Cyrillic, which sheet names use beyond ASCII.
constexpr std::array kCaseRanges{
    CaseRange{0xC0, 0xDE, 0x20},
    CaseRange{0x391, 0x3AB, 0x20},
    CaseRange{0x400, 0x40F, 0x50},
    CaseRange{0x410, 0x42F, 0x20},
};

// Latin Extended-A, where each capital is followed by its small letter.
constexpr std::array<std::pair<char32_t, char32_t>, 4> kAlternatingRanges{{
    {0x100, 0x137},
    {0x139, 0x148},
    {0x14A, 0x177},
    {0x179, 0x17E},
}};

char32_t FoldCase(char32_t c)
{
    constexpr char32_t kMultiplication = 0xD7;
    for (const auto& [first, last] : kAlternatingRanges)
    {
        // Each range starts at a capital, so an odd distance marks a small letter: 0x13A is 1 past
        // 0x139 and folds to it. One parity test over the whole block would fail, as capitals are
        // even in some ranges and odd in others.
        if (c >= first && c <= last)
            return (c - first) % 2 == 1 ? c - 1 : c;
    }
    for (const auto& range : kCaseRanges)
    {
        // The sign 0xD7 sits among the Latin-1 capitals, and 0xF7, which lies 0x20 above it, is
        // the division sign; without the exception the two would compare as equal.
        if (c >= range.first + range.offset && c <= range.last + range.offset && c != kMultiplication + range.offset)
            return c - range.offset;
    }
    return c;
}

} // namespace

void AppendColumnLetters(std::string& text, int32_t column)
{
    std::array<char, kMaxColumnLetters + 1> letters{};
    size_t count = 0;
    while (column > 0 && count < letters.size())
    {
        // Letters count from 1 and have no zero digit, hence the step down before each division.
        // For 28: 27 % 26 = 1 gives "B", 27 / 26 = 1 is left, then 0 gives "A".
        --column;
        letters[count++] = static_cast<char>('A' + column % kLettersInAlphabet);
        column /= kLettersInAlphabet;
    }
    // The last letter was found first, so they are appended in reverse: "AB" for 28.
    while (count > 0)
        text.push_back(letters[--count]);
}

std::string ColumnLetters(int32_t column)
{
    std::string text;
    AppendColumnLetters(text, column);
    return text;
}

std::optional<int32_t> ColumnFromLetters(std::string_view letters)
{
    // The length limit also keeps the sum below small: "ZZZ" is 18278.
    if (letters.empty() || letters.size() > kMaxColumnLetters)
        return std::nullopt;
    int32_t column = 0;
    for (const char c : letters)
    {
        if (!IsAsciiLetter(c))
            return std::nullopt;
        // "XFD" runs 24, 24 * 26 + 6 = 630, 630 * 26 + 4 = 16384, the last column; "XFE" is one
        // too many and gives nothing.
        column = column * kLettersInAlphabet + (FoldCase(c) - 'A' + 1);
    }
    if (column > kMaxColumns)
        return std::nullopt;
    return column;
}

std::optional<Area> ParseArea(std::string_view text)
{
    const size_t colon = text.find(':');
    const std::string_view first = text.substr(0, colon);
    Cell a;
    if (colon == std::string_view::npos)
    {
        if (ReadCell(first, a) != first.size())
            return std::nullopt;
        return Area{a.row, a.column, a.row, a.column};
    }
    const std::string_view second = text.substr(colon + 1);
    Cell b;
    // Corners may come in any order: "C9:B3" gives rows 3 to 9 and columns 2 to 3.
    if (ReadCell(first, a) == first.size() && ReadCell(second, b) == second.size())
        return Area{std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                    std::max(a.column, b.column)};
    // Both sides must be of the same form, so "B3:D" matches none of the three cases.
    if (const auto c1 = ReadWholeColumn(first), c2 = ReadWholeColumn(second); c1 && c2)
        return Area{1, std::min(*c1, *c2), kMaxRows, std::max(*c1, *c2)};
    if (const auto r1 = ReadWholeRow(first), r2 = ReadWholeRow(second); r1 && r2)
        return Area{std::min(*r1, *r2), 1, std::max(*r1, *r2), kMaxColumns};
    return std::nullopt;
}

std::string AreaText(const Area& area)
{
    std::string text;
    AppendColumnLetters(text, area.firstColumn);
    text += std::to_string(area.firstRow);
    // Whole columns get no short form: "D:D" once parsed prints as "D1:D1048576".
    if (area.lastRow != area.firstRow || area.lastColumn != area.firstColumn)
    {
        text += ':';
        AppendColumnLetters(text, area.lastColumn);
        text += std::to_string(area.lastRow);
    }
    return text;
}

bool SameSheetName(std::string_view a, std::string_view b)
{
    // The case pairs folded here take equally many bytes in UTF-8, so names of different length
    // can't match.
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    while (i < a.size())
    {
        if (!IsNonAscii(a[i]) || !IsNonAscii(b[i]))
        {
            if (FoldCase(a[i]) != FoldCase(b[i]))
                return false;
            ++i;
            continue;
        }
        const auto left = ReadCharacter(a, i);
        const auto right = ReadCharacter(b, i);
        // One index walks both names, so it may only advance when both characters have the same
        // length.
        if (left.second != right.second || FoldCase(left.first) != FoldCase(right.first))
            return false;
        i += left.second;
    }
    return true;
}

void AppendSheetQualifier(std::string& text, std::string_view sheet)
{
    // "AB12", "R5C" and "true" are plain identifiers but would read as a cell, an R1C1 reference
    // and a boolean, so they are quoted too.
    const bool quoted = !IsPlainIdentifier(sheet) || LooksLikeCell(sheet) || LooksLikeR1C1(sheet) ||
                        SameSheetName(sheet, "TRUE") || SameSheetName(sheet, "FALSE");
    if (!quoted)
    {
        text += sheet;
        return;
    }
    text += '\'';
    for (const char c : sheet)
    {
        // A quote inside the name is doubled so that it doesn't end the name: Year's becomes
        // 'Year''s'.
        if (c == '\'')
            text += '\'';
        text += c;
    }
    text += '\'';
}

std::string SheetQualifier(std::string_view sheet)
{
    std::string text;
    AppendSheetQualifier(text, sheet);
    return text;
}

} // namespace Office::Formula
