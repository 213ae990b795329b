/*
 * Posts batches of transactions to a small company and checks due dates, open balances, account
 * totals and stored rows. Amounts are whole cents, with debits positive and credits negative, and
 * the lines of a transaction must add up to zero. Post fills in details of the records it is
 * given, such as the due date, and stores the whole batch or nothing; a refused batch raises
 * PostingError, whose list of problems ProblemsOf hands to the tests. Payments are applied to the
 * customer's invoices as part of posting.
 */
#include "host/company/company.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Host;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using Testing::StoredValue;

namespace
{

// The result of the parse is used without a check, so the text must be a valid ISO date.
Date Day(const char* iso)
{
    return *Date::FromIso(iso);
}

class Posting : public ::testing::Test
{
protected:
    // Sets up the accounts, one customer and one vendor. The order matters to the tests only in
    // that these must exist before a line can refer to them.
    Posting()
    {
        for (const auto& [name, type] : {std::pair{"Checking", AccountType::Bank},
                                         {"Accounts Receivable", AccountType::AccountsReceivable},
                                         {"Accounts Payable", AccountType::AccountsPayable},
                                         {"Sales", AccountType::Income},
                                         {"Rent", AccountType::Expense}})
        {
            AccountRecord account{kNewRecord, name, {}, type};
            m_company->SaveAccount(account);
        }
        NameRecord acme;
        acme.fullName = "Acme";
        // These terms give an invoice its due date when the record has none; a new company already
        // has them in its list.
        acme.terms = "Net 30";
        m_company->SaveName(acme);
        NameRecord landlord;
        landlord.kind = NameKind::Vendor;
        landlord.fullName = "Landlord";
        m_company->SaveName(landlord);
    }

    static TransactionRecord Invoice(const std::string& number, const char* date, Cents amount)
    {
        TransactionRecord record;
        record.type = TransactionType::Invoice;
        record.number = number;
        record.date = Day(date);
        record.lines = {{"Accounts Receivable", "Acme", "", "", "", amount, ""},
                        {"Sales", "", "", "", "", -amount, ""}};
        return record;
    }

    // The mirror image for the receivable: the bank is debited and the customer's debt is credited
    // by the same amount.
    static TransactionRecord Payment(const std::string& number, const char* date, Cents amount)
    {
        TransactionRecord record;
        record.type = TransactionType::Payment;
        record.number = number;
        record.date = Day(date);
        record.lines = {{"Checking", "Acme", "", "", "", amount, ""},
                        {"Accounts Receivable", "Acme", "", "", "", -amount, ""}};
        return record;
    }

    // Returns the problems of a refused batch, or an empty list if it was posted. The batch is
    // taken by value because Post needs records that it can change, and this also lets tests pass
    // a braced list.
    std::vector<PostingProblem> ProblemsOf(std::vector<TransactionRecord> batch)
    {
        try
        {
            m_company->Post(batch);
        }
        catch (const PostingError& error)
        {
            return error.Problems();
        }
        return {};
    }

    std::string Count(const char* table) { return StoredValue(m_file, std::string("SELECT count(*) FROM ") + table); }

