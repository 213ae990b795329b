/*
 * Joins transaction lines with their accounts and customers, all in the constructor. The accounts
 * and the transactions of the period are fetched into members first; then each line is matched to
 * its account by full name, and a cache turns its name into a customer. The resulting lines point
 * into those two member vectors, so neither may be changed once the lines are built.
 */
#include "host/reports/posted_lines.h"

#include "host/company/company.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace Host::Reports
{
namespace
{

/// Finds the customer of a name once, however many lines carry it.
class CustomerCache
{
public:
    explicit CustomerCache(const Company& company) : m_company(company) {}

    LineCustomer Find(const std::string& fullName)
    {
        if (fullName.empty())
            return {};
        const auto known = m_found.find(fullName);
        if (known != m_found.end())
            return known->second;
        // A name that yields no customer is kept too, as an empty result, so that it isn't looked
        // up again.
        return m_found[fullName] = Look(fullName);
    }

private:
    LineCustomer Look(const std::string& fullName) const
    {
        std::optional<NameRecord> name = m_company.FindName(fullName);
        // A job's customer is the first level of its name.
        while (name && name->kind == NameKind::Customer && name->parentId)
            name = m_company.NameById(*name->parentId);
        // A chain that ends at a missing parent or at another kind of name gives no customer.
        if (!name || name->kind != NameKind::Customer)
            return {};
        return {name->id, name->fullName};
    }

    const Company& m_company;
    std::map<std::string, LineCustomer> m_found;
};

} // namespace

PostedLines::PostedLines(const Company& company, std::optional<Date> from, std::optional<Date> through)
    : m_accounts(company.Accounts()), m_transactions(company.Transactions(from, through))
{
    // Every line looks up its account by name: hashed, as a report may have a great many lines.
    std::unordered_map<std::string_view, const AccountRecord*> accounts;
    accounts.reserve(m_accounts.size());
    // The keys are views of the names inside m_accounts. If a full name occurs twice, the later
    // account wins.
    for (const AccountRecord& account : m_accounts)
        accounts[account.fullName] = &account;
    CustomerCache customers(company);
    std::size_t lineCount = 0;
    for (const TransactionRecord& transaction : m_transactions)
        lineCount += transaction.lines.size();
    m_lines.reserve(lineCount);
    for (const TransactionRecord& transaction : m_transactions)
    {
        if (transaction.type == TransactionType::Estimate)
            continue;
        for (const LineRecord& line : transaction.lines)
        {
            const auto account = accounts.find(line.account);
            if (account == accounts.end() || account->second->type == AccountType::NonPosting)
                continue;
            // The line's own name goes first; the transaction's name counts only for lines without
            // one.
            m_lines.push_back({&transaction, &line, account->second,
                               customers.Find(line.name.empty() ? transaction.name : line.name)});
        }
    }
}

} // namespace Host::Reports
