/*
 * Feeds CSV journals to "ledgerhawk post" and checks what reaches the company file. The fixture
 * creates a sample company and notes how many lines and transactions it holds; PostJournal then
 * writes a journal to disk and runs the program on it. Good journals are checked by SQL on the
 * stored rows, bad ones by their messages and by a count that has not moved, since one bad line
 * holds back the whole journal.
 */
#include "program.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::HasSubstr;

namespace
{

// Rows may stop short of the eight columns: the journal rows below have seven fields and leave the
// due date out.
const std::string kHeader = "number,date,type,name,account,amount,memo,due_date\n";

class Post : public ::testing::Test
{
protected:
    Post()
    {
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
        m_transactions = Count();
    }

    ProgramResult PostJournal(const std::string& text)
    {
        return Ledgerhawk({"post", m_company, m_folder.Write("journal.csv", text)});
    }

    // Both counts go into one string, so a single comparison notices a change in either. A posted
    // transaction of two lines would turn "100 40" into "102 41".
    std::string Count()
    {
        return StoredValue(m_company, "SELECT count(*) || ' ' || count(DISTINCT transaction_id) FROM lines");
    }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
    std::string m_transactions;
};

TEST_F(Post, PostsInvoicesWithItemLinesAndJournalEntries)
{
    // Each transaction adds up to zero: 1,090.00 - 90.00 - 1,000.00 for the invoice and 12.34 -
    // 12.34 for the entry. The thousands comma needs the quotes, or it would split the field.
    const ProgramResult posted =
        PostJournal(std::string("number,date,type,name,account,amount,memo,due_date,item,quantity,rate\n") +
                    "9001,2026-03-02,invoice,Eastgate Cafe,Accounts Receivable,\"1,090.00\",,2026-04-01,,,\n"
                    "9001,2026-03-02,invoice,Eastgate Cafe,Plant Sales,-90.00,Lavender,,Plants:Lavender,10,9.00\n"
                    "9001,2026-03-02,invoice,Eastgate Cafe,Design Income,-1000.00,\"Design, two days\",,,,\n"
                    "J-900,2026-03-03,journal,,Rent,12.34,Key copies\n"
                    "J-900,2026-03-03,journal,,Checking,-12.34,\n");
    ASSERT_EQ(posted.status, 0) << posted.err;
    EXPECT_EQ(posted.out, m_company + "\n");
    EXPECT_THAT(posted.err, HasSubstr("Posted 2 transactions of 5 lines"));
    // Amounts are stored in cents, so 1,090.00 reads 109000. The due date comes from the
    // receivable line, the only one that gives it.
    EXPECT_EQ(StoredValue(m_company, "SELECT amount || ' ' || due_date FROM transactions WHERE number = '9001'"),
              "109000 2026-04-01");
    EXPECT_EQ(StoredValue(m_company, "SELECT l.quantity || ' ' || l.rate || ' ' || i.full_name FROM lines l"
                                     " JOIN items i ON i.id = l.item_id JOIN transactions t ON t.id = l.transaction_id"
                                     " WHERE t.number = '9001'"),
              "10 9.00 Plants:Lavender");
    EXPECT_EQ(StoredValue(m_company, "SELECT memo FROM lines WHERE amount = -100000"), "Design, two days");
}

struct BadJournal
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* what;
    std::string journal;
    const char* message;
};

class BadJournals : public Post, public ::testing::WithParamInterface<BadJournal>
{
};

TEST_P(BadJournals, NameTheLineAndPostNothing)
{
    const ProgramResult refused = PostJournal(GetParam().journal);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err, HasSubstr(GetParam().message));
    EXPECT_THAT(refused.err, HasSubstr("Nothing was posted."));
    // One line names the fault and one says that nothing was posted, so a case may hold one fault
    // only.
    EXPECT_EQ(LineCount(refused.err), 2u) << refused.err;
    // Most cases put a valid transaction ahead of the bad one. Posting line by line would store it
    // before the fault is met, and the count would rise.
    EXPECT_EQ(Count(), m_transactions);
}

const std::string kGood = "J-1,2026-03-03,journal,,Rent,10.00,\nJ-1,2026-03-03,journal,,Checking,-10.00,\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, BadJournals,
    ::testing::Values(
        BadJournal{"UnknownAccount",
                   kHeader + kGood + "J-2,2026-03-04,journal,,Rnet,1.00,\nJ-2,2026-03-04,journal,,Checking,-1.00,\n",
                   "line 4: There is no account \"Rnet\"."},
        BadJournal{"UnknownName",
                   kHeader + kGood +
                       "J-2,2026-03-04,journal,Nobody,Rent,1.00,\nJ-2,2026-03-04,journal,,Checking,-1.00,\n",
                   "line 4: There is no name \"Nobody\"."},
        BadJournal{"BadDate", kHeader + kGood + "J-2,2026-02-30,journal,,Rent,1.00,\n",
                   "line 4: the date \"2026-02-30\""},
        BadJournal{"BadAmount", kHeader + kGood + "J-2,2026-03-04,journal,,Rent,1.005,\n",
                   "line 4: the amount \"1.005\""},
        BadJournal{"BadType", kHeader + "J-2,2026-03-04,deposit,,Rent,1.00,\n", "line 2: the type \"deposit\""},
        BadJournal{"Unbalanced",
                   kHeader + kGood + "J-2,2026-03-04,journal,,Rent,1.00,\nJ-2,2026-03-04,journal,,Checking,-0.99,\n",
                   "line 4: The lines of transaction J-2 add up to 0.01"},
        BadJournal{"ChangedDate",
                   kHeader + "J-2,2026-03-04,journal,,Rent,1.00,\nJ-2,2026-03-05,journal,,Checking,-1.00,\n",
                   "line 3: transaction J-2 has another type or date"},
        BadJournal{"UnknownColumn", "number,date,type,account,amount,colour\n" + kGood,
                   "line 1: the column \"colour\""},
        BadJournal{"MissingColumn", "number,date,type,account\n" + kGood,
                   "line 1: the journal needs a column \"amount\""},
        BadJournal{"QuotedLineBreaks",
                   kHeader + "J-2,2026-03-04,journal,,Rent,1.00,\"two\nlines\"\nJ-2,2026-03-04,journal,,Rnet,-1.00,\n",
                   "line 4: There is no account \"Rnet\"."},
        BadJournal{"Empty", "", "line 1: the journal is empty"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(Post, ManyBadLinesAreNamedUpToALimit)
{
    std::string journal = kHeader;
    for (int i = 0; i < 30; ++i)
        journal += "J-" + std::to_string(i) + ",2026-13-01,journal,,Rent,1.00,\n";
    const ProgramResult refused = PostJournal(journal);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.err, HasSubstr("line 21: "));
    EXPECT_THAT(refused.err, ::testing::Not(HasSubstr("line 22: ")));
    EXPECT_THAT(refused.err, HasSubstr("and 10 more bad lines."));
}

TEST_F(Post, AJournalInWindows1252IsReadAsSuch)
{
    // The byte E9 followed by a space is not valid UTF-8, which marks the journal as Windows-1252.
    // The space also ends the hex escape, which would otherwise take in further hex digits.
    const ProgramResult posted = PostJournal(kHeader + "J-5,2026-03-03,journal,,Rent,10.00,Caf\xE9 rent\n"
                                                       "J-5,2026-03-03,journal,,Checking,-10.00,\n");
    ASSERT_EQ(posted.status, 0) << posted.err;
    EXPECT_EQ(StoredValue(m_company, "SELECT memo FROM lines WHERE amount = 1000"), "Café rent");
}

} // namespace