    Testing::ScratchFolder m_folder;
    std::string m_file = m_folder / "books.lhc";
    std::unique_ptr<Company> m_company = Company::Create(m_file, "Books");
};

TEST_F(Posting, InvoiceFallsDueByItsCustomersTermsAndPaymentsSettleTheOldestFirst)
{
    // Invoice 1002 is given second but dated earlier, so the payment must go by date and not by
    // position: 20000 settles 1002 and the remaining 10000 goes to 1001.
    std::vector<TransactionRecord> batch = {Invoice("1001", "2026-01-10", 50000), Invoice("1002", "2026-01-05", 20000),
                                            Payment("P-1", "2026-02-15", 30000)};
    m_company->Post(batch);
    // Net 30 counted from January 10 is February 9.
    EXPECT_EQ(batch[0].dueDate, Day("2026-02-09"));
    EXPECT_EQ(batch[0].amount, 50000);

    // One day before the payment both invoices are open in full, listed with the older one first,
    // although the payment is already stored.
    EXPECT_THAT(m_company->OpenTransactions(Day("2026-02-14")),
                ElementsAre(Field(&OpenTransaction::balance, 20000), Field(&OpenTransaction::balance, 50000)));
    // On the day of the payment 1002 is settled and gone from the list, and 1001 has 50000 - 10000
    // = 40000 left.
    EXPECT_THAT(m_company->OpenTransactions(Day("2026-02-15")),
                ElementsAre(AllOf(Field(&OpenTransaction::number, "1001"), Field(&OpenTransaction::balance, 40000))));
    // Debits and credits cancel over the whole table, as they do in each transaction.
    EXPECT_EQ(StoredValue(m_file, "SELECT sum(amount) FROM lines"), "0");
    EXPECT_EQ(StoredValue(m_file, "SELECT a.amount FROM applications a JOIN transactions t ON t.id = a.target_id"
                                  " WHERE t.number = '1002'"),
              "20000");
}

TEST_F(Posting, MoneyLeftOverFromAPaymentStaysOpenAsACredit)
{
    std::vector<TransactionRecord> batch = {Invoice("1001", "2026-01-10", 10000), Payment("P-1", "2026-01-20", 15000)};
    m_company->Post(batch);
    // The payment exceeds the invoice by 15000 - 10000 = 5000. The invoice is closed, and the
    // payment itself stays listed with that remainder as a positive balance.
    EXPECT_THAT(m_company->OpenTransactions(Day("2026-03-01")),
                ElementsAre(AllOf(Field(&OpenTransaction::type, TransactionType::Payment),
                                  Field(&OpenTransaction::balance, 5000))));
}

TEST_F(Posting, ABadTransactionPostsNothingAndEveryProblemIsNamed)
{
    TransactionRecord unbalanced = Invoice("1002", "2026-01-11", 100);
    // Leaves the lines one cent apart, 100 - 99, which the message reports as 0.01.
    unbalanced.lines[1].amount = -99;
    TransactionRecord unknown = Invoice("1003", "2026-01-12", 100);
    unknown.lines[1].account = "Salse";
    unknown.lines[0].name = "Acne";
    const std::vector<PostingProblem> problems =
        ProblemsOf({Invoice("1001", "2026-01-10", 100), unbalanced, unknown, Invoice("1001", "2026-01-13", 100)});
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].transaction, 1u);
    EXPECT_THAT(problems[0].text, HasSubstr("add up to 0.01"));
    EXPECT_EQ(problems[1].line, 0u);
    EXPECT_THAT(problems[1].text, HasSubstr("no name \"Acne\""));
    EXPECT_EQ(problems[2].line, 1u);
    EXPECT_THAT(problems[2].text, HasSubstr("no account \"Salse\""));
    EXPECT_EQ(problems[3].transaction, 3u);
    EXPECT_THAT(problems[3].text, HasSubstr("given twice"));
    // The first invoice is correct in itself, but it is not stored either, because the batch
    // stands or falls as a whole.
    EXPECT_EQ(Count("transactions"), "0");
    EXPECT_EQ(Count("lines"), "0");
}

TEST_F(Posting, EachTypeNeedsItsKindOfNameAndSide)
{
    TransactionRecord billToCustomer = Invoice("B-1", "2026-01-10", 100);
    // The record keeps Acme, a customer, on its lines, while a bill asks for a vendor.
    billToCustomer.type = TransactionType::Bill;
    TransactionRecord invoiceWithoutReceivable = Invoice("1001", "2026-01-10", 100);
    // The transaction still balances; what it lacks is a debit to an account of the receivable
    // type.
    invoiceWithoutReceivable.lines[0].account = "Checking";
    TransactionRecord invoiceWithoutName = Invoice("1002", "2026-01-10", 100);
    invoiceWithoutName.lines[0].name.clear();
    TransactionRecord dueTooEarly = Invoice("1003", "2026-01-10", 100);
    // One day before the invoice's date, so a due date that was given is checked and not replaced
    // by the terms.
    dueTooEarly.dueDate = Day("2026-01-09");
    const std::vector<PostingProblem> problems =
        ProblemsOf({billToCustomer, invoiceWithoutReceivable, invoiceWithoutName, dueTooEarly});
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_THAT(problems[0].text, HasSubstr("A bill needs a vendor; \"Acme\" is not one."));
    EXPECT_THAT(problems[1].text, HasSubstr("needs a debit to an Accounts Receivable account"));
    EXPECT_THAT(problems[2].text, HasSubstr("An invoice needs a customer or job."));
    EXPECT_THAT(problems[3].text, HasSubstr("falls due before its date"));
}

