/*
 * Writes a formula back as text, in A1 notation or, given a base cell, in R1C1 notation. It goes
 * through the tokens in order and doesn't use the expression tree, so parentheses and spaces come
 * out where they stood. References are written from their stored coordinates and flags, so the
 * text follows those values rather than the source spelling. The choice of notation is passed down
 * as a pointer to the base cell, where null means A1.
 */
#include "office/workbook/formula/formula.h"
#include "office/workbook/formula/tokenizer.h"

namespace Office::Formula
{

namespace
{

void AppendA1Corner(std::string& text, int32_t row, int32_t column, bool rowAbsolute, bool columnAbsolute)
{
    if (columnAbsolute)
        text += '$';
    AppendColumnLetters(text, column);
    if (rowAbsolute)
        text += '$';
    text += std::to_string(row);
}

// Writes one half of an R1C1 reference. With base row 5, an absolute row 3 gives "R3", a relative
// row 3 gives "R[-2]", and a relative row 5 just "R".
void AppendR1C1Part(std::string& text, char letter, int32_t target, int32_t base, bool absolute)
{
    text += letter;
    if (absolute)
        text += std::to_string(target);
    else if (target != base)
        text += '[' + std::to_string(target - base) + ']';
}

} // namespace

std::string_view Formula::SheetOf(const Token& token) const
{
    if (token.sheet < 0)
        return {};
    return m_sheets[static_cast<size_t>(token.sheet)];
}

// A stored name that begins with "[" or a quote already has the form in which it is written, so
// PrintToken copies it as it is instead of passing it to AppendSheetQualifier.
bool Formula::IsExternal(const Token& token) const
{
    const std::string_view sheet = SheetOf(token);
    return !sheet.empty() && (sheet.front() == '[' || sheet.front() == '\'');
}

std::string Formula::Text() const
{
    return Print(nullptr);
}

std::string Formula::TextR1C1(Cell base) const
{
    return Print(&base);
}

std::string Formula::Print(const Cell* r1c1Base) const
{
    std::string text;
    constexpr size_t kCharactersPerToken = 6;
    text.reserve(m_tokens.size() * kCharactersPerToken + m_pool.size() + 1);
    text += '=';
    for (const Token& token : m_tokens)
        PrintToken(text, token, r1c1Base);
    // Spaces are stored with the token they precede, so those after the last token need a place of
    // their own.
    text += Pooled(m_trailingOffset, m_trailingLength);
    return text;
}

void Formula::PrintToken(std::string& text, const Token& token, const Cell* r1c1Base) const
{
    // These spaces matter for more than looks: an intersection is written by nothing else, and
    // without them "A1:B2 B1:C3" would lose its operator.
    text += Pooled(token.spaceOffset, token.spaceLength);
    if (token.sheet != kNoSheet && (token.kind == TokenKind::Reference || token.kind == TokenKind::Name))
    {
        if (token.sheet == kDeletedSheet)
            text += ErrorText(ErrorCode::Reference);
        else if (IsExternal(token))
            text += SheetOf(token);
        else
        {
            AppendSheetQualifier(text, SheetOf(token));
        }
        // The "#REF!" of a deleted sheet already ends in an exclamation mark.
        if (token.sheet != kDeletedSheet)
            text += '!';
    }
    switch (token.kind)
    {
    case TokenKind::Number:
        // Written from the numeric value, not from the digits of the source.
        AppendNumber(text, NumberOf(token));
        return;
    case TokenKind::Text:
    case TokenKind::Name:
        text += TokenText(token);
        return;
    case TokenKind::Function:
        // The opening parenthesis belongs to the function token, while its closing one is a Close
        // token like any other.
        text += TokenText(token);
        text += '(';
        return;
    case TokenKind::Boolean:
        text += token.code ? "TRUE" : "FALSE";
        return;
    case TokenKind::Error:
        text += ErrorText(static_cast<ErrorCode>(token.code));
        return;
    case TokenKind::Reference:
        PrintReference(text, token.reference, r1c1Base);
        return;
    case TokenKind::Operator:
        text += OperatorText(static_cast<Operator>(token.code));
        return;
    case TokenKind::Open:
        text += '(';
        return;
    case TokenKind::Close:
        text += ')';
        return;
    case TokenKind::Separator:
        // The same token serves between arguments, in unions and between the columns of an array.
        text += ',';
        return;
    case TokenKind::ArrayOpen:
        text += '{';
        return;
    case TokenKind::ArrayClose:
        text += '}';
        return;
    case TokenKind::ArrayRow:
        text += ';';
        return;
    }
}

void Formula::PrintReference(std::string& text, const Reference& reference, const Cell* r1c1Base) const
{
    const Area& area = reference.area;
    const bool firstRowAbsolute = reference.Has(Reference::kFirstRowAbsolute);
    const bool firstColumnAbsolute = reference.Has(Reference::kFirstColumnAbsolute);
    const bool lastRowAbsolute = reference.Has(Reference::kLastRowAbsolute);
    const bool lastColumnAbsolute = reference.Has(Reference::kLastColumnAbsolute);
    // Tested before either notation, because a deleted reference has no coordinates to show.
    if (reference.Has(Reference::kDeleted))
    {
        text += ErrorText(ErrorCode::Reference);
        return;
    }
    if (r1c1Base)
    {
        const Cell& base = *r1c1Base;
        // Remembers where this reference begins, since text already holds the tokens before it.
        const size_t start = text.size();
        if (!reference.Has(Reference::kWholeColumns))
            AppendR1C1Part(text, 'R', area.firstRow, base.row, firstRowAbsolute);
        if (!reference.Has(Reference::kWholeRows))
            AppendR1C1Part(text, 'C', area.firstColumn, base.column, firstColumnAbsolute);
        if (!reference.Has(Reference::kArea))
            return;
        std::string second;
        if (!reference.Has(Reference::kWholeColumns))
            AppendR1C1Part(second, 'R', area.lastRow, base.row, lastRowAbsolute);
        if (!reference.Has(Reference::kWholeRows))
            AppendR1C1Part(second, 'C', area.lastColumn, base.column, lastColumnAbsolute);
        const bool whole = reference.Has(Reference::kWholeRows) || reference.Has(Reference::kWholeColumns);
        // A single whole row or column is written once: $B:$B gives "C2", not "C2:C2". The halves
        // are compared as text, so $B:B seen from column 2 gives "C2" and "C", which differ, and
        // is written "C2:C". Areas of cells keep both corners even when they are equal.
        if (!whole || std::string_view(text).substr(start) != second)
            text += ':' + second;
        return;
    }
    // Whole columns and rows show both ends even when these are the same, as in B:B, and leave out
    // the other coordinate. They must return before the corners below, which would add it.
    if (reference.Has(Reference::kWholeColumns))
    {
        text += firstColumnAbsolute ? "$" : "";
        AppendColumnLetters(text, area.firstColumn);
        text += lastColumnAbsolute ? ":$" : ":";
        AppendColumnLetters(text, area.lastColumn);
        return;
    }
    if (reference.Has(Reference::kWholeRows))
    {
        text += firstRowAbsolute ? "$" : "";
        text += std::to_string(area.firstRow);
        text += lastRowAbsolute ? ":$" : ":";
        text += std::to_string(area.lastRow);
        return;
    }
    AppendA1Corner(text, area.firstRow, area.firstColumn, firstRowAbsolute, firstColumnAbsolute);
    if (reference.Has(Reference::kArea))
    {
        text += ':';
        AppendA1Corner(text, area.lastRow, area.lastColumn, lastRowAbsolute, lastColumnAbsolute);
    }
}

} // namespace Office::Formula
