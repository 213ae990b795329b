/*
 * Checks the two texts made from a report: the stored definition, which has to read back as an
 * equal request or be refused whole, and the CSV, made from a finished table and saved to disk.
 * The definition tests need no company; the CSV tests post the quarter first.
 */
#include "books.h"
#include "host/reports/report_csv.h"
#include "host/reports/report_definition.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace Host::Reports;
using namespace Testing;

namespace
{

TEST(StoredDefinition, RebuildsTheSameRequest)
{
    // Between them the requests have both dates, only the last date, and none, so a date left open
    // has to come back open.
    for (const ReportRequest& request :
         {ReportRequest{ReportKind::ProfitAndLoss, ColumnsBy::Month, true, Day("2026-01-01"), Day("2026-03-31")},
          ReportRequest{ReportKind::BalanceSheet, ColumnsBy::Customer, false, {}, Day("2026-02-28")},
          ReportRequest{ReportKind::TransactionDetail}})
        EXPECT_EQ(ReadDefinition(StoreDefinition(request)), request) << StoreDefinition(request);
}

TEST(StoredDefinition, AnythingButAWholeDefinitionIsRefused)
{
    const std::string good = StoreDefinition({ReportKind::ProfitAndLoss, ColumnsBy::Month, true, Day("2026-01-01")});
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // The text to replace has to occur in the good definition; if it didn't, replace would
        // throw for a position past the end.
        return text.replace(text.find(from), from.size(), to);
    };
    // Each entry spoils one thing. For example, 2025-12-31 is a real date but lies before the
    // start of 2026-01-01, and a repeated "by" is refused even though its value is the same.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), good.substr(0, good.size() / 2), good + std::string(1, '\0'),
          good + "by=month\n", replaced("LHREPORT 1", "LHREPORT 2"), replaced("profit-and-loss", "cash-flow"),
          replaced("compare=1", "compare=yes"), replaced("from=2026-01-01", "from=2026-02-30"),
          replaced("through=", "through=2025-12-31"), replaced("by=month\n", ""),
          good + std::string(kMaxDefinitionBytes, 'x')})
        EXPECT_EQ(ReadDefinition(bad), std::nullopt) << bad;
}

class Csv : public Books
{
};

TEST_F(Csv, WritesTitlesAndPlainFiguresWithQuotedTexts)
{
    PostQuarter();
    const ReportTable detail =
        Report({ReportKind::TransactionDetail, ColumnsBy::Total, false, Day("2026-02-01"), Day("2026-02-28")});
    const std::string text = ReportCsv(detail);
    // The first column holds the row titles, so its own title is empty and each detail line starts
    // with a comma.
    EXPECT_THAT(text,
                ::testing::StartsWith(",Type,Date,Num,Name,Memo,Account,Debit,Credit,Balance\r\n"
                                      "Accounts Receivable,,,,,,,,,\r\n"
                                      ",Invoice,2026-02-03,1002,Birch Lane,,Accounts Receivable,345.67,,345.67\r\n"));
    EXPECT_THAT(text, ::testing::HasSubstr(",Invoice,2026-02-03,1002,Birch Lane,\"Ferns, \"\"large\"\"\",Plant Sales,,"
                                           "345.67,-345.67\r\n"));
    ReportRequest compare{ReportKind::ProfitAndLoss, ColumnsBy::Total, true, Day("2026-01-01"), Day("2026-01-31")};
    // January earns 1200 less 800 of rent, so 400; December lost 800. The change is 400 - (-800) =
    // 1200, and 1200 over the size of the loss, 800, gives 150 percent.
    EXPECT_THAT(ReportCsv(Report(compare)), ::testing::HasSubstr("Net Income,400.00,-800.00,1200.00,150.00\r\n"));
}

TEST_F(Csv, SavingKeepsTheTargetsPermissionsAndLeavesItWholeOnFailure)
{
    PostQuarter();
    const ReportTable table = Report({ReportKind::ProfitAndLoss});
    const std::string target = m_folder.Write("report.csv", "old");
    chmod(target.c_str(), 0640);
    ASSERT_TRUE(SaveReportCsv(table, target));
    EXPECT_EQ(FileContent(target), ReportCsv(table));
    struct stat saved
    {
    };
    stat(target.c_str(), &saved);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(saved.st_mode & 0777, 0640u);
    EXPECT_FALSE(SaveReportCsv(table, m_folder / "missing/report.csv"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 3); // books, its log, report
}

} // namespace
