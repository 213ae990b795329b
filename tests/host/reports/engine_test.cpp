/*
 * Draws reports on a recording drawer and checks which calls the engine makes, in what order and
 * with what figures. Draw builds the table from the posted quarter, keeps it in m_report and hands
 * it with the preferences to DrawReport; the drawer logs its calls and formulas as text. The
 * drawer's fields, such as sheetRows, wantsFormulas and stopAfterRow, steer the engine, so a test
 * sets them before Draw.
 */
#include "books.h"
#include "host/reports/report_definition.h"
#include "host/reports/report_engine.h"
#include "include/host/reports/excel_export.h"
#include "recording_drawer.h"

#include <gmock/gmock.h>

using namespace Host::Reports;
using namespace Testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace
{

class Engine : public Books
{
protected:
    Engine() { PostQuarter(); }

    DrawResult Draw(ReportRequest request)
    {
        // Kept in a member because tests read the definition after the drawing is done.
        m_report = std::make_unique<DrawnReport>(Report(request), request);
        return DrawReport(*m_report, m_drawer, &m_prefs);
    }

    // Gives the log up to and including the first call equal to last. If that call was never made,
    // the whole log comes back and the failed match shows it.
    std::vector<std::string> CallsUpTo(const std::string& last) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : m_drawer.calls)
        {
            calls.push_back(call);
            if (call == last)
                break;
        }
        return calls;
    }

    /// The header stands on the sheet, above the column titles, as the recording drawer lays it out.
    ExcelExportOptions m_prefs{{}, kExcelHeaderOnScreen, {}, kExcelExportNewWorksheet};
    std::unique_ptr<DrawnReport> m_report;
    RecordingDrawer m_drawer;
};

const ReportRequest kQuarter = {ReportKind::ProfitAndLoss, ColumnsBy::Total, false, Day("2026-01-01"),
                                Day("2026-03-31")};

TEST_F(Engine, CallsTheDrawerInItsOrder)
{
    ASSERT_EQ(Draw(kQuarter), DrawResult::Drawn);
    // ElementsAre fixes both the order and the absence of other calls. In PutRowTitle the row
    // comes first and its depth second, so "1 1 Design Income" is row 1, one level below "Income".
    EXPECT_THAT(CallsUpTo("PrepareSummaryRow 0"),
                ElementsAre("SetPrefs", "InitializeReport", "GetMaxTotalNumOfDataRows", "SetFirstDataColumn 2",
                            "SetTotalNumOfDataColumns 1", "DataColumnsExceedLimitMessage 1",
                            "ValidateTotalNumOfDataRows 14", "SetHasCashFlowReport", "SetRowRangeLimit 1",
                            "InitializeMainReport 14", "InitializeHeader", "CreateAndSetActiveWorksheet 1",
                            "SetNextRowRange", "PutHeaderText 2,1 Fern & Stone", "PutHeaderText 2,2 Profit & Loss",
                            "PutHeaderText 2,3 January 1 through March 31, 2026", "FinishHeader", "SetFooterFormat",
                            "InitializeColumnTitles", "PutColumnTitle 1 Total", "FinishColumnTitles 1",
                            "InitializeRowTitles", "GetRowRange 0-13", "GetColumnRange", "PutRowTitle 0 0 Income",
                            "PutRowTitle 1 1 Design Income", "PutRowTitle 2 1 Plant Sales",
                            "PutRowTitle 3 0 Total Income", "PutRowTitle 4 0 Expense", "PutRowTitle 5 1 Rent",
                            "PutRowTitle 6 1 Utilities", "PutRowTitle 7 0 Total Expense",
                            "PutRowTitle 8 0 Net Ordinary Income", "PutRowTitle 9 0 Other Income",
                            "PutRowTitle 10 1 Interest Income", "PutRowTitle 11 0 Total Other Income",
                            "PutRowTitle 12 0 Net Other Income", "PutRowTitle 13 0 Net Income", "FinishRowTitles 13",
                            "InitializeSummaryBody", "PrepareSummaryRow 0"));
    // Income is posted as a negative amount, here -1200.00, but is shown as positive.
    EXPECT_THAT(m_drawer.Calls("PutDataCell 1,"), ElementsAre("PutDataCell 1,1 1 1,200.00"));
    // Row 0 is the heading "Income", which has no figure of its own and so gets no cell.
    EXPECT_THAT(m_drawer.calls, Not(Contains(::testing::StartsWith("PutDataCell 0,"))));
    EXPECT_EQ(m_drawer.calls.back(), "FinishMainReport");
    EXPECT_EQ(m_drawer.calls[m_drawer.calls.size() - 2], "FinishSummaryBody 13");
}

