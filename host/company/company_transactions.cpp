/*
 * Posts batches of transactions and reads them back as records, account totals and open balances.
 * Posting checks a batch and then writes it, both inside one database transaction. The readers
 * pair a SELECT with code that takes its columns by position, so the two must change together.
 * Amounts are signed integers, debits above zero and credits below, and dates are compared as ISO
 * text.
 */
#include "host/company/company.h"

#include "host/company/posting/checked_batch.h"
#include "host/company/posting/writer.h"
#include "host/company/sqlite/database.h"

#include <unordered_map>

namespace Host
{
namespace
{

// The left join keeps a transaction that has no name, and COALESCE turns the missing name into
// empty text. Users of this text append their own WHERE, starting with a space.
constexpr const char* kSelectTransactions =
    "SELECT t.id, t.type, t.number, t.date, t.due_date, COALESCE(n.full_name, ''), t.memo, t.amount"
    " FROM transactions t LEFT JOIN names n ON n.id = t.name_id";

constexpr const char* kSelectLines =
    "SELECT l.transaction_id, a.full_name, COALESCE(n.full_name, ''), COALESCE(i.full_name, ''), l.quantity, l.rate,"
    " l.amount, l.memo FROM lines l JOIN transactions t ON t.id = l.transaction_id"
    " JOIN accounts a ON a.id = l.account_id LEFT JOIN names n ON n.id = l.name_id"
    " LEFT JOIN items i ON i.id = l.item_id";

// Every posted transaction has a debit and a credit, so room is made for two lines at once.
constexpr std::size_t kLinesOfATransaction = 2;

// The open ends of a date range are the first and last days that a date can have.
constexpr const char* kFirstDay = "0001-01-01";
constexpr const char* kLastDay = "9999-12-31";

// Leaves the lines empty, since they come from a second query. A date that doesn't parse becomes
// day 0, while a due date that is null or doesn't parse stays unset.
TransactionRecord ReadTransaction(const Sqlite::Statement& row)
{
    TransactionRecord record;
    record.id = row.Integer(0);
    record.type = static_cast<TransactionType>(row.Integer(1));
    record.number = row.Text(2);
    record.date = Date::FromIso(row.Text(3)).value_or(Date::FromDays(0));
    record.dueDate = row.IsNull(4) ? std::nullopt : Date::FromIso(row.Text(4));
    record.name = row.Text(5);
    record.memo = row.Text(6);
    record.amount = row.Integer(7);
    return record;
}

// Starts at column 1 because column 0 of kSelectLines is the transaction's id.
LineRecord ReadLine(const Sqlite::Statement& row)
{
    return {row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Integer(6), row.Text(7)};
}

// The lines of many transactions name their accounts, names and items by number: each number is looked up once,
// instead of the tables being searched again for every line.
constexpr const char* kSelectLineNumbers =
    "SELECT l.transaction_id, l.account_id, l.name_id, l.item_id, l.quantity, l.rate, l.amount, l.memo FROM lines l";

/// The full names of one table by number, each looked up when first asked for.
class FullNames
{
public:
    FullNames(const Sqlite::Database& database, const char* table)
        : m_find(database, std::string("SELECT full_name FROM ") + table + " WHERE id = ?1")
    {
    }

