// The names that carry cell identities, as a later update reads them back.

#include "src/reportdraw/lhexcel/cell_identity.h"

#include <gtest/gtest.h>

namespace
{

using ReportDraw::ParseName;

TEST(CellNames, ParseBackAsTheyWereMadeAndRefuseTheRest)
{
    struct Case
    {
        const char* name;
        int kind; // -1: refused
        int64_t id;
    };
    const Case cases[] = {
        {"Sheet1!LH_COLUMN_5", 6, 5},
        {"lh_column_5", 6, 5},
        {"LH__COLUMN__5", 6, 5},
        {"LH_ROW_12_x", 7, 12},
        {"LH_ROW_-125", 7, -125},
        {"LH_DATA_0", 10, 0},
        // A sheet's own name may hold "!"; the name proper follows the last one.
        {"'Q1!Totals'!LH_ROW_42", 7, 42},
        {"'Bob''s!2024'!LH_COLUMN_7", 6, 7},
        {"LH_COLUMN_x", -1, 0},
        {"LH_COLUMN_-1", -1, 0},
        {"LH_FOO_5", -1, 0},
        {"XX_COLUMN_5", -1, 0},
        {"LH_COLUMN", -1, 0},
    };
    for (const Case& c : cases)
    {
        int kind = -1;
        int64_t id = 0;
        const bool parsed = ParseName(c.name, kind, id);
        EXPECT_EQ(parsed, c.kind >= 0) << c.name;
        if (parsed && c.kind >= 0)
        {
            EXPECT_EQ(kind, c.kind) << c.name;
            EXPECT_EQ(id, c.id) << c.name;
        }
    }
    EXPECT_EQ(ReportDraw::FormatName(ReportDraw::kNameColumn, 1234027), "LH_COLUMN_1234027");
}

TEST(CellNames, IdentitiesComeFromTheAxisItemsAndOnlyForReportsThatHaveThem)
{
    ReportDefTag definition;
    definition.rowAxisType = 1; // identifying
    definition.rowItems.resize(8);
    definition.rowItems[7].key = 1234;
    CReport report;
    report.definition = &definition;
    ReportDraw::CLHDataIdentifier identifier;
    identifier.Attach(&report);
    ASSERT_TRUE(identifier.IsValid());
    ReportRowRecord row{7, 2 << 2};
    identifier.SetRowData(&row);
    std::string name;
    int64_t id = 0;
    EXPECT_TRUE(identifier.GetName(ReportDraw::kNameRow, name, id));
    EXPECT_EQ(name, "LH_ROW_123427");

    // One data id per sheet row, at its first cell.
    identifier.SetCurrentRow(5);
    EXPECT_TRUE(identifier.GetId(ReportDraw::kNameData, id));
    EXPECT_EQ(id, 5);
    EXPECT_FALSE(identifier.GetId(ReportDraw::kNameData, id));

    // Rows and columns both by axis 0 have identities only in the plain layout.
    definition.rowAxisType = 0;
    definition.layout = 6;
    identifier.Attach(&report);
    EXPECT_FALSE(identifier.IsValid());
    EXPECT_THROW(identifier.Attach(nullptr), ReportDraw::CLHDataIdentifierDataCreationException);
}

} // namespace
