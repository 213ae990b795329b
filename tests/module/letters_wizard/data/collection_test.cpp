/*
 * Tests how open transactions become collection records, and how invoices and transaction lines
 * become the marked, tab-separated tables for the merge. The fixture fixes the date and a small
 * set of customers, jobs and a vendor in a fake name source, so the tests vary mainly the criteria
 * and the invoices. Gathering puts the invoices under a recipient, which is the customer or the
 * job, and the tests then read recipients, records or the formatted table. The last two tests
 * format transaction items without any gathering.
 */
#include "src/letters/data/collection_gathering.h"
#include "src/letters/data/letter_detail_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using HostLetters::NameData;
using HostLetters::NameKind;
using HostLetters::OpenTransactionData;

// Stands in for the company's names. Adding a record number again replaces the earlier name, and
// an unknown number gives nullopt.
class FakeNames final : public CollectionNames
{
public:
    FakeNames& Add(std::int32_t record, std::string fullName, NameKind kind = NameKind::Customer,
                   std::int32_t parent = HostLetters::kNoRecord, bool inactive = false)
    {
        NameData name;
        name.record = record;
        name.fullName = std::move(fullName);
        name.kind = kind;
        name.parent = parent;
        name.inactive = inactive;
        m_names[record] = name;
        return *this;
    }
    std::optional<NameData> Name(std::int32_t record) const override
    {
        const auto found = m_names.find(record);
        return found == m_names.end() ? std::nullopt : std::optional<NameData>(found->second);
    }

private:
    std::map<std::int32_t, NameData> m_names;
};

// 2026-12-31, the 31st of a month.
constexpr DateType32 kNewYearsEve = 20818;

OpenTransactionData Invoice(std::int32_t name, std::string number, std::int32_t dueDaysBack,
                            std::int64_t balance = 10000)
{
    OpenTransactionData target;
    target.name = name;
    target.number = std::move(number);
    target.date = kNewYearsEve - dueDaysBack - 30;
    target.dueDate = kNewYearsEve - dueDaysBack;
    target.amountCents = balance + 5000;
    target.balanceCents = balance;
    return target;
}

// Keeps what follows the last newline, so a table that ends in a newline gives one empty line more
// than it has rows.
std::vector<std::string> Lines(const std::string& table)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char byte : table)
        if (byte == '\n')
            lines.push_back(std::exchange(line, {}));
        else
            line += byte;
    lines.push_back(line);
    return lines;
}

std::vector<std::string> Numbers(const CollectionGathering& gathering, std::int32_t record)
{
    std::vector<std::string> numbers;
    for (const auto& [job, rows] : gathering.Record(record)->m_jobLists)
        for (const CWLInvoiceData& row : rows)
            numbers.push_back(row.number);
    return numbers;
}

class CollectionTest : public testing::Test
{
protected:
    CollectionTest()
    {
        m_names.Add(1, "Abbot")
            .Add(2, "Abbot:Kitchen", NameKind::Customer, 1)
            .Add(3, "Abbot:Porch", NameKind::Customer, 1);
        // Cobb is the one inactive name here. No name has record 0, so its parent leads nowhere
        // and it stands as a customer of its own.
        m_names.Add(4, "Baker").Add(5, "Cobb", NameKind::Customer, 0, true).Add(6, "Dray Supply", NameKind::Vendor);
        m_names.Add(7, "Ewing");
    }

    CollectionGathering Gather(CollectionCriteria criteria, const std::vector<OpenTransactionData>& open)
    {
        criteria.date = kNewYearsEve;
        CollectionGathering gathering(m_names, criteria);
        gathering.Gather(open);
        return gathering;
    }

    FakeNames m_names;
};

} // namespace

TEST_F(CollectionTest, RangeOneKeepsInvoicesDueFromThirtyDaysBackUpToYesterday)
{
    CollectionCriteria criteria;
    criteria.overdueRange = 1;
    const auto gathering = Gather(criteria, {Invoice(4, "today", 0), Invoice(4, "yesterday", 1),
                                             Invoice(4, "thirty", 30), Invoice(4, "thirty-one", 31)});
    EXPECT_THAT(Numbers(gathering, 4), testing::ElementsAre("yesterday", "thirty"));
}

