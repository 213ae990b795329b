/*
 * Checks a batch of transactions before it is written and gathers problems across the whole batch
 * into one PostingError instead of stopping at the first. A record goes through its number, lines,
 * balance, name and due date, and its amount comes last because it relies on the rest being in
 * order. Records are filled in along the way, so names and due dates may have changed even when
 * the batch is refused. Accounts, names and items are looked up in a Directory that is built once
 * for the batch.
 */
#include "host/company/posting/checked_batch.h"

#include "host/company/sqlite/database.h"

#include <cctype>
#include <unordered_set>

namespace Host::Posting
{
namespace
{

// Which name a transaction of a type is for, and which side of which account carries what the name owes or is owed.
struct TypeRule
{
    TransactionType type;
    const char* article; ///< "an invoice", for messages
    // The kinds of name that the type accepts; when both are set, either will do. CheckName
    // returns before it reads them for a journal entry.
    bool customers;
    bool vendors;
};

constexpr TypeRule kTypeRules[] = {
    {TransactionType::Journal, "a journal entry", true, true},
    {TransactionType::Invoice, "an invoice", true, false},
    {TransactionType::Estimate, "an estimate", true, false},
    {TransactionType::Payment, "a payment", true, true},
    {TransactionType::Bill, "a bill", false, true},
};

const TypeRule& RuleOf(TransactionType type)
{
    for (const TypeRule& rule : kTypeRules)
        if (rule.type == type)
            return rule;
    // A type without a row is treated like a journal entry, so that row must stay first.
    return kTypeRules[0];
}

// Relies on checked.lines having an entry for each line of the record at the same index. The sum
// keeps its sign, so credits come out negative.
Cents SumOn(const TransactionRecord& record, const CheckedTransaction& checked, AccountType type)
{
    Cents sum = 0;
    for (std::size_t i = 0; i < record.lines.size(); ++i)
        if (checked.lines[i].accountType == type)
            sum += record.lines[i].amount;
    return sum;
}

// Adds up the positive lines alone: 700, 300 and -1000 give 1000.
Cents Debits(const TransactionRecord& record)
{
    Cents sum = 0;
    for (const LineRecord& line : record.lines)
        sum += line.amount > 0 ? line.amount : 0;
    return sum;
}

// Serves one batch and one call of Check, since the numbers seen and the problems found stay in
// its members.
class BatchChecker
{
public:
    BatchChecker(Sqlite::Database& database, std::vector<TransactionRecord>& batch)
        : m_batch(batch), m_directory(database),
          m_taken(database, "SELECT 1 FROM transactions WHERE type = ?1 AND number = ?2")
    {
    }

    std::vector<CheckedTransaction> Check()
    {
        std::vector<CheckedTransaction> checked;
        checked.reserve(m_batch.size());
        // The position is a member so that Problem can note which transaction a problem belongs
        // to.
        for (m_index = 0; m_index < m_batch.size(); ++m_index)
            checked.push_back(CheckOne(m_batch[m_index]));
        if (!m_problems.empty())
            throw PostingError(std::move(m_problems));
        return checked;
    }

private:
    void Problem(std::string text, std::optional<std::size_t> line = std::nullopt)
    {
        m_problems.push_back({m_index, line, std::move(text)});
    }

    CheckedTransaction CheckOne(TransactionRecord& record)
    {
        CheckedTransaction checked;
        const std::size_t problemsBefore = m_problems.size();
        if (record.number.empty())
            Problem("A transaction needs a number.");
        else
            CheckNumberIsFree(record);
        if (record.lines.empty())
            Problem("Transaction " + record.number + " has no lines.");
        Cents sum = 0;
        for (std::size_t line = 0; line < record.lines.size(); ++line)
        {
            // Added even when the line has problems, to keep the indexes of both lists in step.
            checked.lines.push_back(CheckLine(record.lines[line], line));
            sum += record.lines[line].amount;
        }
        if (sum != 0)
            Problem("The lines of transaction " + record.number + " add up to " + FormatMoney(sum) +
                    ", not to zero: debits and credits must balance.");
        CheckName(record, checked);
        CheckDueDate(record, checked);
        // An account that wasn't found counts as NonPosting, which would distort the sums by
        // account type, so the amount is worked out only for a record without problems so far.
        // Problems of earlier records don't matter here.
        if (m_problems.size() == problemsBefore)
            record.amount = AmountOf(record, checked);
        return checked;
    }

    void CheckNumberIsFree(const TransactionRecord& record)
    {
        // Numbers are unique within a type, so invoice 12 and bill 12 can share a batch. The space
        // keeps type 1 with number 23 apart from type 12 with number 3.
        if (!m_numbers.insert(std::to_string(static_cast<int>(record.type)) + ' ' + record.number).second)
        {
            Problem("Transaction " + record.number + " is given twice.");
            return;
        }
        m_taken.Bind(1, static_cast<std::int64_t>(record.type)).Bind(2, std::string_view(record.number));
        const bool taken = m_taken.Step();
        // Frees the statement for the type and number of the next record.
        m_taken.Reset();
        if (taken)
            Problem("There is already " + std::string(RuleOf(record.type).article) + " numbered " + record.number +
                    " in the company file.");
    }

