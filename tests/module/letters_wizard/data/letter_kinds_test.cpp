#include "src/letters/data/letter_types.h"

#include <gtest/gtest.h>

TEST(LetterTypes, KindsAndTypesConvertBothWays)
{
    struct Case
    {
        std::int16_t kind;
        LHLetterTypes type;
        std::int32_t nameList;
    };
    const Case cases[] = {{0, kLetterEstimate, -1},  {1, kLetterCustomer, 1},   {2, kLetterVendor, 2},
                          {3, kLetterEmployee, 3},   {4, kLetterOtherNames, 4}, {5, kLetterAllNames, 0},
                          {6, kLetterCollection, 1}, {7, kLetterInvoice, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(WizardKindToLetterType(c.kind), c.type) << c.kind;
        EXPECT_EQ(LetterTypeToWizardKind(c.type), c.kind) << c.kind;
        EXPECT_EQ(WizardKindToNameList(c.kind), c.nameList) << c.kind;
    }
}

TEST(LetterTypes, UnknownValuesFallBackToEstimate)
{
    EXPECT_EQ(LetterTypeToWizardKind(kLetterCustomiseTemplates), kKindEstimate);
    EXPECT_EQ(LetterTypeToWizardKind(8), kKindEstimate);
    EXPECT_EQ(WizardKindToLetterType(9), kLetterEstimate);
    EXPECT_EQ(WizardKindToNameList(9), -1);
    EXPECT_STREQ(WizardKindName(4), "Other Name");
}
