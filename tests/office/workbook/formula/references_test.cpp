/*
 * Tests FindSheetReferences, which gives the position and length of the references in a formula's
 * text that point at one sheet. References to other sheets, whole columns and rows, #REF!, names
 * and quoted text are left out. The last test uses the spans the way an update does, by cutting
 * them out of the text and putting new addresses in.
 */
#include "office/workbook/formula/references.h"

#include <gtest/gtest.h>

#include <string>

using namespace Office::Formula;

namespace
{

std::vector<std::string> Found(std::string_view formula, std::string_view thisSheet = {})
{
    std::vector<std::string> texts;
    for (const auto& span : FindSheetReferences(formula, thisSheet))
        texts.emplace_back(formula.substr(span.position, span.length));
    return texts;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(FormulaReferences, ListsThisSheetsCellsAndRangesInOrder)
{
    const struct
    {
        std::string_view formula;
        Texts found;
    } cases[] = {
        {"=SUM(C5:C9)*$D$2", {"C5:C9", "$D$2"}},
        {"=LOG10(G10)", {"G10"}},
        {"=\"B3: \"&B3", {"B3"}},
        {"=Other!B3+B3", {"B3"}},
        {"='P&L'!B3+B3+'Bob''s'!C4", {"B3"}},
        {"=Total+SUM(D:D)+SUM(12:12)+B3", {"B3"}},
        {"=#REF!+Sheet1!#REF!+A1", {"A1"}},
        {"=ROUND(IF(B5=0, 0, C5/B5),5)", {"B5", "C5", "B5"}},
        {"=[1]Sheet1!A1+A2", {"A2"}},
        {"=B3-", {}},
        {"plain text", {}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(Found(item.formula), item.found) << item.formula;
}

TEST(FormulaReferences, ThisSheetByNameGivesThePartAfterItsName)
{
    // The sheet name matches in any letter case. The span covers B3 and not Data!, so a
    // replacement leaves the qualifier standing.
    EXPECT_EQ(Found("=Data!B3+'Data'!C4+Other!D5+E6", "data"), (Texts{"B3", "C4", "E6"}));
    EXPECT_EQ(Found("='It''s!'!B3", "It's!"), (Texts{"B3"}));
}

TEST(FormulaReferences, ReplacingASpanKeepsTheRestOfTheText)
{
    // The update puts a moved reference in place of the old one, from the last span to the first.
    std::string formula = "=LOG10(G10)&\"B3: \"&B3+Other!B3";
    const auto spans = FindSheetReferences(formula);
    ASSERT_EQ(spans.size(), 2u);
    // Going backwards keeps the earlier positions valid even if a new reference is longer or
    // shorter than the old one.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        formula.replace(it->position, it->length, formula.substr(it->position, 1) == "G" ? "G12" : "B5");
    EXPECT_EQ(formula, "=LOG10(G12)&\"B3: \"&B5+Other!B3");
}