    CheckedLine CheckLine(const LineRecord& line, std::size_t index)
    {
        CheckedLine checked{0, AccountType::NonPosting, std::nullopt, std::nullopt};
        if (const Directory::Account* account = m_directory.FindAccount(line.account))
        {
            checked.account = account->id;
            checked.accountType = account->type;
        }
        else
            Problem(line.account.empty() ? "A line needs an account." : "There is no account \"" + line.account + "\".",
                    index);
        if (!line.name.empty())
        {
            if (const Directory::Name* name = m_directory.FindName(line.name))
                checked.name = name->id;
            else
                Problem("There is no name \"" + line.name + "\".", index);
        }
        if (!line.item.empty())
        {
            checked.item = m_directory.FindItem(line.item);
            if (!checked.item)
                Problem("There is no item \"" + line.item + "\".", index);
        }
        return checked;
    }

    // The transaction is for the name of its first line that has one, unless it names its own.
    void CheckName(TransactionRecord& record, CheckedTransaction& checked)
    {
        if (record.name.empty())
            for (const LineRecord& line : record.lines)
                if (!line.name.empty())
                {
                    record.name = line.name;
                    break;
                }
        const TypeRule& rule = RuleOf(record.type);
        const Directory::Name* name = record.name.empty() ? nullptr : m_directory.FindName(record.name);
        if (name)
        {
            checked.name = name->id;
            checked.nameKind = name->kind;
        }
        if (record.type == TransactionType::Journal || (!record.name.empty() && !name))
            return;
        const bool fits = name && ((rule.customers && name->kind == NameKind::Customer) ||
                                   (rule.vendors && name->kind == NameKind::Vendor));
        // The article gets its capital first and the rest of it is appended, which gives "An
        // invoice needs a customer or job."
        if (!fits)
            Problem(std::string(1, static_cast<char>(std::toupper(rule.article[0]))) + (rule.article + 1) + " needs " +
                    (rule.customers && rule.vendors ? "a customer or a vendor"
                     : rule.customers               ? "a customer or job"
                                                    : "a vendor") +
                    (record.name.empty() ? "." : "; \"" + record.name + "\" is not one."));
    }

    void CheckDueDate(TransactionRecord& record, const CheckedTransaction& checked)
    {
        // Only invoices and bills fall due; a due date given for another type is dropped.
        const bool owed = record.type == TransactionType::Invoice || record.type == TransactionType::Bill;
        if (!owed)
        {
            record.dueDate.reset();
            return;
        }
        // Falling due on the transaction's own date is allowed.
        if (record.dueDate && *record.dueDate < record.date)
            Problem("Transaction " + record.number + " falls due before its date.");
        if (!record.dueDate)
        {
            const Directory::Name* name = checked.name ? m_directory.FindName(record.name) : nullptr;
            // A date of March 1 with 30 due days gives March 31. Without a name, or with a name
            // that has no due days, the transaction falls due on its own date.
            record.dueDate = record.date.AddDays(name && name->dueDays ? *name->dueDays : 0);
        }
    }

    // What the name owes or is owed: the receivable of an invoice, the payable of a bill, what a payment settles.
    Cents AmountOf(const TransactionRecord& record, const CheckedTransaction& checked)
    {
        const TypeRule& rule = RuleOf(record.type);
        // Journal entries and estimates keep this total of their debits. For them needs stays
        // null, so the test at the end passes them by.
        Cents amount = Debits(record);
        const char* needs = nullptr;
        if (record.type == TransactionType::Invoice)
        {
            amount = SumOn(record, checked, AccountType::AccountsReceivable);
            needs = "a debit to an Accounts Receivable account";
        }
        else if (record.type == TransactionType::Bill)
        {
            // Credits are negative, so a bill with -50000 on Accounts Payable gets an amount of
            // 50000.
            amount = -SumOn(record, checked, AccountType::AccountsPayable);
            needs = "a credit to an Accounts Payable account";
        }
        else if (record.type == TransactionType::Payment && checked.nameKind == NameKind::Customer)
        {
            // A customer's payment lowers the receivable, which is a credit. The other payments go
            // to the next branch, where the payable is debited.
            amount = -SumOn(record, checked, AccountType::AccountsReceivable);
            needs = "a credit to an Accounts Receivable account";
        }
        else if (record.type == TransactionType::Payment)
        {
            amount = SumOn(record, checked, AccountType::AccountsPayable);
            needs = "a debit to an Accounts Payable account";
        }
        // Zero is refused as well: receivable lines of 100 and -100 cancel out and don't make an
        // invoice.
        if (needs && amount <= 0)
            Problem(std::string("Transaction ") + record.number + " is " + rule.article + " and needs " + needs + ".");
        return amount;
    }

    std::vector<TransactionRecord>& m_batch;
    Directory m_directory;
    Sqlite::Statement m_taken;
    std::size_t m_index = 0;
    std::unordered_set<std::string> m_numbers;
    std::vector<PostingProblem> m_problems;
};

} // namespace

std::vector<CheckedTransaction> CheckBatch(Sqlite::Database& database, std::vector<TransactionRecord>& batch)
{
    return BatchChecker(database, batch).Check();
}

} // namespace Host::Posting
