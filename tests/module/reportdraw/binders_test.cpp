// The column and row binders of an update against a sheet of the spreadsheet server: what they record of the old
// titles, and where they say the old columns and rows went.

#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "include/platform/excel/workbook.h"
#include "office/excel/excel_registration.h"
#include "src/frame/excelhelper/automation.h"
#include "src/reportdraw/binders/column_binder.h"
#include "src/reportdraw/binders/row_binder.h"
#include "src/reportdraw/lhexcel/cell_address.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using namespace ReportDraw;

// Plays the owner that both binders are reset with: the sheet they work on is the one
// TargetWorksheet returns, and PollCancel does nothing, so no cancel comes up in these tests.
class Binders : public testing::Test, public BinderOwner
{
protected:
    Binders()
    {
        // COM has to be up before an instance is created, and the server is registered before its
        // program id is used. The binders are reset last, when m_sheet is set and TargetWorksheet
        // has a sheet to give.
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
        IDispatchPtr started;
        EXPECT_EQ(started.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
        m_application = Xl::Application(started);
        m_book = m_application.Workbooks().Add();
        m_sheet = m_book.ActiveSheet();
        m_columns.Reset(this);
        m_rows.Reset(this);
    }
    ~Binders() override
    {
        m_book.Close(false);
        m_registration.reset();
        CoUninitialize();
    }

    Xl::Worksheet TargetWorksheet() const override { return m_sheet; }
    void PollCancel() override {}

    Xl::Range Cell(int32_t column, int32_t row) const { return m_sheet.Range(CellText(column, row)); }
    bool ReadTitle(int32_t column, int32_t row, int64_t id)
    {
        // The apostrophe is Excel's mark for text and not part of the title. The answer is
        // ReadColumn's own, so a test can see that an id was refused.
        Cell(column, row).SetValue("'Title " + std::to_string(id));
        return m_columns.ReadColumn(Cell(column, row), id);
    }

    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
    Xl::Application m_application;
    Xl::Workbook m_book;
    Xl::Worksheet m_sheet;
    CLhXlColumnBinder m_columns;
    CLhXlRowBinder m_rows;
};

TEST_F(Binders, EachNewColumnLandsWhereItsOldColumnStoodAndNeverLeftOfItsPlace)
{
    for (const auto& [column, id] : {std::pair{3, 31}, {4, 41}, {6, 61}})
        ASSERT_TRUE(ReadTitle(column, 2, id));
    // Old titles stand in columns 3, 4 and 6. Counted from column 3, the new column of index 2
    // would land in 5, one short of 6, hence the offset 1. Index 3, past the last title, keeps
    // that offset, and a negative index gets 0.
    m_columns.BuildOffsets(3);
    EXPECT_EQ(m_columns.GetColumnOffset(0), 0);
    EXPECT_EQ(m_columns.GetColumnOffset(1), 0);
    EXPECT_EQ(m_columns.GetColumnOffset(2), 1);
    EXPECT_EQ(m_columns.GetColumnOffset(3), 1);
    EXPECT_EQ(m_columns.GetColumnOffset(-1), 0);
    EXPECT_EQ(m_columns.GetFirstTitleRow(), 2);

    CLhXlColumnBinder left;
    left.Reset(this);
    Cell(2, 2).SetValue("'Early");
    ASSERT_TRUE(left.ReadColumn(Cell(2, 2), 7));
    left.BuildOffsets(3);
    EXPECT_EQ(left.GetColumnOffset(0), 0);
}

TEST_F(Binders, ColumnsInsertedAndDeletedShiftTheOldColumnsAfterThem)
{
    for (int32_t column = 3; column <= 6; ++column)
        ASSERT_TRUE(ReadTitle(column, 1, column * 10));
    // Four old columns, 3 to 6, are brought down to two. Column 5 itself still answers 5, since a
    // column shifts just for those deleted before it.
    m_columns.MatchColumnCount(2, 0);
    EXPECT_EQ(m_columns.GetShiftedColumn(5), 5);
    EXPECT_EQ(m_columns.GetShiftedColumn(3), 3);
    // Columns E and F went, from the right: what stood in G is in E now.
    EXPECT_EQ(m_columns.GetShiftedColumn(7), 5);

    CLhXlColumnBinder wider;
    wider.Reset(this);
    for (int32_t column = 3; column <= 4; ++column)
    {
        Cell(column, 1).SetValue("'Month");
        ASSERT_TRUE(wider.ReadColumn(Cell(column, 1), column));
    }
    // Two columns grow to five, so three are inserted after column 4: what stood in 5 is in 8,
    // while 4 stays.
    wider.MatchColumnCount(5, 0);
    EXPECT_EQ(wider.GetShiftedColumn(5), 8);
    EXPECT_EQ(wider.GetShiftedColumn(4), 4);
}

TEST_F(Binders, TheFirstTitleOfAnIdIsKeptAndAColumnsOwnTitleWinsOverOneAboveIt)
{
    m_sheet.Range("C:C").SetColumnWidth(12.57);
    m_sheet.Range("D:D").SetColumnWidth(10.5);
    ASSERT_TRUE(ReadTitle(3, 3, 5));
    // The second title with id 5 is refused and the record keeps column 3. Widths are recorded as
    // whole numbers: 12.57 gives 13 and 10.5 gives 10, so a half is not rounded up here.
    EXPECT_FALSE(ReadTitle(4, 3, 5));
    LhXlColumnInfo record;
    ASSERT_TRUE(m_columns.GetRecord(5, record));
    EXPECT_EQ(record.oldColumn, 3);
    EXPECT_EQ(record.width, 13);
    ASSERT_TRUE(ReadTitle(4, 3, 6));
    ASSERT_TRUE(m_columns.GetRecord(6, record));
    EXPECT_EQ(record.width, 10);

    // A title spanning the columns, on the line above, is read after the column's own.
    ASSERT_TRUE(ReadTitle(3, 2, 900));
    EXPECT_EQ(m_columns.GetColumnIdAt(3), 5);
    EXPECT_EQ(m_columns.GetColumnIdAt(8), -1);
    m_columns.SetColumnPosition(5, 3, 7);
    // No title with id 404 was read, so its position is not recorded and its new column stays -1.
    m_columns.SetColumnPosition(404, 3, 8);
    EXPECT_EQ(m_columns.GetNewColumn(5), 7);
    EXPECT_EQ(m_columns.GetNewColumn(404), -1);
}

TEST_F(Binders, RowsAnswerWhereOldRowsStoodAndWhereTheyWent)
{
    for (const auto& [row, id] : {std::pair{9, 13}, {5, 11}, {7, 12}})
    {
        Cell(1, row).SetValue("'Account " + std::to_string(id));
        ASSERT_TRUE(m_rows.ReadRow(Cell(1, row), id));
    }
    EXPECT_FALSE(m_rows.ReadRow(Cell(1, 9), 11));
    m_rows.ParseDataRows("=$12:$12,$40:$40");
    int32_t first = -1;
    int32_t last = -1;
    // The range joins both sources: 5 is the lowest title row and 40 the highest data row.
    ASSERT_TRUE(m_rows.GetRange(first, last));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 40);
    EXPECT_EQ(m_rows.GetRowIdAt(7), 12);
    EXPECT_EQ(m_rows.GetRowIdAt(8), -1);

