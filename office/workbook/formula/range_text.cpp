/*
 * Turns text that names cells into a list of parts by letting the formula parser read it and then
 * walking the parsed tree. ParseRangeText supplies the leading equals sign if the text lacks it,
 * steps through unions and brackets, and hands an operand's node to PartOf, which makes one part
 * of its token or refuses it. A single refusal drops the whole result, so a caller gets a full
 * list or none.
 */
#include "office/workbook/formula/range_text.h"

#include <algorithm>

namespace Office::Formula
{

namespace
{

std::optional<RangePart> PartOf(const Formula& formula, const Node& node)
{
    const Token& token = formula.Tokens()[node.token];
    RangePart part;
    if (token.kind == TokenKind::Error && token.code == static_cast<uint8_t>(ErrorCode::Reference))
    {
        part.deleted = true;
        return part;
    }
    if (token.kind != TokenKind::Reference && token.kind != TokenKind::Name)
        return std::nullopt;
    if (formula.IsExternal(token))
        return std::nullopt;
    part.sheet = formula.SheetOf(token);
    if (token.sheet == kDeletedSheet)
    {
        part.deleted = true;
        return part;
    }
    if (token.kind == TokenKind::Name)
    {
        part.name = formula.TokenText(token);
        return part;
    }
    part.deleted = token.reference.Has(Reference::kDeleted);
    const Area& area = token.reference.area;
    // Corners may be written in either order: "C9:B3" gives rows 3 to 9 and columns 2 to 3, as
    // "B3:C9" does.
    part.area = {std::min(area.firstRow, area.lastRow), std::min(area.firstColumn, area.lastColumn),
                 std::max(area.firstRow, area.lastRow), std::max(area.firstColumn, area.lastColumn)};
    return part;
}

} // namespace

std::optional<std::vector<RangePart>> ParseRangeText(std::string_view text, const ParseOptions& options)
{
    const bool withEquals = !text.empty() && text.front() == '=';
    ParseOptions unions = options;
    unions.topLevelUnion = true;
    std::optional<Formula> formula;
    try
    {
        formula = Formula::Parse(withEquals ? std::string(text) : "=" + std::string(text), unions);
    }
    catch (const FormulaError&)
    {
        return std::nullopt; // no range text, which the caller reports in its own way
    }
    std::vector<RangePart> parts;
    std::vector<const Node*> pending{&formula->Root()};
    while (!pending.empty())
    {
        const Node* node = pending.back();
        pending.pop_back();
        switch (node->kind)
        {
        case Node::Kind::Union:
            // The second member goes on the stack first, so that the first is popped first and
            // "B3,C4" gives B3 before C4.
            pending.push_back(&formula->Child(*node, 1));
            pending.push_back(&formula->Child(*node, 0));
            break;
        case Node::Kind::Paren:
            pending.push_back(&formula->Child(*node, 0));
            break;
        case Node::Kind::Operand: {
            auto part = PartOf(*formula, *node);
            if (!part)
                return std::nullopt;
            parts.push_back(std::move(*part));
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return parts;
}

} // namespace Office::Formula