TEST_F(Engine, SplitsRowsIntoRangesAndMakesEachLaterSheetBeforeItsHeader)
{
    m_drawer.sheetRows = 10; // six report rows to a sheet
    ASSERT_EQ(Draw(kQuarter), DrawResult::Drawn);
    EXPECT_THAT(m_drawer.Calls("SetRowRangeLimit"), ElementsAre("SetRowRangeLimit 3"));
    // Three header lines and one line of column titles leave 10 - 4 = 6 rows to a sheet, so 14
    // rows split into 6, 6 and 2.
    EXPECT_THAT(m_drawer.Calls("GetRowRange"), ElementsAre("GetRowRange 0-5", "GetRowRange 6-11", "GetRowRange 12-13"));
    std::vector<std::string> order;
    for (const std::string& call : m_drawer.calls)
        if (call.rfind("Initialize", 0) == 0 || call.rfind("Create", 0) == 0 || call.rfind("FinishMain", 0) == 0)
            order.push_back(call);
    // The first entry, InitializeReport, is skipped because it comes once for the whole report. On
    // the first sheet the header is started before the sheet is made; on later sheets it is the
    // other way round.
    EXPECT_THAT(std::vector<std::string>(order.begin() + 1, order.end()),
                ElementsAre("InitializeMainReport 14", "InitializeHeader", "CreateAndSetActiveWorksheet 1",
                            "InitializeColumnTitles", "InitializeRowTitles", "InitializeSummaryBody",
                            "FinishMainReport", "InitializeMainReport 14", "CreateAndSetActiveWorksheet 2",
                            "InitializeHeader", "InitializeColumnTitles", "InitializeRowTitles",
                            "InitializeSummaryBody", "FinishMainReport", "InitializeMainReport 14",
                            "CreateAndSetActiveWorksheet 3", "InitializeHeader", "InitializeColumnTitles",
                            "InitializeRowTitles", "InitializeSummaryBody", "FinishMainReport"));
    // The numbers are the last row of each range, counted through the whole report and not from
    // the top of each sheet.
    EXPECT_THAT(m_drawer.Calls("FinishSummaryBody"),
                ElementsAre("FinishSummaryBody 5", "FinishSummaryBody 11", "FinishSummaryBody 13"));
}

TEST_F(Engine, ADrawerWithoutSheetsTakesAllRowsAtOnce)
{
    // Zero means that the drawer has no limit, not that no row fits, so all rows go into a single
    // range.
    m_drawer.sheetRows = 0;
    ASSERT_EQ(Draw(kQuarter), DrawResult::Drawn);
    EXPECT_THAT(m_drawer.Calls("SetRowRangeLimit"), ElementsAre("SetRowRangeLimit 1"));
    EXPECT_EQ(m_drawer.Calls("PutColumnTitle").size(), 1u);
}

