/*
 * Finds the places in a formula's text where cells or ranges of one sheet stand, by parsing the
 * text and using the tokens' source positions instead of searching the characters.
 * FindSheetReferences goes through the tokens in order, keeps those that IsCellOrRange accepts,
 * and cuts a sheet qualifier off the span. Text without a leading equals sign gives an empty list.
 */
#include "office/workbook/formula/references.h"

#include "office/workbook/formula/tokenizer.h"

namespace Office::Formula
{

namespace
{

bool IsCellOrRange(const Token& token)
{
    return token.kind == TokenKind::Reference &&
           (token.reference.flags & (Reference::kDeleted | Reference::kWholeColumns | Reference::kWholeRows)) == 0;
}

} // namespace

std::vector<ReferenceSpan> FindSheetReferences(std::string_view formula, std::string_view thisSheet)
{
    std::vector<ReferenceSpan> spans;
    if (formula.empty() || formula.front() != '=')
        return spans;
    Formula tokens;
    try
    {
        tokens = Formula::Parse(formula);
    }
    catch (const FormulaError&)
    {
        return spans; // not a formula that Excel would hold, so nothing in it is a reference
    }
    for (const Token& token : tokens.Tokens())
    {
        if (!IsCellOrRange(token))
            continue;
        const std::string_view source = formula.substr(token.sourceOffset, token.sourceLength);
        if (token.sheet == kNoSheet)
        {
            spans.push_back({token.sourceOffset, token.sourceLength});
            continue;
        }
        // Without a sheet name to compare, references that carry a qualifier are all left out;
        // plain ones were taken above.
        if (thisSheet.empty() || tokens.IsExternal(token) || !SameSheetName(tokens.SheetOf(token), thisSheet))
            continue;
        size_t bang = 0;
        if (source.front() == '\'')
        {
            // The quoted name may itself hold "!"; a doubled quote stays inside it.
            for (bang = 1; bang < source.size(); ++bang)
            {
                if (source[bang] == '\'' && (bang + 1 >= source.size() || source[bang + 1] != '\''))
                    break;
                if (source[bang] == '\'')
                    ++bang;
            }
            ++bang;
        }
        else
            bang = source.find('!');
        const std::string_view rest = source.substr(bang + 1);
        if (rest.find('!') != std::string_view::npos)
            continue; // "S3!B7:'S3'!B25" has no plain part to replace
        // For "'It''s'!C5" the loop steps over the doubled quote and bang ends at 7, so the span
        // starts 8 bytes into the token and is 2 long.
        spans.push_back({token.sourceOffset + bang + 1, rest.size()});
    }
    return spans;
}

} // namespace Office::Formula
