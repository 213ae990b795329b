#include "office/workbook/sheet_formula_text.h"

#include "office/workbook/cell_reference.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/worksheet.h"

namespace Office
{
namespace
{

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

bool LooksLikeReference(std::string_view name)
{
    if (ParseCellAddress(name))
        return true;
    const std::string folded = FoldCase(name);
    if (folded == "TRUE" || folded == "FALSE")
        return true;
    // R1C1 forms: R, C, R1, C1, R1C1.
    size_t at = 0;
    if (at < folded.size() && folded[at] == 'R')
        for (++at; at < folded.size() && folded[at] >= '0' && folded[at] <= '9'; ++at)
        {
        }
    if (at < folded.size() && folded[at] == 'C')
        for (++at; at < folded.size() && folded[at] >= '0' && folded[at] <= '9'; ++at)
        {
        }
    return at == folded.size() && at > 0;
}

} // namespace

std::string QuoteSheetName(std::string_view name)
{
    bool plain = !name.empty() && !(name.front() >= '0' && name.front() <= '9') && name.front() != '.' &&
                 !LooksLikeReference(name);
    for (const char c : name)
        plain = plain && IsNameCharacter(c);
    if (plain)
        return std::string(name);
    std::string quoted = "'";
    for (const char c : name)
    {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

std::string RenameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to)
{
    const std::string wanted = FoldCase(from);
    std::string out;
    out.reserve(formula.size());
    size_t at = 0;
    while (at < formula.size())
    {
        const char c = formula[at];
        if (c == '"')
        {
            // A text constant, with doubled quotes inside.
            size_t end = at + 1;
            while (end < formula.size() &&
                   !(formula[end] == '"' && (end + 1 >= formula.size() || formula[end + 1] != '"')))
                end += formula[end] == '"' ? 2 : 1;
            out.append(formula.substr(at, end + 1 - at));
            at = end + 1;
            continue;
        }
        if (c == '\'')
        {
            std::string name;
            size_t end = at + 1;
            while (end < formula.size())
            {
                if (formula[end] == '\'' && end + 1 < formula.size() && formula[end + 1] == '\'')
                {
                    name += '\'';
                    end += 2;
                    continue;
                }
                if (formula[end] == '\'')
                    break;
                name += formula[end++];
            }
            const bool qualifier = end + 1 < formula.size() && (formula[end + 1] == '!' || formula[end + 1] == ':');
            if (qualifier && FoldCase(name) == wanted)
                out += QuoteSheetName(to);
            else
                out.append(formula.substr(at, std::min(end + 1, formula.size()) - at));
            at = end + 1;
            continue;
        }
        const bool startsName = IsNameCharacter(c) && (at == 0 || !IsNameCharacter(formula[at - 1]));
        if (startsName)
        {
            size_t end = at;
            while (end < formula.size() && IsNameCharacter(formula[end]))
                ++end;
            const std::string_view name = formula.substr(at, end - at);
            const bool qualifier = end < formula.size() && (formula[end] == '!' || formula[end] == ':') &&
                                   (at == 0 || formula[at - 1] != '!');
            if (qualifier && FoldCase(name) == wanted &&
                (formula[end] == '!' || formula.find('!', end) != std::string_view::npos))
                out += QuoteSheetName(to);
            else
                out.append(name);
            at = end;
            continue;
        }
        out += c;
        ++at;
    }
    return out;
}

void RenameSheetInFormulas(Worksheet& sheet, std::string_view from, std::string_view to)
{
    for (auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
        {
            if (cell.kind != CellKind::Formula)
                continue;
            CellFormula& formula = sheet.FormulaOf(cell);
            if (formula.text.empty())
                continue;
            std::string renamed = RenameSheetInFormula(formula.text, from, to);
            if (renamed != formula.text)
            {
                formula.text = std::move(renamed);
                sheet.MarkChanged();
            }
        }
}

} // namespace Office
