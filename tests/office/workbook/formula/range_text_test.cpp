/*
 * Tests ParseRangeText, which turns range text into a list of parts, each an area, a name or a
 * deleted reference with an optional sheet. Parts flattens that list to short strings, so a whole
 * result is compared at once.
 */
#include "office/workbook/formula/range_text.h"

#include <gtest/gtest.h>

using namespace Office::Formula;

namespace
{

// Members as "sheet|A1 text", "name:Total" or "#REF!".
std::vector<std::string> Parts(std::string_view text, const ParseOptions& options = {})
{
    const auto parts = ParseRangeText(text, options);
    if (!parts)
        return {"(none)"};
    std::vector<std::string> shown;
    for (const auto& part : *parts)
    {
        const std::string sheet = part.sheet.empty() ? "" : part.sheet + "|";
        // Deleted is asked first and the name second, so the area is turned into text only for a
        // part that is neither.
        shown.push_back(part.deleted         ? sheet + "#REF!"
                        : !part.name.empty() ? sheet + "name:" + part.name
                                             : sheet + AreaText(part.area));
    }
    return shown;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(FormulaRangeText, ReadsWhatRangeAndNamesTake)
{
    EXPECT_EQ(Parts("B3"), Texts{"B3"});
    // A whole column comes back with its full row span, and the dollar signs are not shown.
    EXPECT_EQ(Parts("=$D:$D"), Texts{"D1:D1048576"});
    EXPECT_EQ(Parts("12:12"), Texts{"A12:XFD12"});
    // The corners are put in order: C9:B3 becomes B3:C9.
    EXPECT_EQ(Parts("'P&L'!C9:B3"), Texts{"P&L|B3:C9"});
    EXPECT_EQ(Parts("=Sheet1!$5:$5,Sheet1!$6:$6,(B2,C3)"), (Texts{"Sheet1|A5:XFD5", "Sheet1|A6:XFD6", "B2", "C3"}));
    EXPECT_EQ(Parts("Total,Data!Rate"), (Texts{"name:Total", "Data|name:Rate"}));
    EXPECT_EQ(Parts("=Sheet1!#REF!,#REF!"), (Texts{"Sheet1|#REF!", "#REF!"}));
    EXPECT_EQ(Parts("=R5,R6C2", {.notation = Notation::R1C1}), (Texts{"A5:XFD5", "B6"}));
}

TEST(FormulaRangeText, RefusesWhatNamesNoCells)
{
    const std::string_view cases[] = {"", "=", "A1+1", "SUM(A1)", "5", "A1 B1", "[1]Sheet1!A1", "A1:", "'Open!A1"};
    for (const auto text : cases)
        EXPECT_EQ(Parts(text), Texts{"(none)"}) << text;
}
