// The user's formulas through an update, against a sheet of the Excel server and a layout given by hand: where the
// old report's rows and columns stood and where the new report drew them.

#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/workbook.h"
#include "office/excel/excel_registration.h"
#include "src/reportdraw/binders/formula_binder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{

using namespace ReportDraw;

/// Old report rows and columns by sheet position, and where the new report put each id.
class HandLayout final : public FormulaLayout
{
public:
    std::map<int32_t, int64_t> oldRows;    ///< sheet row: row id
    std::map<int32_t, int64_t> oldColumns; ///< sheet column: column id
    // Row id to sheet row in the new report. An id without an entry counts as gone, because NewRow
    // then answers -1; newColumns works the same way through NewColumn.
    std::map<int64_t, int32_t> newRows;
    std::map<int64_t, int32_t> newColumns;
    std::map<int32_t, int32_t> columnShifts; ///< columns inserted (or deleted) in front of a sheet column
    std::set<int32_t> dataRows;

    int64_t ColumnIdAt(int32_t column) const override { return Find(oldColumns, column, int64_t{-1}); }
    int32_t HighestOldColumn() const override { return oldColumns.empty() ? 0 : oldColumns.rbegin()->first; }
    int64_t RowIdAt(int32_t row) const override { return Find(oldRows, row, int64_t{-1}); }
    // Searches by value, since the map is keyed by sheet row; -1 means that the old report had no
    // row with this id.
    int32_t OldRow(int64_t id) const override
    {
        for (const auto& [row, rowId] : oldRows)
            if (rowId == id)
                return row;
        return -1;
    }
    // Walks the rows in ascending order, so the last one stored before the given row is the
    // nearest above, and the first one past it ends the walk. Distances are signed: with rows 10,
    // 12 and 14, row 11 gets distance -1 above and 1 below. On a side without a neighbour the
    // outputs are left untouched, so the caller has to preset them.
    void FindNeighbourRows(int32_t row, int64_t& above, int32_t& distanceAbove, int64_t& below,
                           int32_t& distanceBelow) const override
    {
        for (const auto& [at, id] : oldRows)
        {
            if (at < row)
            {
                above = id;
                distanceAbove = at - row;
            }
            else if (at > row)
            {
                below = id;
                distanceBelow = at - row;
                return;
            }
        }
    }
    bool IsDataRow(int32_t row) const override { return dataRows.contains(row); }
    // The two containers are filled separately, so the last row is the larger of both ends; with
    // neither filled it is 0.
    int32_t LargestOldRow() const override
    {
        const int32_t titles = oldRows.empty() ? 0 : oldRows.rbegin()->first;
        return std::max(titles, dataRows.empty() ? 0 : *dataRows.rbegin());
    }
    int32_t NewColumn(int64_t id) const override { return Find(newColumns, id, -1); }
    // Only entries strictly in front of the column count: with {3, 1}, column 3 stays where it is
    // and column 4 becomes 5. A negative count moves the column left.
    int32_t ShiftedColumn(int32_t column) const override
    {
        int32_t shifted = column;
        for (const auto& [at, count] : columnShifts)
            if (at < column)
                shifted += count;
        return shifted;
    }
    int32_t NewRow(int64_t id) const override { return Find(newRows, id, -1); }
    // Next means next by position, not by id. With new rows {2: 10, 3: 11, 1: 12}, id 2 gives 11,
    // id 3 gives 12, and id 1, the lowest on the sheet, gives -1.
    int32_t NextNewRow(int64_t id) const override
    {
        const int32_t own = NewRow(id);
        if (id < 1 || own < 1)
            return -1;
        int32_t next = -1;
        for (const auto& [other, row] : newRows)
            if (row > own && (next < 0 || row < next))
                next = row;
        return next;
    }
    // The map is ordered by id, so its last entry need not be the lowest row and all entries are
    // compared.
    int32_t LargestNewRow() const override
    {
        int32_t largest = 0;
        for (const auto& [id, row] : newRows)
            largest = std::max(largest, row);
        return largest;
    }

private:
    // The type of the fallback decides the result type: int64_t{-1} makes an id, a plain -1 a
    // sheet position.
    template <class Map, class Value>
    static Value Find(const Map& map, const typename Map::key_type& key, Value fallback)
    {
        const auto found = map.find(key);
        return found == map.end() ? fallback : static_cast<Value>(found->second);
    }
};