    /// The name of the number, or nothing when the table has no such row.
    const std::optional<std::string>& Of(std::int64_t id)
    {
        // A number without a row is remembered too, as an empty optional, so asking for it again
        // costs no query.
        const auto known = m_names.find(id);
        if (known != m_names.end())
            return known->second;
        m_find.Bind(1, id);
        std::optional<std::string> name;
        if (m_find.Step())
            name = m_find.Text(0);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next unknown number depends on this.
        m_find.Reset();
        // References to elements of an unordered_map survive later insertions, so a caller may
        // hold the result while it looks up more names.
        return m_names.emplace(id, std::move(name)).first->second;
    }

private:
    Sqlite::Statement m_find;
    std::unordered_map<std::int64_t, std::optional<std::string>> m_names;
};

} // namespace

void Company::Post(std::vector<TransactionRecord>& transactions)
{
    // Opened before the check, so that the check and the write work on the same state of the
    // books. An exception from either one skips Commit.
    Sqlite::Transaction transaction(*m_database);
    const std::vector<Posting::CheckedTransaction> checked = Posting::CheckBatch(*m_database, transactions);
    Posting::WriteBatch(*m_database, transactions, checked);
    transaction.Commit();
}

std::optional<TransactionRecord> Company::FindTransaction(TransactionType type, std::string_view number) const
{
    Sqlite::Statement find(*m_database, std::string(kSelectTransactions) + " WHERE t.type = ?1 AND t.number = ?2");
    find.Bind(1, static_cast<std::int64_t>(type)).Bind(2, number);
    if (!find.Step())
        return std::nullopt;
    TransactionRecord record = ReadTransaction(find);
    Sqlite::Statement lines(*m_database,
                            std::string(kSelectLines) + " WHERE l.transaction_id = ?1 ORDER BY l.position");
    lines.Bind(1, record.id);
    while (lines.Step())
        record.lines.push_back(ReadLine(lines));
    return record;
}

std::vector<TransactionRecord> Company::Transactions(std::optional<Date> from, std::optional<Date> through) const
{
    const std::string first = from ? from->Iso() : kFirstDay;
    const std::string last = through ? through->Iso() : kLastDay;
    // ISO dates of equal width sort as text in calendar order, and BETWEEN takes in both ends:
    // March 1 through March 31 includes the transactions of both days.
    Sqlite::Statement all(*m_database,
                          std::string(kSelectTransactions) + " WHERE t.date BETWEEN ?1 AND ?2 ORDER BY t.date, t.id");
    all.Bind(1, std::string_view(first)).Bind(2, std::string_view(last));
    std::vector<TransactionRecord> records;
    while (all.Step())
        records.push_back(ReadTransaction(all));
    std::unordered_map<std::int64_t, std::size_t> byId;
    byId.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        byId.emplace(records[index].id, index);
    // All of the books read the lines in their stored order; a period looks them up by its transactions.
    const bool allDates = !from && !through;
    Sqlite::Statement lines(*m_database, std::string(kSelectLineNumbers) +
                                             (allDates ? ""
                                                       : " JOIN transactions t ON t.id = l.transaction_id"
                                                         " WHERE t.date BETWEEN ?1 AND ?2") +
                                             " ORDER BY l.transaction_id, l.position");
    // The query for all dates has no parameters, and SQLite reports an error for binding one that
    // a statement lacks.
    if (!allDates)
        lines.Bind(1, std::string_view(first)).Bind(2, std::string_view(last));
    FullNames accounts(*m_database, "accounts");
    FullNames names(*m_database, "names");
    FullNames items(*m_database, "items");
    // The lines come in their transactions' order, so most follow the line before into the same transaction.
    // A line without its transaction or its account is none, as a join would leave it out.
    std::int64_t lastId = 0;
    // Points into records, which must not grow or be reordered while the lines are read.
    TransactionRecord* owner = nullptr;
    while (lines.Step())
    {
        // Searches again only when the id changes or the last search found nothing: lines of
        // transactions 7, 7 and 8 take two searches. Testing owner first makes the first line
        // search whatever its id, although lastId starts at 0.
        if (const std::int64_t id = lines.Integer(0); !owner || id != lastId)
        {
            const auto found = byId.find(id);
            owner = found == byId.end() ? nullptr : &records[found->second];
            lastId = id;
            if (owner && owner->lines.empty())
                owner->lines.reserve(kLinesOfATransaction);
        }
        const std::optional<std::string>& account = accounts.Of(lines.Integer(1));
        if (!owner || !account)
            continue;
        // A null number and a number without a row both give empty text, as the left joins and
        // COALESCE in kSelectLines do.
        const auto nameOf = [&](FullNames& table, int column) {
            return lines.IsNull(column) ? std::string() : table.Of(lines.Integer(column)).value_or(std::string());
        };
        owner->lines.push_back({*account, nameOf(names, 2), nameOf(items, 3), lines.Text(4), lines.Text(5),
                                lines.Integer(6), lines.Text(7)});
    }
    return records;
}

// Adds up the lines by account. With two arguments MAX and MIN work on single lines, so amounts of
// 500, -200 and 300 give debits of 800, credits of 200 and a net of 600. Estimates and non-posting
// accounts are left out, and an account without lines in the range has no entry, because the query
// starts from the lines.
std::vector<AccountTotal> Company::AccountTotals(std::optional<Date> from, std::optional<Date> through) const
{
    const std::string first = from ? from->Iso() : kFirstDay;
    const std::string last = through ? through->Iso() : kLastDay;
    Sqlite::Statement totals(*m_database,
                             "SELECT a.id, a.full_name, a.type, SUM(MAX(l.amount, 0)), -SUM(MIN(l.amount, 0)),"
                             " SUM(l.amount) FROM lines l JOIN transactions t ON t.id = l.transaction_id"
                             " JOIN accounts a ON a.id = l.account_id"
                             " WHERE t.type <> ?3 AND a.type <> ?4 AND t.date BETWEEN ?1 AND ?2"
                             " GROUP BY a.id ORDER BY a.full_key");
    totals.Bind(1, std::string_view(first)).Bind(2, std::string_view(last));
    totals.Bind(3, static_cast<std::int64_t>(TransactionType::Estimate));
    totals.Bind(4, static_cast<std::int64_t>(AccountType::NonPosting));
    std::vector<AccountTotal> result;
    while (totals.Step())
        result.push_back({totals.Integer(0), totals.Text(1), static_cast<AccountType>(totals.Integer(2)),
                          totals.Integer(3), totals.Integer(4), totals.Integer(5)});
    return result;
}

// Combines invoices and bills still open on the day with payments not fully applied. An invoice of
// 10000, settled by 4000 on March 5 and 6000 on March 20, has a balance of 6000 on March 10 and
// drops out from March 20. The inner join leaves out a transaction without a name. Sorting is by
// due date, date and id, given as column positions because it covers both halves of the UNION.
std::vector<OpenTransaction> Company::OpenTransactions(Date asOf) const
{
    // What settled a transaction by the day: applications of payments made on or before it.
    Sqlite::Statement open(
        *m_database,
        "SELECT t.id, t.type, t.number, t.date, t.due_date, t.name_id, n.full_name, t.amount, t.amount - COALESCE("
        "(SELECT SUM(a.amount) FROM applications a JOIN transactions p ON p.id = a.payment_id"
        " WHERE a.target_id = t.id AND p.date <= ?1), 0) AS balance"
        " FROM transactions t JOIN names n ON n.id = t.name_id"
        " WHERE t.type IN (?2, ?3) AND t.date <= ?1 AND balance > 0"
        " UNION ALL "
        "SELECT t.id, t.type, t.number, t.date, t.date, t.name_id, n.full_name, t.amount, t.amount - COALESCE("
        "(SELECT SUM(a.amount) FROM applications a WHERE a.payment_id = t.id), 0) AS balance"
        " FROM transactions t JOIN names n ON n.id = t.name_id"
        " WHERE t.type = ?4 AND t.date <= ?1 AND balance > 0"
        " ORDER BY 5, 4, 1");
    open.Bind(1, std::string_view(asOf.Iso())).Bind(2, static_cast<std::int64_t>(TransactionType::Invoice));
    open.Bind(3, static_cast<std::int64_t>(TransactionType::Bill));
    open.Bind(4, static_cast<std::int64_t>(TransactionType::Payment));
    std::vector<OpenTransaction> result;
    while (open.Step())
    {
        OpenTransaction entry;
        entry.id = open.Integer(0);
        entry.type = static_cast<TransactionType>(open.Integer(1));
        entry.number = open.Text(2);
        entry.date = Date::FromIso(open.Text(3)).value_or(Date::FromDays(0));
        // For a payment this column repeats its own date, so it sorts among the due dates and
        // comes out due on the day it was made.
        entry.dueDate = open.IsNull(4) ? std::nullopt : Date::FromIso(open.Text(4));
        entry.nameId = open.Integer(5);
        entry.name = open.Text(6);
        entry.amount = open.Integer(7);
        entry.balance = open.Integer(8);
        result.push_back(std::move(entry));
    }
    return result;
}

} // namespace Host
