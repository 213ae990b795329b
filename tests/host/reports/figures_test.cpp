#include "books.h"

#include <gmock/gmock.h>

#include <set>

using namespace Host::Reports;
using namespace Testing;
using ::testing::ElementsAre;

namespace
{

/// A row as "title | cell | cell ...", the cells as the host shows them.
std::vector<std::string> Lines(const ReportTable& table)
{
    std::vector<std::string> lines;
    for (const ReportRow& row : table.rows)
    {
        std::string line = row.title;
        for (const CellValue& cell : row.cells)
            line += " | " + ShownText(cell);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Titles(const ReportTable& table)
{
    std::vector<std::string> titles;
    for (const ReportColumn& column : table.columns)
        titles.push_back(column.title);
    return titles;
}

const ReportRequest kQuarter = {ReportKind::ProfitAndLoss, ColumnsBy::Total, false, Day("2026-01-01"),
                                Day("2026-03-31")};

class Figures : public Books
{
protected:
    Figures() { PostQuarter(); }
};

TEST_F(Figures, ProfitAndLossHasTheAccountsWithActivityInNameOrderWithinTheirSections)
{
    const ReportTable table = Report(kQuarter);
    EXPECT_EQ(table.company, "Fern & Stone");
    EXPECT_EQ(table.title, "Profit & Loss");
    EXPECT_EQ(table.period, "January 1 through March 31, 2026");
    EXPECT_THAT(Titles(table), ElementsAre("Total"));
    EXPECT_THAT(Lines(table),
                ElementsAre("Income | ", "Design Income | 1,200.00", "Plant Sales | 345.67", "Total Income | 1,545.67",
                            "Expense | ", "Rent | 800.00", "Utilities | 120.10", "Total Expense | 920.10",
                            "Net Ordinary Income | 625.57", "Other Income | ", "Interest Income | 2.50",
                            "Total Other Income | 2.50", "Net Other Income | 2.50", "Net Income | 628.07"));
}

TEST_F(Figures, ColumnsByMonthAndByCustomer)
{
    ReportRequest byMonth = kQuarter;
    byMonth.by = ColumnsBy::Month;
    const ReportTable months = Report(byMonth);
    EXPECT_THAT(Titles(months), ElementsAre("Jan 2026", "Feb 2026", "Mar 2026", "Total"));
    EXPECT_EQ(Lines(months)[1], "Design Income | 1,200.00 | 0.00 | 0.00 | 1,200.00");
    EXPECT_EQ(Lines(months).back(), "Net Income | 400.00 | 225.57 | 2.50 | 628.07");

    ReportRequest byCustomer = kQuarter;
    byCustomer.by = ColumnsBy::Customer;
    const ReportTable customers = Report(byCustomer);
    EXPECT_THAT(Titles(customers), ElementsAre("Birch Lane", "Eastgate Cafe", "No Customer", "Total"));
    EXPECT_EQ(Lines(customers).back(), "Net Income | 345.67 | 1,200.00 | -917.60 | 628.07");
}

TEST_F(Figures, CompareAddsThePreviousPeriodWithChangeAndPercent)
{
    ReportRequest request = {ReportKind::ProfitAndLoss, ColumnsBy::Total, true, Day("2026-01-01"), Day("2026-01-31")};
    const ReportTable table = Report(request);
    EXPECT_THAT(Titles(table), ElementsAre("Total", "Previous Period", "$ Change", "% Change"));
    // December had only its rent: 800.00 to 800.00 is no change, and income from nothing is up a whole 100 percent.
    EXPECT_THAT(Lines(table),
                ElementsAre("Income |  |  |  | ", "Design Income | 1,200.00 | 0.00 | 1,200.00 | 100.00%",
                            "Total Income | 1,200.00 | 0.00 | 1,200.00 | 100.00%", "Expense |  |  |  | ",
                            "Rent | 800.00 | 800.00 | 0.00 | 0.00%", "Total Expense | 800.00 | 800.00 | 0.00 | 0.00%",
                            "Net Income | 400.00 | -800.00 | 1,200.00 | 150.00%"));
}

TEST_F(Figures, PercentChangeRoundsHalfAwayFromZero)
{
    Post("J9,2026-03-10,journal,,Advertising,100.02,\n"
         "J9,2026-03-10,journal,,Checking,-100.02,\n"
         "J8,2026-02-10,journal,,Advertising,300.00,\n"
         "J8,2026-02-10,journal,,Checking,-300.00,\n");
    const ReportTable table =
        Report({ReportKind::ProfitAndLoss, ColumnsBy::Total, true, Day("2026-03-01"), Day("2026-03-31")});
    // 100.02 against 300.00 is -66.66 percent.
    EXPECT_THAT(Lines(table), ::testing::Contains("Advertising | 100.02 | 300.00 | -199.98 | -66.66%"));
}

TEST_F(Figures, BalanceSheetBalancesWithTheProfitInItsEquity)
{
    const ReportTable table = Report({ReportKind::BalanceSheet, ColumnsBy::Total, false, {}, Day("2026-02-28")});
    EXPECT_EQ(table.period, "As of February 28, 2026");
    EXPECT_THAT(Lines(table), ElementsAre("Assets | ", "Accounts Receivable | 1,545.67", "Checking | 3,279.90",
                                          "Total Assets | 4,825.57", "Equity | ", "Owner's Capital | 5,000.00",
                                          "Net Income | -174.43", "Total Equity | 4,825.57",
                                          "Total Liabilities & Equity | 4,825.57"));
}

TEST_F(Figures, BalanceSheetByMonthShowsEachMonthsClosingBalance)
{
    const ReportTable table =
        Report({ReportKind::BalanceSheet, ColumnsBy::Month, false, Day("2026-01-01"), Day("2026-03-31")});
    EXPECT_THAT(Titles(table), ElementsAre("Jan 2026", "Feb 2026", "Mar 2026", "Total"));
    EXPECT_EQ(Lines(table)[2], "Checking | 3,400.00 | 3,279.90 | 3,282.40 | 3,282.40");
}

TEST_F(Figures, TransactionDetailGroupsLinesByAccountWithRunningBalances)
{
    const ReportTable table =
        Report({ReportKind::TransactionDetail, ColumnsBy::Total, false, Day("2026-01-01"), Day("2026-03-31")});
    EXPECT_THAT(Titles(table),
                ElementsAre("Type", "Date", "Num", "Name", "Memo", "Account", "Debit", "Credit", "Balance"));
    const std::vector<std::string> lines = Lines(table);
    EXPECT_THAT(
        std::vector<std::string>(lines.begin(), lines.begin() + 8),
        ElementsAre("Accounts Receivable |  |  |  |  |  |  |  |  | ",
                    " | Invoice | 01/10/2026 | 1001 | Eastgate Cafe |  | Accounts Receivable | 1,200.00 |  | "
                    "1,200.00",
                    " | Invoice | 02/03/2026 | 1002 | Birch Lane |  | Accounts Receivable | 345.67 |  | 1,545.67",
                    "Total Accounts Receivable |  |  |  |  |  |  | 1,545.67 | 0.00 | 1,545.67",
                    "Checking |  |  |  |  |  |  |  |  | ",
                    " | General Journal | 01/31/2026 | J1 |  | January rent | Checking |  | 800.00 | -800.00",
                    " | General Journal | 02/28/2026 | J2 |  |  | Checking |  | 120.10 | -920.10",
                    " | General Journal | 03/05/2026 | J3 |  |  | Checking | 2.50 |  | -917.60"));
    EXPECT_EQ(lines.back(), "TOTAL |  |  |  |  |  |  | 2,468.27 | 2,468.27 | 0.00");
    EXPECT_THAT(lines, ::testing::Contains(
                           " | Invoice | 02/03/2026 | 1002 | Birch Lane | Ferns, \"large\" | Plant Sales |  | 345.67 | "
                           "-345.67"));
}

TEST_F(Figures, WithoutDatesAReportCoversAllOfTheBooks)
{
    const ReportTable table = Report({ReportKind::ProfitAndLoss});
    EXPECT_EQ(table.period, "All Transactions");
    EXPECT_EQ(Lines(table).back(), "Net Income | -171.93");
}

TEST_F(Figures, RequestsThatNoReportAnswersAreRefused)
{
    EXPECT_THROW(Report({ReportKind::TransactionDetail, ColumnsBy::Month}), ReportError);
    EXPECT_THROW(Report({ReportKind::TransactionDetail, ColumnsBy::Total, true}), ReportError);
    EXPECT_THROW(Report({ReportKind::ProfitAndLoss, ColumnsBy::Total, false, Day("2026-02-01"), Day("2026-01-31")}),
                 ReportError);
}

TEST_F(Figures, AxisKeysArePositiveUniqueAndDifferBetweenAHeadingAndItsTotal)
{
    for (const ReportRequest& request :
         {ReportRequest{ReportKind::ProfitAndLoss, ColumnsBy::Customer, true},
          ReportRequest{ReportKind::BalanceSheet, ColumnsBy::Month}, ReportRequest{ReportKind::TransactionDetail}})
    {
        const ReportTable table = Report(request);
        std::set<AxisKey> rows, columns;
        for (const ReportRow& row : table.rows)
        {
            EXPECT_GE(row.key, 1);
            EXPECT_TRUE(rows.insert(row.key).second) << row.title;
        }
        for (const ReportColumn& column : table.columns)
        {
            EXPECT_GE(column.key, 1);
            EXPECT_TRUE(columns.insert(column.key).second) << column.title;
        }
    }
    ReportRequest byMonth = kQuarter;
    byMonth.by = ColumnsBy::Month;
    EXPECT_EQ(Report(byMonth).columns.front().key, 202601);
}

TEST_F(Figures, AnAccountKeepsItsKeyWhenOthersAreAdded)
{
    const ReportTable before = Report(kQuarter);
    Post("J9,2026-03-10,journal,,Advertising,10.00,\n"
         "J9,2026-03-10,journal,,Checking,-10.00,\n");
    const ReportTable after = Report(kQuarter);
    const auto keyOf = [](const ReportTable& table, const std::string& title) {
        for (const ReportRow& row : table.rows)
            if (row.title == title)
                return row.key;
        return AxisKey{0};
    };
    for (const char* title : {"Rent", "Utilities", "Total Expense", "Net Income"})
        EXPECT_EQ(keyOf(before, title), keyOf(after, title)) << title;
}

} // namespace
