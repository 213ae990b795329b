/*
 * Stores a checked batch in two passes. The first inserts each transaction with its lines and puts
 * the new row id into the caller's record; the second takes the payments by date and spreads each
 * over the open invoices or bills of its name, using the ids and rows of the first. Nothing here
 * begins or commits a transaction, so after a throw the undoing is left to the caller.
 */
#include "host/company/posting/writer.h"

#include "host/company/sqlite/database.h"

#include <algorithm>
#include <numeric>

namespace Host::Posting
{
namespace
{

std::optional<std::string> IsoOf(const std::optional<Date>& date)
{
    return date ? std::optional(date->Iso()) : std::nullopt;
}

// The statement keeps a pointer to the text, so the string must outlive the run.
void BindOptionalText(Sqlite::Statement& statement, int index, const std::optional<std::string>& text)
{
    if (text)
        statement.BindUnchanging(index, *text);
    else
        statement.BindNull(index);
}

// Settles the oldest open invoices of a customer, or bills of a vendor, with what a payment brings.
class Settlement
{
public:
    // A target without applications gives a NULL sum, which COALESCE turns into 0. NULL sorts
    // first in SQLite, so targets without a due date are settled before dated ones.
    explicit Settlement(Sqlite::Database& database)
        : m_open(database, "SELECT t.id, t.amount - COALESCE((SELECT SUM(a.amount) FROM applications a"
                           " WHERE a.target_id = t.id), 0) AS balance FROM transactions t"
                           " WHERE t.name_id = ?1 AND t.type = ?2 AND balance > 0"
                           " ORDER BY t.due_date, t.date, t.id"),
          m_apply(database, "INSERT INTO applications (payment_id, target_id, amount) VALUES (?1, ?2, ?3)")
    {
    }

    // With an amount of 10000 and open balances of 6000 and 7000, this applies 6000, then 4000,
    // and stops. Whatever exceeds the open balances gets no application row.
    void Settle(std::int64_t payment, std::int64_t name, TransactionType owed, Cents amount)
    {
        m_open.Bind(1, name).Bind(2, static_cast<std::int64_t>(owed));
        std::vector<std::pair<std::int64_t, Cents>> targets;
        while (amount > 0 && m_open.Step())
        {
            const Cents applied = std::min(amount, m_open.Integer(1));
            targets.emplace_back(m_open.Integer(0), applied);
            amount -= applied;
        }
        // The loop may stop with a row still current; the reset ends the query before the inserts
        // change the table that its subquery reads.
        m_open.Reset();
        for (const auto& [target, applied] : targets)
        {
            m_apply.Bind(1, payment).Bind(2, target).Bind(3, applied);
            m_apply.Run();
        }
    }

private:
    Sqlite::Statement m_open;
    Sqlite::Statement m_apply;
};

} // namespace

// Both vectors are read by the same index, down to the lines, so their sizes and order must match.
void WriteBatch(Sqlite::Database& database, std::vector<TransactionRecord>& batch,
                const std::vector<CheckedTransaction>& checked)
{
    Sqlite::Statement transaction(database, "INSERT INTO transactions (type, number, date, due_date, name_id, memo,"
                                            " amount) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Sqlite::Statement line(database, "INSERT INTO lines (transaction_id, position, account_id, name_id, item_id,"
                                     " quantity, rate, amount, memo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (std::size_t t = 0; t < batch.size(); ++t)
    {
        TransactionRecord& record = batch[t];
        // The texts of the batch outlive each step, so they are bound without copies.
        const std::string date = record.date.Iso();
        const std::optional<std::string> due = IsoOf(record.dueDate);
        transaction.Bind(1, static_cast<std::int64_t>(record.type)).BindUnchanging(2, record.number);
        transaction.BindUnchanging(3, date);
        BindOptionalText(transaction, 4, due);
        transaction.Bind(5, checked[t].name).BindUnchanging(6, record.memo).Bind(7, record.amount);
        transaction.Run();
        // Read before the lines go in, since their inserts replace the connection's last row id.
        record.id = database.LastInsertId();
        for (std::size_t l = 0; l < record.lines.size(); ++l)
        {
            const LineRecord& entry = record.lines[l];
            const CheckedLine& known = checked[t].lines[l];
            line.Bind(1, record.id).Bind(2, static_cast<std::int64_t>(l)).Bind(3, known.account);
            line.Bind(4, known.name).Bind(5, known.item).BindUnchanging(6, entry.quantity);
            line.BindUnchanging(7, entry.rate).Bind(8, entry.amount).BindUnchanging(9, entry.memo);
            line.Run();
        }
    }

    // Payments settle in the order of their dates, after every invoice and bill of the batch is in place.
    std::vector<std::size_t> payments(batch.size());
    std::iota(payments.begin(), payments.end(), 0);
    // This filter is also what allows the name to be dereferenced below.
    std::erase_if(payments,
                  [&](std::size_t t) { return batch[t].type != TransactionType::Payment || !checked[t].name; });
    // Stable, so payments of one date keep their batch order: 3 May, 1 May, 3 May are settled as
    // 1, 0, 2.
    std::stable_sort(payments.begin(), payments.end(),
                     [&](std::size_t a, std::size_t b) { return batch[a].date < batch[b].date; });
    Settlement settlement(database);
    for (const std::size_t t : payments)
        settlement.Settle(batch[t].id, *checked[t].name,
                          checked[t].nameKind == NameKind::Vendor ? TransactionType::Bill : TransactionType::Invoice,
                          batch[t].amount);
}

} // namespace Host::Posting
