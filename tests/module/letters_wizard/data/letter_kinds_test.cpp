/*
 * Checks the conversions between wizard kinds, letter types and name lists for kinds 0 to 7, then
 * the fallbacks for values beyond them.
 */
#include "src/letters/data/letter_kinds.h"

#include <gtest/gtest.h>

TEST(LetterTypes, KindsAndTypesConvertBothWays)
{
    struct Case
    {
        std::int16_t kind;
        LHLetterTypes type;
        std::int32_t nameList;
    };
    // Kinds 1 and 6 share name list 1, so a list number can't be turned back into a kind. Kinds 0
    // and 7 give -1, the same answer as an unknown kind.
    const Case cases[] = {{0, kEstimateLetter, -1},  {1, kCustomerLetter, 1},   {2, kVendorLetter, 2},
                          {3, kEmployeeLetter, 3},   {4, kOtherNamesLetter, 4}, {5, kAllNamesLetter, 0},
                          {6, kCollectionLetter, 1}, {7, kInvoiceLetter, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(WizardKindToLetterType(c.kind), c.type) << c.kind;
        EXPECT_EQ(LetterTypeToWizardKind(c.type), c.kind) << c.kind;
        EXPECT_EQ(WizardKindToNameList(c.kind), c.nameList) << c.kind;
    }
}

TEST(LetterTypes, UnknownValuesFallBackToEstimate)
{
    EXPECT_EQ(LetterTypeToWizardKind(kCustomiseLetterTemplates), kKindEstimate);
    EXPECT_EQ(LetterTypeToWizardKind(8), kKindEstimate);
    EXPECT_EQ(WizardKindToLetterType(9), kEstimateLetter);
    EXPECT_EQ(WizardKindToNameList(9), -1);
    EXPECT_STREQ(WizardKindName(4), "Other Name");
}