// The fixture is itself the owner that the binder asks for the application, the sheets and the
// layout. Each test gets its own workbook, and no report is drawn: the layout alone tells the
// binder where rows went.
class FormulaBinderTest : public testing::Test, public FormulaBinderOwner
{
protected:
    FormulaBinderTest()
    {
        // COM has to be up before the server is started, and stays up until the destructor has let
        // go of the interface pointers.
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
        IDispatchPtr started;
        EXPECT_EQ(started.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
        m_application = Xl::Application(started);
        const Xl::Workbook workbook = m_application.Workbooks().Add();
        m_sheet = workbook.ActiveSheet();
        m_sheet.SetName("Report");
    }
    ~FormulaBinderTest() override
    {
        // Members are destroyed only after this body has run, so the COM pointers are emptied by
        // hand here; otherwise they would be released after CoUninitialize.
        m_sheet = {};
        m_log = {};
        m_application = {};
        m_registration.reset();
        CoUninitialize();
    }

    Xl::Application FormulaApplication() const override { return m_application; }
    Xl::Worksheet TargetWorksheet() const override { return m_sheet; }
    // Empty unless a test has made a copy of the sheet and stored it in m_log.
    Xl::Worksheet FormulaLogSheet() const override { return m_log; }
    Xl::Worksheet FormulaAlertSheet() const override { return {}; }
    // Throws an int, the type that the cancel test expects to come out of Write unchanged.
    void PollCancel() override
    {
        if (m_cancelled)
            throw 1;
    }
    const FormulaLayout& Layout() const override { return m_layout; }

    /// Old rows 5 to 9 with ids 105 to 109 in column A, report columns B and C with ids 2 and 3; the new report
    /// drops row 105 and draws the rest one row lower, and keeps the columns.
    void OneRowGoneTheRestDown()
    {
        for (int32_t row = 5; row <= 9; ++row)
        {
            m_layout.oldRows[row] = 100 + row;
            m_layout.dataRows.insert(row);
            // Row 5 gets no new row, so id 105 is gone; id 106 goes from row 6 to 7, and so on to
            // id 109 from row 9 to 10.
            if (row != 5)
                m_layout.newRows[100 + row] = row + 1;
        }
        m_layout.oldColumns = {{1, 1}, {2, 2}, {3, 3}};
        m_layout.newColumns = {{1, 1}, {2, 2}, {3, 3}};
    }

    void Put(const std::string& address, const std::string& content) const
    {
        m_sheet.Range(address).SetFormula(content);
    }
    std::string FormulaAt(const std::string& address) const
    {
        return Com::ValueAs<std::string>(m_sheet.Range(address).Formula());
    }
    // Looks a record up by its old address in absolute form, such as $F$6, even after Write has
    // moved the formula. A missing record throws, which fails the test with the address in the
    // message.
    const LhXlFormulaInfo& RecordOf(const std::string& oldAddress) const
    {
        for (const LhXlFormulaInfo& record : m_binder.Formulas())
            if (record.cell.address == oldAddress)
                return record;
        throw std::logic_error("no record of " + oldAddress);
    }

    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
    Xl::Application m_application;
    Xl::Worksheet m_sheet;
    Xl::Worksheet m_log;
    HandLayout m_layout;
    // Declared after the layout, so that it is destroyed before the layout it can ask for.
    CLhXlFormulaBinder m_binder{*this};
    bool m_cancelled = false;
};

TEST_F(FormulaBinderTest, ReadTakesTrueFormulasColumnByColumnAndLeavesTextsThatHoldAnEqualsSign)
{
    OneRowGoneTheRestDown();
    Put("F6", "=C6*2");
    Put("E7", "=SUM(C5:C9)*$D$2");
    m_sheet.Range("D3").SetValue2(std::string("Total = B3"));
    // The text format must be set before the value, or Excel would take "=B4" as a formula.
    m_sheet.Range("D4").SetNumberFormat("@");
    m_sheet.Range("D4").SetValue2(std::string("=B4"));
    m_sheet.Range("G30").SetFormula("=C30+1");

    m_binder.Read();

    ASSERT_EQ(m_binder.Formulas().size(), 3u);
    // F6 was entered first, but column E comes before column F.
    EXPECT_EQ(m_binder.Formulas()[0].cell.address, "$E$7");
    EXPECT_EQ(m_binder.Formulas()[1].cell.address, "$F$6");
    EXPECT_EQ(m_binder.Formulas()[2].cell.address, "$G$30");
    // Read empties the cells it takes over; from here on the formulas exist only in the records.
    for (const char* cleared : {"E7", "F6", "G30"})
        EXPECT_EQ(FormulaAt(cleared), "") << cleared;
    EXPECT_EQ(FormulaAt("D3"), "Total = B3");
    EXPECT_EQ(FormulaAt("D4"), "=B4");

    const LhXlFormulaInfo& sum = RecordOf("$E$7");
    ASSERT_EQ(sum.references.size(), 2u);
    EXPECT_EQ(sum.references[0].first.address, "C5");
    EXPECT_EQ(sum.references[0].second.address, "C9");
    EXPECT_TRUE(sum.references[1].first.columnAbsolute);
    EXPECT_TRUE(sum.references[1].first.rowAbsolute);
    // $D$2 is a single cell, so the reference has no second corner.
    EXPECT_TRUE(sum.references[1].second.address.empty());

    const LhXlCellInfo& below = RecordOf("$G$30").cell;
    EXPECT_TRUE(below.belowReport);
    // The last old row is 9 and the formula stands in row 30: 9 - 30 = -21.
    EXPECT_EQ(below.distanceToLastRow, -21);
    EXPECT_FALSE(below.userRow);
    EXPECT_FALSE(below.dataBlock);
}

// Row 5 is gone, so a lost B5 is dropped from a sum, while a range that starts at C5, or a formula
// with nothing else to refer to, is given up. LOG10 looks like a cell address, and the C8 in
// quotes and the one on another sheet look like the report's own; all three must stay. The formula
// in B20, below the report, moves down by one with the last row.
TEST_F(FormulaBinderTest, ReferencesFollowTheirRowsAndOnlyWholeReferencesChange)
{
    OneRowGoneTheRestDown();
    const struct
    {
        const char* cell;
        const char* formula;
        const char* movedTo;
        const char* result; ///< empty: given up
    } cases[] = {
        {"F6", "=C6*2", "F7", "=C7*2"},
        {"F7", "=$C$7+C$8", "F8", "=$C$8+C$9"},
        {"F8", "=LOG10(C8)&\"C8: \"&C8+Other!C8", "F9", "=LOG10(C9)&\"C8: \"&C9+Other!C8"},
        {"G6", "=B5+B9", "G7", "=+B10"},
        {"G7", "=SUM(C5:C9)", "G8", ""},
        {"G8", "=B5*2", "G9", ""},
        {"H6", "=B7+'Bob''s 2024'!B7", "H7", "=B8+'Bob''s 2024'!B7"},
        {"B20", "=SUM(B6:B9)", "B21", "=SUM(B7:B10)"},
        // Above the report, among its titles, a formula and the cells it names keep their rows.
        {"F2", "=C6+C1", "F2", "=C7+C1"},
    };
    for (const auto& item : cases)
        Put(item.cell, item.formula);

    m_binder.Read();
    m_binder.Write();

    for (const auto& item : cases)
        EXPECT_EQ(FormulaAt(item.movedTo), item.result) << item.formula;
    // The adjustments are a bit mask; comparing the whole value shows that nothing but the dropped
    // reference was recorded.
    EXPECT_EQ(RecordOf("$G$6").cell.adjustments, 1u << kAdjustmentReferenceDropped);
    EXPECT_EQ(RecordOf("$G$7").cell.LowestProblem(), kProblemNoReferenceLeft);
    EXPECT_EQ(RecordOf("$G$8").cell.LowestProblem(), kProblemNoReferenceLeft);
    EXPECT_TRUE(m_binder.HasWork());
    EXPECT_EQ(m_application.Calculation(), Excel::xlCalculationAutomatic);
}

TEST_F(FormulaBinderTest, ACancelDuringTheRewriteStillLeavesTheApplicationCalculatingByItself)
{
    OneRowGoneTheRestDown();
    Put("F6", "=C6*2");
    m_binder.Read();
    // Set only after Read, so that the exception can come from Write alone.
    m_cancelled = true;
    EXPECT_THROW(m_binder.Write(), int);
    // The calculation mode has to be right on the way out through an exception too, or the user's
    // Excel would stop recalculating.
    EXPECT_EQ(m_application.Calculation(), Excel::xlCalculationAutomatic);
}

// F5 stands in the row that is gone and F9 moves cleanly to F10. HasWork must answer for all
// formulas together, not for the one handled last.
TEST_F(FormulaBinderTest, AFlaggedFormulaKeepsTheBackupEvenWhenTheLastOneMovedCleanly)
{
    OneRowGoneTheRestDown();
    Put("F5", "=B5*2");
    Put("F9", "=B9*2");
    m_binder.Read();
    m_binder.Write();
    EXPECT_EQ(FormulaAt("F10"), "=B10*2");
    EXPECT_TRUE(m_binder.HasWork());
}

// The user's row 11 follows A and first goes to row 13, below A at 12. The user's row 13 follows B
// at 10 and is inserted at 11, which pushes C to 12, A to 13 and the earlier user row to 14.
// References to A must follow that second push, hence B13 in the formula of B14.
TEST_F(FormulaBinderTest, UserRowsGetRowsOfTheirOwnAndKeepThemWhenALaterOneGoesAbove)
{
    // Old: A at row 10, the user's row 11, B at 12, the user's row 13, C at 14. New: B at 10, C at 11, A at 12.
    m_layout.oldRows = {{10, 1}, {12, 2}, {14, 3}};
    m_layout.dataRows = {10, 12, 14};
    m_layout.oldColumns = {{2, 20}};
    m_layout.newColumns = {{20, 2}};
    m_layout.newRows = {{2, 10}, {3, 11}, {1, 12}};
    Put("B11", "=B10*2");
    Put("C11", "=B11+1");
    Put("B13", "=B12*3");

    m_binder.Read();
    m_binder.Write();

    // The row of the user's that followed A goes below A; the one that followed B, inserted later, above it.
    EXPECT_EQ(FormulaAt("B11"), "=B10*3");
    EXPECT_EQ(FormulaAt("B14"), "=B13*2");
    EXPECT_EQ(FormulaAt("C14"), "=B14+1");
    // Three formulas but two rows: B11 and C11 shared one old row and must share the new one.
    EXPECT_EQ(m_binder.InsertedRowCount(), 2);
    EXPECT_FALSE(m_binder.HasWork());
}

TEST_F(FormulaBinderTest, NotesGoOnTheCopyOfTheOldSheetAndKeepTheUsersOwnNote)
{
    OneRowGoneTheRestDown();
    Put("F5", "=B6*2");
    Put("G6", "=B5+B9");
    m_sheet.Range("F5").AddComment("Checked with the bank");
    m_sheet.Range("F5").Font().SetColorIndex(3);
    // The copy has to be made before Read, which empties the formula cells on the sheet itself.
    m_sheet.CopyAfter(m_sheet);
    m_log = m_application.ActiveWorkbook().Worksheets().Item(2);

    m_binder.Read();
    m_binder.Write();

    const Xl::Range gone = m_log.Range("F5");
    EXPECT_EQ(static_cast<int32_t>(gone.Interior().ColorIndex()), 3);
    // The user's font colour had the same index as the new fill, so without a change the text
    // would vanish in it.
    EXPECT_EQ(static_cast<int32_t>(gone.Font().ColorIndex()), 1);
    const std::string note = gone.Comment().Text();
    // A find that may only match at position 0 tests for a prefix: the user's note stays first,
    // then a blank line, then the binder's text.
    EXPECT_EQ(note.rfind("Checked with the bank\n\n", 0), 0u) << note;
    EXPECT_NE(note.find("The report row of this formula is no longer in the report."), std::string::npos) << note;

    // Notes are placed by old address, as the copy shows the old report; the formula itself now
    // stands in G7.
    const Xl::Range changed = m_log.Range("G6");
    EXPECT_EQ(static_cast<int32_t>(changed.Interior().ColorIndex()), 6);
    const std::string detail = changed.Comment().Text();
    EXPECT_EQ(detail.rfind("Location: B5\nThe report row of this cell is no longer in the report", 0), 0u) << detail;
    EXPECT_EQ(m_log.Visible(), Excel::xlSheetVisible);
}

TEST_F(FormulaBinderTest, TheCopyOfTheOldSheetGoesWhenEveryFormulaCameOverAsItWas)
{
    OneRowGoneTheRestDown();
    Put("F6", "=C6*2");
    m_sheet.CopyAfter(m_sheet);
    const Xl::Sheets sheets = m_application.ActiveWorkbook().Worksheets();
    m_log = sheets.Item(2);
    m_binder.Read();
    m_binder.Write();
    // The collection is live, so it counts the sheets left after Write: the copy is deleted when
    // no formula needs a note.
    EXPECT_EQ(sheets.Count(), 1);
    EXPECT_FALSE(m_binder.HasWork());
}

} // namespace
