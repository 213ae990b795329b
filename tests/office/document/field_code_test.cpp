/*
 * Checks how the text of a field code is parsed and applied, with plain strings and no document.
 * Parse yields a FieldCode that tells whether it is a merge field and for which column, and
 * MergeResult then turns a record's value into the text to show.
 */
#include "office/document/field_code.h"

#include <gtest/gtest.h>

namespace Office
{
namespace
{

TEST(FieldCode, NamesAndSwitchesAsWordWritesThem)
{
    struct Case
    {
        const char* instruction;
        const char* name;
    };
    // Covers a bare name, a quoted one, a switch straight after the closing quote, double blanks
    // kept inside quotes, a lower-case keyword with curly quotes, and escaped quotes. The curly
    // literal is split because the C of Curly would otherwise be read as one more hex digit.
    for (const Case& item : {Case{" MERGEFIELD CustomerName \\* MERGEFORMAT ", "CustomerName"},
                             Case{" MERGEFIELD \"Hello world\" ", "Hello world"},
                             Case{"MERGEFIELD  \"More than  one space\"\\* MERGEFORMAT", "More than  one space"},
                             Case{" mergefield \xE2\x80\x9C"
                                  "Curly\xE2\x80\x9D ",
                                  "Curly"},
                             Case{" MERGEFIELD \"Say \\\"hi\\\"\" ", "Say \"hi\""}})
    {
        const FieldCode code = FieldCode::Parse(item.instruction);
        EXPECT_TRUE(code.IsMergeField()) << item.instruction;
        EXPECT_EQ(code.Name(), item.name) << item.instruction;
    }
    // Another kind of field and an empty code both parse without an error.
    EXPECT_FALSE(FieldCode::Parse(" PAGE \\* Arabic ").IsMergeField());
    EXPECT_EQ(FieldCode::Parse("").Name(), "");
}

TEST(FieldCode, MergeResultAppliesTextBeforeAfterAndCase)
{
    const FieldCode code = FieldCode::Parse(" MERGEFIELD Name \\b \"Dear \" \\f \",\" \\* Upper \\* MERGEFORMAT ");
    // Upper changes the value alone: "Dear " keeps its small letters.
    EXPECT_EQ(code.MergeResult("ann lee"), "Dear ANN LEE,");
    EXPECT_EQ(code.MergeResult(""), "") << "an empty value brings no \\b or \\f text";
    EXPECT_EQ(FieldCode::Parse("MERGEFIELD a \\* Caps").MergeResult("ann  lee"), "Ann  Lee");
    EXPECT_EQ(FieldCode::Parse("MERGEFIELD a \\* FirstCap").MergeResult("ann lee"), "Ann lee");
    // The two-byte letter stays as it is while X becomes x, so case switches change ASCII letters
    // and leave UTF-8 sequences whole.
    EXPECT_EQ(FieldCode::Parse("MERGEFIELD a \\* Lower").MergeResult("\xC3\x86X"), "\xC3\x86x");
    EXPECT_EQ(FieldCode::Parse("MERGEFIELD a \\* MERGEFORMAT").MergeResult("As Is"), "As Is");
}

TEST(FieldCode, ReportedCodeIsPaddedWithBlanks)
{
    EXPECT_EQ(FieldCodeAsReported("MERGEFIELD Type"), " MERGEFIELD Type ");
    EXPECT_EQ(FieldCodeAsReported(" MERGEFIELD Type "), " MERGEFIELD Type ");
}

} // namespace
} // namespace Office
