/*
 * Edits comma-separated lists of cell references as plain text. A list loses its leading equals
 * sign and is split into single references; each is changed or dropped, and the rest are joined
 * again. Apostrophes are tracked along the way, so a comma or colon inside a quoted sheet name
 * doesn't separate anything. Sheet names are compared without regard to case, and a separate
 * helper shortens a name to a byte limit.
 */
#include "src/reportdraw/lhexcel/sheet_qualifier.h"

#include "src/frame/excelhelper/excel_helper.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ReportDraw
{

namespace
{

constexpr char kQuote = '\'';
constexpr char kBang = '!';
constexpr const char* kDeleted = "#REF";

bool SameSheet(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// The references of a list, split at the commas that stand outside a quoted sheet name.
std::vector<std::string> Tokens(const std::string& list)
{
    // Starting with one token means that an empty list gives one empty token, not none.
    std::vector<std::string> tokens(1);
    bool quoted = false;
    for (const char character : list)
    {
        // A doubled apostrophe flips the flag twice and leaves it as it was. "'A,B'!$A$1,$C$3"
        // splits only at its second comma.
        if (character == kQuote)
            quoted = !quoted;
        if (character == ',' && !quoted)
            tokens.emplace_back();
        else
            tokens.back() += character;
    }
    return tokens;
}

std::string Joined(const std::vector<std::string>& tokens)
{
    std::string list;
    for (const std::string& token : tokens)
        list += (list.empty() ? "" : ",") + token;
    return list;
}

/// The length of a qualifier at `at` that names this sheet; 0 when there is none there or it names another sheet.
std::size_t QualifierLength(const std::string& text, std::size_t at, const std::string& sheetName)
{
    if (at < text.size() && text[at] == kQuote)
    {
        std::string name;
        for (std::size_t i = at + 1; i < text.size(); ++i)
        {
            if (text[i] != kQuote)
            {
                name += text[i];
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == kQuote)
            {
                name += kQuote;
                ++i;
                continue;
            }
            const bool qualifies = i + 1 < text.size() && text[i + 1] == kBang && SameSheet(name, sheetName);
            // Here `i` is at the closing quote, so the length takes in both quotes and the bang:
            // "'P&L'!" at 0 closes at 4 and gives 6.
            return qualifies ? i + 2 - at : 0;
        }
        return 0;
    }
    const std::size_t bang = text.find(kBang, at);
    const std::size_t colon = text.find(':', at);
    // A colon before the bang means the bang belongs to the range's other end, as in
    // "$A$1:Data!$B$2", whose first end has no qualifier.
    if (bang == std::string::npos || (colon != std::string::npos && colon < bang))
        return 0;
    return SameSheet(text.substr(at, bang - at), sheetName) ? bang + 1 - at : 0;
}

/// A reference ("Data!$A$1:Data!$B$2") with this sheet's qualifiers taken off both ends.
std::string Unqualified(const std::string& reference, const std::string& sheetName)
{
    std::string result;
    std::size_t at = 0;
    while (at <= reference.size())
    {
        // Each end of a range is handled by its own pass: "Data!$A$1:Data!$B$2" skips 5 bytes at 0
        // and 5 at 10, leaving "$A$1:$B$2".
        at += QualifierLength(reference, at, sheetName);
        std::size_t end = at;
        bool quoted = false;
        for (; end < reference.size(); ++end)
        {
            if (reference[end] == kQuote)
                quoted = !quoted;
            if (reference[end] == ':' && !quoted)
                break;
        }
        result += reference.substr(at, end - at);
        if (end >= reference.size())
            break;
        result += ':';
        at = end + 1;
    }
    return result;
}

} // namespace

std::string WithoutLeadingEquals(const std::string& text)
{
    return !text.empty() && text.front() == '=' ? text.substr(1) : text;
}

std::string WithoutSheetQualifier(const std::string& references, const std::string& sheetName)
{
    const bool equals = !references.empty() && references.front() == '=';
    // The equals sign has to go before the split, or the first token would start with "=Data" and
    // match no sheet name.
    std::vector<std::string> tokens = Tokens(WithoutLeadingEquals(references));
    for (std::string& token : tokens)
        token = Unqualified(token, sheetName);
    return (equals ? "=" : "") + Joined(tokens);
}

std::string WithoutDeletedReferences(const std::string& references, const std::string& sheetName)
{
    CString text(std::string_view(references.c_str()));
    ExcelHelper::RemoveDeletedSheetRefs(text, CString(std::string_view(sheetName)));
    std::vector<std::string> kept;
    for (std::string& token : Tokens(WithoutLeadingEquals(text.GetString())))
    {
        std::string upper = token;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        // Dropping empty tokens as well lets an empty list end as "=" alone.
        if (!token.empty() && upper.find(kDeleted) == std::string::npos)
            kept.push_back(std::move(token));
    }
    return "=" + Joined(kept);
}

std::string CutSheetName(const std::string& name, std::size_t limit)
{
    if (name.size() <= limit)
        return name;
    // With a limit of 31 and a two-byte character at bytes 30 and 31, `end` steps back to 30 and
    // the whole character is left out.
    std::size_t end = limit;
    // A continuation byte of UTF-8 belongs to the character before it.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

} // namespace ReportDraw