TEST_F(Posting, ANumberIsUsedOncePerTypeAcrossPostings)
{
    std::vector<TransactionRecord> first = {Invoice("1001", "2026-01-10", 100)};
    m_company->Post(first);
    // Here the number clashes with a stored invoice, not with another record of the same batch,
    // and the later date makes no difference.
    const std::vector<PostingProblem> problems = ProblemsOf({Invoice("1001", "2026-02-10", 100)});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].text, HasSubstr("already an invoice numbered 1001"));
    TransactionRecord journal = Invoice("1001", "2026-02-10", 100);
    // The number 1001 is free for a journal entry, since numbers are compared within one type.
    journal.type = TransactionType::Journal;
    std::vector<TransactionRecord> second = {journal};
    EXPECT_NO_THROW(m_company->Post(second));
}

TEST_F(Posting, TransactionsComeBackWithTheirLinesByDate)
{
    ItemRecord service;
    service.fullName = "Advice";
    service.incomeAccount = "Sales";
    m_company->SaveItem(service);
    // Given with the later date first, so the order of the results below must come from the dates.
    std::vector<TransactionRecord> batch = {Invoice("1002", "2026-03-01", 700), Invoice("1001", "2026-02-01", 500)};
    // Index 1 is invoice 1001, the one that comes back first when all are listed.
    batch[1].lines[1].memo = "Consulting";
    batch[1].lines[1].item = "Advice";
    m_company->Post(batch);
    // The start date is included, and an absent end date sets no limit.
    const std::vector<TransactionRecord> march = m_company->Transactions(Day("2026-03-01"), std::nullopt);
    ASSERT_EQ(march.size(), 1u);
    EXPECT_EQ(march[0].number, "1002");
    ASSERT_EQ(march[0].lines.size(), 2u);
    EXPECT_EQ(march[0].lines[0].account, "Accounts Receivable");
    const std::vector<TransactionRecord> all = m_company->Transactions(std::nullopt, std::nullopt);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].number, "1001");
    // The helper put the customer on the receivable line only, so the transaction's own name was
    // taken from there.
    EXPECT_EQ(all[0].name, "Acme");
    ASSERT_EQ(all[0].lines.size(), 2u);
    EXPECT_EQ(all[0].lines[0].account, "Accounts Receivable");
    EXPECT_EQ(all[0].lines[0].name, "Acme");
    EXPECT_EQ(all[0].lines[0].item, "");
    EXPECT_EQ(all[0].lines[1].account, "Sales");
    // A line without a name stays without one and does not inherit the customer of the
    // transaction.
    EXPECT_EQ(all[0].lines[1].name, "");
    EXPECT_EQ(all[0].lines[1].item, "Advice");
    EXPECT_EQ(all[0].lines[1].amount, -500);
    EXPECT_EQ(all[0].lines[1].memo, "Consulting");
    EXPECT_EQ(m_company->FindTransaction(TransactionType::Invoice, "1002")->lines[0].amount, 700);
}

TEST_F(Posting, AccountTotalsLeaveEstimatesOut)
{
    // Uses the same accounts as the invoice, so 999 would show up in the receivable and in the
    // sales if estimates were counted.
    TransactionRecord estimate = Invoice("E-1", "2026-01-20", 999);
    estimate.type = TransactionType::Estimate;
    std::vector<TransactionRecord> batch = {Invoice("1001", "2026-01-10", 50000), Payment("P-1", "2026-02-15", 20000),
                                            estimate};
    m_company->Post(batch);
    const std::vector<AccountTotal> all = m_company->AccountTotals(std::nullopt, std::nullopt);
    // Receivable, Checking and Sales have postings; the two accounts without any are left out.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].account, "Accounts Receivable");
    EXPECT_EQ(all[0].debits, 50000);
    EXPECT_EQ(all[0].credits, 20000);
    // The net is debits less credits: 50000 - 20000 = 30000. An account with credits only, like
    // Sales, therefore has a negative net.
    EXPECT_EQ(all[0].net, 30000);
    EXPECT_EQ(all[2].account, "Sales");
    EXPECT_EQ(all[2].net, -50000);
    // Only the payment lies in February, so Sales drops out and the totals cover movements within
    // the dates, not balances carried forward.
    const std::vector<AccountTotal> february = m_company->AccountTotals(Day("2026-02-01"), Day("2026-02-28"));
    ASSERT_EQ(february.size(), 2u);
    EXPECT_EQ(february[1].account, "Checking");
    EXPECT_EQ(february[1].net, 20000);
}

} // namespace
