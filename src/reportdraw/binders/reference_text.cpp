#include "src/reportdraw/binders/reference_text.h"

#include <vector>

namespace ReportDraw
{

namespace
{

bool IsWordCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z') || character == '_' || character == '.' || character == '\\';
}

/// A reference of its own starts after an operator, a parenthesis, a separator or a blank.
bool CanPrecede(char character)
{
    return !IsWordCharacter(character) && character != '$' && character != '!' && character != ':' &&
           character != '\'' && character != ']';
}

bool CanFollow(char character)
{
    return !IsWordCharacter(character) && character != '$' && character != '!' && character != ':' &&
           character != '(' && character != '\'' && character != '[';
}

/// Marks the bytes that stand inside a quoted text ("..."), a quoted sheet name ('...') or a workbook's brackets.
std::vector<bool> QuotedBytes(std::string_view formula)
{
    std::vector<bool> quoted(formula.size(), false);
    for (size_t at = 0; at < formula.size(); ++at)
    {
        const char opening = formula[at];
        const char closing = opening == '[' ? ']' : opening;
        if (opening != '"' && opening != '\'' && opening != '[')
            continue;
        size_t end = at + 1;
        for (; end < formula.size(); ++end)
        {
            if (formula[end] != closing)
                continue;
            // A doubled quote stands for one inside the quotes.
            if (closing != ']' && end + 1 < formula.size() && formula[end + 1] == closing)
            {
                ++end;
                continue;
            }
            break;
        }
        for (size_t inside = at; inside <= end && inside < formula.size(); ++inside)
            quoted[inside] = true;
        at = end;
    }
    return quoted;
}

} // namespace

size_t FindWholeReference(std::string_view formula, std::string_view reference, size_t from)
{
    if (reference.empty())
        return std::string_view::npos;
    const std::vector<bool> quoted = QuotedBytes(formula);
    for (size_t at = formula.find(reference, from); at != std::string_view::npos; at = formula.find(reference, at + 1))
    {
        const size_t end = at + reference.size();
        if (quoted[at])
            continue;
        if (at > 0 && !CanPrecede(formula[at - 1]))
            continue;
        if (end < formula.size() && !CanFollow(formula[end]))
            continue;
        return at;
    }
    return std::string_view::npos;
}

} // namespace ReportDraw