TEST_F(Engine, TotalsAreFormulasOverTheRowsTheyAddUp)
{
    m_drawer.wantsFormulas = 1;
    ReportRequest compare = kQuarter;
    compare.compare = true;
    ASSERT_EQ(Draw(compare), DrawResult::Drawn);
    // A formula reads as row and column, the figure shown, then the cells it is made from. Rows 1
    // and 2 give 1,200.00 + 345.67.
    EXPECT_THAT(m_drawer.formulas, Contains("3,1 1,545.67 = +1,1/1 +2,1/1 down"));        // Total Income
    // Built from the totals in rows 3, 7 and 11, not from the net rows 8 and 12 between them:
    // 1,545.67 - 920.10 + 2.50.
    EXPECT_THAT(m_drawer.formulas, Contains("13,1 628.07 = +3,1/1 -7,1/1 +11,1/1 down")); // Net Income
    EXPECT_THAT(m_drawer.formulas, Contains("1,3 1,200.00 = +1,1/2 +1,2/2 across"));      // $ Change
    // The period before has no design income, and a rise from nothing is shown as 100 percent.
    EXPECT_THAT(m_drawer.formulas, Contains("1,4 100.00% = +1,1/3 +1,2/3 across"));       // % Change
}

TEST_F(Engine, AComparisonNamesItsPeriodsOnALineOverTheColumnTitlesThatCountsAsARowOfTheSheet)
{
    ReportRequest compare = kQuarter;
    compare.compare = true;
    compare.by = ColumnsBy::Month;
    // A sheet of 18 rows holds 13 of the report's 14 rows below its five of header and titles.
    m_drawer.sheetRows = 18;
    // The quarter has 31 + 28 + 31 = 90 days, so the previous period is the 90 days that end on
    // 12/31/2025 and starts on 10/03/2025. The upper line steps over three months, then covers the
    // total, the previous period and the two change columns: 3 + 1 + 1 + 2 = 7, as many as there
    // are column titles.
    ASSERT_EQ(Draw(compare), DrawResult::Drawn);
    std::vector<std::string> titles;
    bool inTitles = false;
    for (const std::string& call : m_drawer.calls)
    {
        // Collects from the start of the column titles up to the row titles, and the break below
        // stops there, so the second sheet's titles don't join in.
        inTitles = (inTitles || call == "InitializeColumnTitles") && call != "InitializeRowTitles";
        if (inTitles)
            titles.push_back(call);
        if (call == "InitializeRowTitles")
            break;
    }
    // The months are stepped over; each text takes the identity of its group's first column.
    EXPECT_THAT(titles,
                ElementsAre("InitializeColumnTitles", "PutColumnTitle 1 Jan 2026 on 1",
                            "PutColumnTitle 2 Feb 2026 on 1", "PutColumnTitle 3 Mar 2026 on 1",
                            "PutColumnTitle 4 Total on 1", "PutColumnTitle 5 Previous Period on 1",
                            "PutColumnTitle 6 $ Change on 1", "PutColumnTitle 7 % Change on 1", "FinishColumnTitles 2",
                            "InitializeTwoTitles", "BeforeTwoTitlesText 3", "AfterTwoTitlesColumn 3",
                            "BeforeTwoTitlesText 1", "PutTwoTitlesText Jan - Mar 2026 on 0 at 4",
                            "UnderlineTwoTitles 0", "AfterTwoTitlesColumn 1", "BeforeTwoTitlesText 1",
                            "PutTwoTitlesText 10/03/2025 - 12/31/2025 on 0 at 5", "UnderlineTwoTitles 0",
                            "AfterTwoTitlesColumn 1", "BeforeTwoTitlesText 2", "PutTwoTitlesText Change on 0 at 6",
                            "UnderlineTwoTitles 0", "AfterTwoTitlesColumn 2", "FinishTwoTitles 1"));
    // With only four lines above them, all 14 rows would fit on a sheet of 18. The fifth line
    // leaves 13, so a second range shows that it was counted.
    EXPECT_THAT(m_drawer.Calls("SetRowRangeLimit"), ElementsAre("SetRowRangeLimit 2"));
}

