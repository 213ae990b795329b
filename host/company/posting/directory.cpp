/*
 * Loads names, accounts and items into maps when built and answers lookups from them, so checking
 * a batch needs no query for each line. Changes made to the tables afterwards aren't seen. The
 * pointers it hands out lead into the maps, so they must not outlive the Directory.
 */
#include "host/company/posting/directory.h"

#include "host/company/values/full_name.h"

namespace Host::Posting
{
namespace
{

// Text that FullName doesn't accept has no key, so it can't match a name or an item; an account
// may still be found by its number.
std::optional<std::string> KeyOf(std::string_view text)
{
    const std::optional<FullName> name = FullName::From(text);
    return name ? std::optional(name->Key()) : std::nullopt;
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

Directory::Directory(Sqlite::Database& database)
{
    // The subquery gives null for a name without terms, which leaves its due days unset.
    Sqlite::Statement names(database, "SELECT full_key, id, kind, (SELECT due_days FROM terms WHERE id = terms_id)"
                                      " FROM names");
    while (names.Step())
    {
        const std::optional<std::int64_t> dueDays = names.OptionalInteger(3);
        m_names.emplace(names.Text(0), Name{names.Integer(1), static_cast<NameKind>(names.Integer(2)),
                                            dueDays ? std::optional(static_cast<int>(*dueDays)) : std::nullopt});
    }
    Sqlite::Statement accounts(database, "SELECT full_key, id, type, number FROM accounts");
    while (accounts.Step())
    {
        const Account account{accounts.Integer(1), static_cast<AccountType>(accounts.Integer(2))};
        m_accounts.emplace(accounts.Text(0), account);
        // Leaving out empty numbers keeps an account without one from being found by empty text.
        if (!accounts.Text(3).empty())
            m_accountNumbers.emplace(accounts.Text(3), account);
    }
    Sqlite::Statement items(database, "SELECT full_key, id FROM items");
    while (items.Step())
        m_items.emplace(items.Text(0), items.Integer(1));
}

const Directory::Name* Directory::FindName(std::string_view fullName) const
{
    const std::optional<std::string> key = KeyOf(fullName);
    return key ? Lookup(m_names, *key) : nullptr;
}

const Directory::Account* Directory::FindAccount(std::string_view nameOrNumber) const
{
    const std::string spelling(nameOrNumber);
    if (const auto known = m_accountSpellings.find(spelling); known != m_accountSpellings.end())
        return known->second;
    const Account* account = nullptr;
    if (const std::optional<std::string> key = KeyOf(nameOrNumber))
        account = Lookup(m_accounts, *key);
    // A full name wins over a number: the text 1000 finds an account named 1000 before one
    // numbered 1000. The number has to match exactly as spelled.
    if (!account)
        account = Lookup(m_accountNumbers, spelling);
    // A miss is stored as null, so an unknown account that recurs in the batch is searched for
    // once.
    m_accountSpellings.emplace(spelling, account);
    return account;
}

std::optional<std::int64_t> Directory::FindItem(std::string_view fullName) const
{
    const std::optional<std::string> key = KeyOf(fullName);
    const std::int64_t* id = key ? Lookup(m_items, *key) : nullptr;
    return id ? std::optional(*id) : std::nullopt;
}

} // namespace Host::Posting