TEST_F(CollectionTest, OpenEndedRangesKeepEverythingOlder)
{
    struct Case
    {
        std::int32_t range;
        std::vector<std::string> kept;
    };
    // Range 4 starts at one day, 5 keeps the 45-day invoice as well as the 200-day one, and 6 and
    // 7 keep just the latter. Range 2 is closed, unlike these: it keeps 45 but drops 200.
    const Case cases[] = {{4, {"1", "45", "200"}}, {5, {"45", "200"}}, {6, {"200"}}, {7, {"200"}}, {2, {"45"}}};
    for (const Case& c : cases)
    {
        CollectionCriteria criteria;
        criteria.overdueRange = c.range;
        const auto gathering =
            Gather(criteria, {Invoice(4, "0", 0), Invoice(4, "1", 1), Invoice(4, "45", 45), Invoice(4, "200", 200)});
        EXPECT_EQ(Numbers(gathering, 4), c.kept) << c.range;
    }
}

TEST_F(CollectionTest, LettersPerCustomerGroupJobsAndNameThemInAJobColumn)
{
    // Jobs 2 and 3 have customer 1 as parent, so all three invoices fall to one recipient. The
    // table puts the customer's own invoice first although K1 was passed before it.
    const auto gathering = Gather({}, {Invoice(2, "K1", 40, 12345678), Invoice(1, "A1", 50), Invoice(3, "P1", 60)});
    ASSERT_THAT(gathering.Recipients(), testing::SizeIs(1));
    const CWLCustCollectInfo& info = *gathering.Record(1);
    EXPECT_EQ(info.m_invoiceCount, 3);
    EXPECT_EQ(info.m_overdueTotalCents, 12345678 + 20000);
    EXPECT_EQ(info.m_customerRecord, 1);
    const auto lines = Lines(info.FormatOverdueInvoicesTable(m_names, false));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\xC6\xC6\xC6Job\tInv. No.\tInv. Date\tDue Date\tInv. Amount\tBalance");
    // The customer's own invoice has a blank job cell; the table ends right after the last row.
    EXPECT_EQ(lines[1], " \tA1\t10/12/2026\t11/11/2026\t150.00\t100.00");
    // K1 is due 40 days before 12/31, on 11/21, and dated 30 days before that. Its amount is
    // 12345678 + 5000 = 12350678 cents, printed as 123,506.78.
    EXPECT_EQ(lines[2], "Abbot:Kitchen\tK1\t10/22/2026\t11/21/2026\t123,506.78\t123,456.78");
    EXPECT_EQ(lines[3], "Abbot:Porch\tP1\t10/02/2026\t11/01/2026\t150.00\t100.00\xE6\xE6\xE6");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(info.GetFirstInvoiceData()->number, "A1");
}

TEST_F(CollectionTest, LettersPerJobHaveOneRecordEachWithoutAJobColumn)
{
    CollectionCriteria criteria;
    criteria.letterPer = LetterPer::Job;
    const auto gathering = Gather(criteria, {Invoice(2, "K1", 40), Invoice(3, "P1", 60)});
    ASSERT_THAT(gathering.Recipients(), testing::SizeIs(2));
    const auto lines = Lines(gathering.Record(2)->FormatOverdueInvoicesTable(m_names, false));
    EXPECT_EQ(lines[0], "\xC6\xC6\xC6Inv. No.\tInv. Date\tDue Date\tInv. Amount\tBalance");
    EXPECT_THAT(lines, testing::SizeIs(3));
}

TEST_F(CollectionTest, ARecordThatIsNoCustomerIsSkippedAndLaterDebtorsStay)
{
    CollectionCriteria criteria;
    criteria.letterPer = LetterPer::Job;
    // The vendor stands between two customers, so a loop that stopped at it would lose record 7.
    const auto gathering = Gather(criteria, {Invoice(4, "B1", 10), Invoice(6, "V1", 10), Invoice(7, "E1", 10)});
    const auto recipients = gathering.Recipients();
    ASSERT_EQ(recipients.size(), 2u);
    EXPECT_EQ(recipients[0].record, 4);
    EXPECT_EQ(recipients[1].record, 7);
}

TEST_F(CollectionTest, NameStatusChoosesActiveOrInactiveNames)
{
    struct Case
    {
        NameStatus status;
        std::vector<std::int32_t> records;
    };
    const Case cases[] = {{NameStatus::ActiveOnly, {4}}, {NameStatus::InactiveOnly, {5}}, {NameStatus::All, {4, 5}}};
    for (const Case& c : cases)
    {
        CollectionCriteria criteria;
        criteria.status = c.status;
        std::vector<std::int32_t> records;
        for (const auto& recipient : Gather(criteria, {Invoice(4, "B1", 10), Invoice(5, "C1", 10)}).Recipients())
            records.push_back(recipient.record);
        EXPECT_EQ(records, c.records);
    }
}