    int64_t above = 0;
    int64_t below = 0;
    int32_t up = 0;
    int32_t down = 0;
    m_rows.FindNeighbourRows(7, above, up, below, down);
    EXPECT_EQ(above, 11);
    EXPECT_EQ(up, -2);
    EXPECT_EQ(below, 13);
    EXPECT_EQ(down, 2);
    above = -7;
    // No title stands above row 5, and the argument is then left as the caller set it, here -7.
    m_rows.FindNeighbourRows(5, above, up, below, down);
    EXPECT_EQ(above, -7);

    // Unlike a column, a row needn't have been read to get a new place: id 14 has no old row. By
    // new row the ids stand 12, 11, 13, 14 at 6, 8, 10, 12, so the row after that of id 11 is 10.
    for (const auto& [id, row] : {std::pair{11, 8}, {12, 6}, {13, 10}, {14, 12}})
        m_rows.SetRowPosition(id, row, 1);
    EXPECT_EQ(m_rows.GetNextNewRow(11), 10);
    EXPECT_EQ(m_rows.GetNextNewRow(14), -1);
    EXPECT_EQ(m_rows.GetNextNewRow(99), -1);
    // A row that moves again answers from its last place only.
    m_rows.SetRowPosition(13, 20, 1);
    EXPECT_EQ(m_rows.GetNextNewRow(11), 12);
    EXPECT_EQ(m_rows.GetOldRow(14), -1);
    EXPECT_EQ(m_rows.GetNewRow(13), 20);
    EXPECT_EQ(m_rows.LargestNewRow(), 20);
}

TEST_F(Binders, DataRowsOfALongUnionAreAllRecorded)
{
    std::string references = "=";
    for (int32_t row = 100; row < 160; ++row)
        references += (row == 100 ? "" : ",") + ("$" + std::to_string(row) + ":$" + std::to_string(row));
    // Sixty references of nine characters, 59 commas and the equals sign make 600 characters. The
    // check keeps the string above 256 if the rows are ever changed.
    ASSERT_GT(references.size(), 256u);
    m_rows.ParseDataRows(references);
    EXPECT_TRUE(m_rows.IsDataRow(100));
    EXPECT_TRUE(m_rows.IsDataRow(159));
    EXPECT_FALSE(m_rows.IsDataRow(160));
    EXPECT_TRUE(m_rows.HasDataRowIn(150, 151));
    EXPECT_FALSE(m_rows.HasDataRowIn(160, 400));
    EXPECT_EQ(m_rows.LargestOldRow(), 159);
    // Without an old row title the old report has no range, whatever its data rows.
    int32_t first = -1;
    int32_t last = -1;
    EXPECT_FALSE(m_rows.GetRange(first, last));
}

} // namespace
