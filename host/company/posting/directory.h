#pragma once

#include "host/company/records.h"
#include "host/company/sqlite/database.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Host::Posting
{

/// The names, accounts and items that a batch of transactions may refer to, read once so that a large batch looks
/// each one up in memory.
class Directory
{
public:
    struct Name
    {
        std::int64_t id;
        NameKind kind;
        std::optional<int> dueDays; ///< of the name's terms
    };
    struct Account
    {
        std::int64_t id;
        AccountType type;
    };

    explicit Directory(Sqlite::Database& database);

    const Name* FindName(std::string_view fullName) const;
    /// By full name, or else by account number.
    const Account* FindAccount(std::string_view nameOrNumber) const;
    std::optional<std::int64_t> FindItem(std::string_view fullName) const;

private:
    // Journals name the same few accounts on every line: each spelling is folded once.
    mutable std::unordered_map<std::string, const Account*> m_accountSpellings;
    std::unordered_map<std::string, Name> m_names;
    std::unordered_map<std::string, Account> m_accounts;
    std::unordered_map<std::string, Account> m_accountNumbers;
    std::unordered_map<std::string, std::int64_t> m_items;
};

} // namespace Host::Posting