TEST_F(CollectionTest, PerCustomerTheStatusIsTheCustomersAndPerJobTheJobs)
{
    // The pairs are crossed: an inactive job of active Baker and an active job of inactive Cobb.
    // ActiveOnly must therefore give record 4 per customer but record 9 per job, and reading the
    // status at the wrong level would swap the results.
    m_names.Add(8, "Baker:Shed", NameKind::Customer, 4, true).Add(9, "Cobb:Barn", NameKind::Customer, 5);
    const std::vector<OpenTransactionData> open{Invoice(8, "B2", 10), Invoice(9, "C2", 10)};
    struct Case
    {
        LetterPer per;
        NameStatus status;
        std::vector<std::int32_t> records;
    };
    const Case cases[] = {
        {LetterPer::Customer, NameStatus::ActiveOnly, {4}},
        {LetterPer::Customer, NameStatus::InactiveOnly, {5}},
        {LetterPer::Job, NameStatus::ActiveOnly, {9}},
        {LetterPer::Job, NameStatus::InactiveOnly, {8}},
    };
    for (const Case& c : cases)
    {
        CollectionCriteria criteria;
        criteria.letterPer = c.per;
        criteria.status = c.status;
        std::vector<std::int32_t> records;
        for (const auto& recipient : Gather(criteria, open).Recipients())
            records.push_back(recipient.record);
        EXPECT_EQ(records, c.records) << static_cast<int>(c.per) << " " << static_cast<int>(c.status);
    }
}

TEST_F(CollectionTest, UnappliedPaymentsWarnOnlyForListedCustomers)
{
    // Built as an invoice and then turned into a payment by its target type. It warns when Ewing
    // also has an overdue invoice in the list, and not when Baker alone is listed.
    OpenTransactionData credit = Invoice(7, "P", 0);
    credit.targetType = HostLetters::kPaymentTarget;
    EXPECT_FALSE(Gather({}, {Invoice(4, "B1", 10), credit}).ListedRecipientHasUnapplied());
    EXPECT_TRUE(Gather({}, {Invoice(7, "E1", 10), credit}).ListedRecipientHasUnapplied());
}

TEST_F(CollectionTest, AnInvoiceLetterIgnoresStatusAndRange)
{
    CollectionCriteria criteria;
    criteria.forTransaction = true;
    criteria.overdueRange = 7;
    // Minus 10 means due ten days after the date, which range 7 would otherwise drop, and Cobb is
    // inactive.
    const auto gathering = Gather(criteria, {Invoice(5, "not yet due", -10)});
    EXPECT_THAT(Numbers(gathering, 5), testing::ElementsAre("not yet due"));
}

TEST(LetterDetailTable, CellsNeverAddCellsRowsOrMarkers)
{
    HostLetters::TransactionData transaction;
    HostLetters::TransactionLineData line;
    line.item = "Mulch";
    line.itemNeedsQuantity = true;
    // The newline, tab and carriage return each become one space, so \r\n leaves two. The minus
    // signs of quantity and amount are dropped: -13500 cents prints as 135.00.
    line.description = "Line one\nLine two\tand\r\nthree";
    line.quantity = "-3";
    line.rate = "45.00";
    line.amountCents = -13500;
    line.taxCode = "Tax";
    transaction.lines.push_back(line);
    const std::string table = FormatTransactionItemsTable(transaction);
    EXPECT_EQ(table, "\xC6\xC6\xC6Item\tDescription\tQty\tRate\tAmount\tTax\n"
                     "Mulch\tLine one Line two and  three\t3\t45.00\t135.00\tTax\xE6\xE6\xE6\n");
    // Bytes that are not UTF-8 can't join into a marker; real characters stay as they are.
    EXPECT_EQ(LetterDetailTable::Cell("a\xE6\xE6\xE6z \xC6\x80 \xE6\xB5\xB7"), "a   z \xC6\x80 \xE6\xB5\xB7");
}

TEST(LetterDetailTable, ATransactionWithoutLinesEndsRightAfterItsHeader)
{
    // With no rows the end marker follows the header's last cell, and the newline comes after the
    // marker.
    EXPECT_EQ(FormatTransactionItemsTable({}), "\xC6\xC6\xC6Item\tDescription\tQty\tRate\tAmount\tTax\xE6\xE6\xE6\n");
}
