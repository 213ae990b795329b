// The references of an old cell name as an update reads them: this sheet's qualifier off, as a spreadsheet writes
// it, and the references to deleted cells dropped.

#include "src/reportdraw/lhexcel/sheet_qualifier.h"

#include <gtest/gtest.h>

namespace
{

using namespace ReportDraw;

TEST(OldCellReferences, LoseTheirOwnSheetsQualifierInEveryWayItIsWritten)
{
    struct Case
    {
        const char* sheet;
        const char* references;
        const char* stripped;
    };
    const Case cases[] = {
        {"Sheet1", "=Sheet1!$5:$5,Sheet1!$6:$6", "=$5:$5,$6:$6"},
        {"P&L", "='P&L'!$5:$5,'P&L'!$7:$7", "=$5:$5,$7:$7"},
        {"Bob's 2024", "='Bob''s 2024'!$B$3", "=$B$3"},
        {"My Sheet", "='my sheet'!$A$1:'My Sheet'!$B$2", "=$A$1:$B$2"},
        // Another sheet's qualifier stays, also one that ends in this sheet's name.
        {"Data", "=Data!$5:$5,OldData!$6:$6,'Data 2'!$7:$7", "=$5:$5,OldData!$6:$6,'Data 2'!$7:$7"},
        // A comma inside a quoted name is not a separator.
        {"a,b", "='a,b'!$5:$5,'a,b'!$6:$6", "=$5:$5,$6:$6"},
        {"Sheet1", "=$5:$5", "=$5:$5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithoutSheetQualifier(c.references, c.sheet), c.stripped) << c.references;
}

TEST(OldCellReferences, DropWhatPointsAtDeletedCells)
{
    EXPECT_EQ(WithoutDeletedReferences("=Sheet1!#REF!,Sheet1!$6:$6", "Sheet1"), "=Sheet1!$6:$6");
    EXPECT_EQ(WithoutDeletedReferences("='P&L'!$5:$5,#REF!", "P&L"), "='P&L'!$5:$5");
    EXPECT_EQ(WithoutDeletedReferences("=#REF!", "Sheet1"), "=");
}

TEST(OldCellReferences, BackupNamesAreCutBetweenCharacters)
{
    EXPECT_EQ(CutSheetName("Short", 22), "Short");
    EXPECT_EQ(CutSheetName(std::string(31, 'x'), 22), std::string(22, 'x'));
    // "é" takes two bytes; the cut falls before it rather than inside it.
    EXPECT_EQ(CutSheetName(std::string(21, 'x') + "\xC3\xA9" + "yy", 22), std::string(21, 'x'));
}

} // namespace
