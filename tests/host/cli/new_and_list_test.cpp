/*
 * Runs the built program to create company files and list them, then checks its exit status, its
 * two output streams and the SQLite file behind them. The fixture only picks a path, so a test has
 * to run "new" itself before it lists or queries anything. What "new" stored is read by SQL on the
 * file, while the lists are judged by the CSV text on standard output.
 */
#include "program.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{

class NewAndList : public ::testing::Test
{
protected:
    // Must stay above m_company, whose initializer builds its path from this folder; members are
    // initialized in the order of their declaration.
    ScratchFolder m_folder;
    std::string m_company = m_folder / "fernhill.lhc";
};

TEST_F(NewAndList, SampleCompanyHasAYearOfBooksWithOverdueInvoices)
{
    const ProgramResult made = Ledgerhawk({"new", m_company, "--sample"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, m_company + "\n");

    EXPECT_EQ(StoredValue(m_company, "SELECT name FROM company"), "Fernhill Garden Supply");
    EXPECT_EQ(StoredValue(m_company, "SELECT count(DISTINCT type) FROM transactions"), "5");
    // Debits and credits are stored as amounts of opposite sign, so books that balance sum to zero
    // over all lines.
    EXPECT_EQ(StoredValue(m_company, "SELECT sum(amount) FROM lines"), "0");
    // A name of kind 0 with a parent is a job below a customer, listed as "Harbourview
    // Hotel:Terrace".
    EXPECT_EQ(StoredValue(m_company, "SELECT count(*) FROM names WHERE kind = 0 AND parent_id IS NOT NULL"), "5");
    // Invoices open and past due by more than 30, 60 and 90 days, as the collection letters need.
    for (const char* overdue : {"30", "60", "90"})
        EXPECT_EQ(StoredValue(m_company, std::string("SELECT count(*) > 0 FROM transactions t WHERE t.type = 2 AND "
                                                     "julianday('now') - julianday(t.due_date) > ") +
                                             overdue +
                                             " AND t.amount > (SELECT coalesce(sum(amount), 0) FROM applications "
                                             "WHERE target_id = t.id)"),
                  "1")
            << overdue;
}

TEST_F(NewAndList, ListsAreCsvHeadedByTheImportsFieldNames)
{
    ASSERT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
    const struct
    {
        const char* list;
        const char* header;
        // Only the start of a row, so columns further right can change without touching these
        // cases.
        const char* row;
    } cases[] = {
        {"customers", "Job or Customer Name,Opening Balance,Opening Balance As Of,Company Name,",
         "Harbourview Hotel:Terrace,0.00,,Harbourview Hotel,"},
        {"vendors", "Name,Opening Balance,Opening Balance As Of,Company Name,", "Valley Power & Light,"},
        {"items", "Type,Name,Is Reimbursable Charge,", "Inventory Part,Plants:Japanese Maple,N,\"Japanese maple, 6"},
        {"accounts", "Type,Number,Name,Description,", "Fixed Asset,1510,Equipment:Truck,Delivery truck,"},
        {"vendor-items",
         "Vendor Name,Item Name,Item Description,Item Cost,Vendor Part Number,Lead Time,Notes,Vendor Type",
         "Stonebridge Landscape Supply,Plants:Boxwood Shrub,,15.25,SB-4410,7,,Alternate"},
    };
    for (const auto& list : cases)
    {
        const ProgramResult listed = Ledgerhawk({"list", m_company, list.list});
        ASSERT_EQ(listed.status, 0) << listed.err;
        EXPECT_THAT(listed.out, StartsWith(list.header)) << list.list;
        // The line break in front ties the text to the start of a row and shows that rows end in
        // CR LF. Without it, "Valley Power & Light," could also match in the middle of another
        // row.
        EXPECT_THAT(listed.out, HasSubstr("\r\n" + std::string(list.row))) << list.list;
        EXPECT_EQ(listed.err, "");
    }
}

TEST_F(NewAndList, ANewCompanyStartsWithTheUsualTermsAndNothingElse)
{
    ASSERT_EQ(Ledgerhawk({"new", m_company}).status, 0);
    EXPECT_EQ(StoredValue(m_company, "SELECT group_concat(full_name, '|') FROM terms ORDER BY id"),
              "Due on receipt|Net 15|Net 30|Net 60|1% 10 Net 30|2% 10 Net 30");
    EXPECT_EQ(StoredValue(m_company, "SELECT count(*) FROM tax_codes"), "2");
    // The first line break must also be the end of the output, which leaves the header as the only
    // row. With no break at all, find gives npos, and adding 2 wraps round to 1, which is not the
    // length of a header either.
    EXPECT_EQ(Ledgerhawk({"list", m_company, "customers"}).out.find("\r\n") + 2,
              Ledgerhawk({"list", m_company, "customers"}).out.size());
}

TEST_F(NewAndList, NewNeverOverwrites)
{
    // Plain text rather than a company file, so that even a partial write by "new" would show in
    // the comparison at the end.
    m_folder.Write("fernhill.lhc", "someone's file");
    const ProgramResult refused = Ledgerhawk({"new", m_company, "--sample"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(LineCount(refused.err), 1u);
    EXPECT_THAT(refused.err, HasSubstr("already exists"));
    EXPECT_EQ(FileContent(m_company), "someone's file");
}

TEST_F(NewAndList, CardNumbersAreNotListedInFull)
{
    ASSERT_EQ(Ledgerhawk({"new", m_company}).status, 0);
    ASSERT_EQ(StoredValue(m_company, "SELECT 1"), "1");
    {
        // The connection lives in this block alone and is closed before the program opens the same
        // file.
        sqlite3* database = nullptr;
        sqlite3_open(m_company.c_str(), &database);
        // The row goes straight into the table, with kind 0 so that the customers list picks it
        // up. If the insert failed, the masked number would be missing below and the test would
        // fail.
        sqlite3_exec(database,
                     "INSERT INTO names (kind, full_name, full_key, credit_card_number) VALUES (0, 'Ann', 'ann', "
                     "'4111111111111111')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    const std::string listed = Ledgerhawk({"list", m_company, "customers"}).out;
    EXPECT_THAT(listed, HasSubstr("************1111"));
    // The masked column alone proves too little: the full number must not turn up in another
    // column either.
    EXPECT_THAT(listed, ::testing::Not(HasSubstr("4111111111111111")));
}

} // namespace