TEST_F(Engine, TransactionTotalsAddTheirLinesAndTheBalanceIsTheirDifference)
{
    m_drawer.wantsFormulas = 1;
    ASSERT_EQ(Draw({ReportKind::TransactionDetail, ColumnsBy::Total, false, Day("2026-01-01"), Day("2026-01-31")}),
              DrawResult::Drawn);
    EXPECT_THAT(m_drawer.Calls("SetFirstDataColumn"), ElementsAre("SetFirstDataColumn 1"));
    // The columns run Type, Date, Num, Name, Memo, Account, Debit, Credit, Balance. The invoice
    // line has no memo and no credit, so there is no call for columns 5 and 8.
    EXPECT_THAT(m_drawer.Calls("PutDataCell 1,"),
                ElementsAre("PutDataCell 1,1 5 Invoice", "PutDataCell 1,2 3 01/10/2026", "PutDataCell 1,3 5 1001",
                            "PutDataCell 1,4 5 Eastgate Cafe", "PutDataCell 1,6 5 Accounts Receivable",
                            "PutDataCell 1,7 1 1,200.00", "PutDataCell 1,9 1 1,200.00"));
    // Row 2 is the total of Accounts Receivable, which has a single line in January, row 1.
    EXPECT_THAT(m_drawer.formulas, Contains("2,7 1,200.00 = +1,7/1 down"));
    // The balance of a total comes from the debit and credit in its own row, columns 7 and 8, not
    // from the balances above it.
    EXPECT_THAT(m_drawer.formulas, Contains("2,9 1,200.00 = +2,7/2 +2,8/2 across"));
    EXPECT_EQ(m_drawer.Calls("FinishTransBody").size(), 1u);
}

TEST_F(Engine, TheWorkingWindowCountsTheReportsRowsAndEverySummaryRowCanStopIt)
{
    ASSERT_EQ(Draw(kQuarter), DrawResult::Drawn);
    EXPECT_THAT(m_drawer.Calls("InitializeMainReport"), ElementsAre("InitializeMainReport 14"));
    // Rows count from 0, so 13 is the last of the 14, and it still reports progress and could stop
    // the drawing.
    EXPECT_THAT(m_drawer.Calls("AfterSummaryRow 13"), ElementsAre("AfterSummaryRow 13 progress"));
}

TEST_F(Engine, AStopFromARowEndsTheReportUnfinished)
{
    m_drawer.stopAfterRow = 3;
    EXPECT_EQ(Draw(kQuarter), DrawResult::Stopped);
    // Row 3 is the last one drawn. The body is not finished after a stop, and the caller learns of
    // it from the result, Stopped.
    EXPECT_THAT(m_drawer.Calls("AfterSummaryRow").back(), "AfterSummaryRow 3 progress");
    EXPECT_TRUE(m_drawer.Calls("FinishSummaryBody").empty());
}

TEST_F(Engine, TheReportCarriesItsAxesAndTheDefinitionThatRebuildsIt)
{
    ReportRequest byMonth = kQuarter;
    byMonth.by = ColumnsBy::Month;
    Draw(byMonth);
    const ReportDefTag& definition = *m_report->definition;
    EXPECT_EQ(definition.rowAxisType, kAccountRowAxis);
    EXPECT_EQ(definition.columnAxisType, kMonthColumnAxis);
    // A month's key is its year times 100 plus the month, so January 2026 is 202601.
    EXPECT_EQ(definition.columnItems.front().key, 202601);
    // The parent is an index into the same rows: row 1, "Design Income", belongs to row 0,
    // "Income", and is therefore at depth 1.
    EXPECT_EQ(definition.rowItems[1].parent, 0u);
    EXPECT_EQ(definition.rowItems[1].Depth(), 1u);
    const std::string stored(m_report->storedDefinition.begin(), m_report->storedDefinition.end());
    const std::optional<ReportRequest> rebuilt = ReadDefinition(stored);
    ASSERT_TRUE(rebuilt);
    // The rebuilt request is run again as well as compared, so the stored text has to be enough to
    // make a report with as many rows.
    EXPECT_EQ(Report(*rebuilt).rows.size(), m_report->Table().rows.size());
    EXPECT_EQ(*rebuilt, byMonth);
}

} // namespace
