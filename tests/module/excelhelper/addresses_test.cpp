/*
 * Tests the helpers that translate between column numbers, letters and cell addresses, and those
 * that take references in formulas apart. Column letters convert from and to an index that starts
 * at 0, while the address functions take row and column counted from 1. The cases sit where the
 * number of letters changes, where input is empty or too long, and where a formula refers to a
 * deleted sheet.
 */
#include "src/frame/excelhelper/excel_helper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

TEST(ColumnLetters, ConvertBothWaysAtTheEdgesOfEachLength)
{
    // Two letters begin at 26 and end at 26 + 26 * 26 - 1 = 701, so 702 is the first with three.
    const struct
    {
        int index;
        const char* letters;
    } cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& row : cases)
    {
        EXPECT_EQ(ExcelHelper::ColumnIndexToLetters(row.index), row.letters);
        EXPECT_EQ(ExcelHelper::ColumnLettersToIndex(row.letters), row.index);
    }
    // An index below zero and an empty text have no counterpart, so they give "" and -1.
    EXPECT_EQ(ExcelHelper::ColumnIndexToLetters(-1), "");
    EXPECT_EQ(ExcelHelper::ColumnLettersToIndex(""), -1);
    EXPECT_EQ(ExcelHelper::ColumnLettersToIndex("aa"), 26);
    // Letters of a long name in a formula stay a column far to the right, however many there are.
    constexpr int kFarRight = std::numeric_limits<int>::max() - 2;
    // Seven Z would be index 8353082581, beyond an int, so the result stops at a fixed limit
    // instead of wrapping round.
    EXPECT_EQ(ExcelHelper::ColumnLettersToIndex("ZZZZZZZ"), kFarRight);
    EXPECT_EQ(ExcelHelper::ColumnLettersToIndex(std::string(400, 'Q')), kFarRight);
    EXPECT_EQ(ExcelHelper::ColumnLettersToIndex("TotalRevenueForecastForTheYear"), kFarRight);
}

TEST(ColumnLetters, AreInverseBeyondTheLastColumn)
{
    // Runs past 16383, the last column of a sheet, and stops at the first mismatch rather than
    // reporting thousands.
    for (int index = 0; index < 20000; ++index)
        ASSERT_EQ(ExcelHelper::ColumnLettersToIndex(ExcelHelper::ColumnIndexToLetters(index)), index) << index;
}

TEST(Addresses, NameCellsColumnsAndRanges)
{
    // Row first, then column: 2 means B here, whereas ColumnIndexToLetters gives B for 1.
    EXPECT_STREQ(ExcelHelper::FormatCellAddress({7, 2}), "B7");
    EXPECT_STREQ(ExcelHelper::FormatCellAddress({1048576, 16384}), "XFD1048576");
    EXPECT_STREQ(ExcelHelper::FormatRangeAddress(3), "C:C");
    EXPECT_STREQ(ExcelHelper::FormatCellRangeAddress({7, 2}, {9, 4}), "B7:D9");
}

TEST(CellReference, SplitsLettersRowAndAnchors)
{
    // Parsing ends at the colon, so "$B3:C4" yields only B and 3. Letters keep their case, and a
    // missing row gives 0.
    const struct
    {
        const char* reference;
        const char* letters;
        LONG row;
        bool columnAbsolute;
        bool rowAbsolute;
    } cases[] = {
        {"$A$1", "A", 1, true, true},     {"A$12", "A", 12, false, true}, {"$B3:C4", "B", 3, true, false},
        {"xfd9", "xfd", 9, false, false}, {"CC", "CC", 0, false, false},
    };
    for (const auto& row : cases)
    {
        // The starting values differ from every expected result, so an output left unwritten would
        // fail.
        std::string letters = "old";
        LONG number = -1;
        bool columnAbsolute = false;
        bool rowAbsolute = false;
        ExcelHelper::ParseCellReference(row.reference, letters, &number, &columnAbsolute, &rowAbsolute);
        EXPECT_EQ(letters, row.letters) << row.reference;
        EXPECT_EQ(number, row.row) << row.reference;
        EXPECT_EQ(columnAbsolute, row.columnAbsolute) << row.reference;
        EXPECT_EQ(rowAbsolute, row.rowAbsolute) << row.reference;
    }
}

TEST(DeletedSheetReferences, LeaveTheOtherMembersOfAFormula)
{
    // The reference goes together with the comma that joined it, on either side. Standing alone it
    // leaves just "=", and references to another sheet stay.
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"=SUM(Data!#REF!,Other!A1)", "=SUM(Other!A1)"},
        {"=SUM(Other!A1,Data!#REF!)", "=SUM(Other!A1)"},
        {"=Data!#REF!", "="},
        {"=Other!#REF!", "=Other!#REF!"},
    };
    for (const auto& row : cases)
    {
        CString text = row.before;
        ExcelHelper::RemoveDeletedSheetRefs(text, "Data");
        EXPECT_STREQ(text, row.after) << row.before;
    }
}

} // namespace
