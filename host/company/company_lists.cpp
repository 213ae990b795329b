/*
 * Gives the lists of the company file their find, read and save calls by pairing the connection
 * with a list descriptor in a short-lived ListStore, which does the work. Names, accounts and
 * items are saved inside a transaction opened here, while terms, tax codes and types go straight
 * to the store. FindAccount adds a query of its own, for the account number.
 */
#include "host/company/company.h"

#include "host/company/sqlite/database.h"
#include "host/company/store/list_store.h"

namespace Host
{

using Store::ListStore;

std::optional<NameRecord> Company::FindName(std::string_view fullName) const
{
    return ListStore(*m_database, Store::kNames).Find(fullName);
}

std::optional<NameRecord> Company::NameById(std::int64_t id) const
{
    return ListStore(*m_database, Store::kNames).Get(id);
}

std::vector<NameRecord> Company::Names(NameKind kind) const
{
    // The kind is bound to ?1 by its numeric value, so the rows already stored depend on the
    // values in NameKind staying as they are.
    return ListStore(*m_database, Store::kNames).All("kind = ?1", static_cast<std::int64_t>(kind));
}

void Company::SaveName(NameRecord& name)
{
    // If the save throws, Commit is never reached and the changes don't stay. Inside a caller's
    // own transaction this one becomes part of it, so the outer commit decides.
    Sqlite::Transaction transaction(*m_database);
    SaveNameInOpenTransaction(name);
    transaction.Commit();
}

void Company::SaveNameInOpenTransaction(NameRecord& name)
{
    ListStore(*m_database, Store::kNames).Save(name);
}

std::optional<AccountRecord> Company::FindAccount(std::string_view nameOrNumber) const
{
    const ListStore accounts(*m_database, Store::kAccounts);
    // The full name goes first: for "4000", an account with that full name is chosen over one
    // whose number is 4000.
    if (std::optional<AccountRecord> account = accounts.Find(nameOrNumber))
        return account;
    // Without this return, an empty text would go on to look for accounts with an empty number.
    if (nameOrNumber.empty())
        return std::nullopt;
    Sqlite::Statement byNumber(*m_database, "SELECT id FROM accounts WHERE number = ?1");
    byNumber.Bind(1, nameOrNumber);
    return byNumber.Step() ? accounts.Get(byNumber.Integer(0)) : std::nullopt;
}

std::vector<AccountRecord> Company::Accounts() const
{
    return ListStore(*m_database, Store::kAccounts).All();
}

void Company::SaveAccount(AccountRecord& account)
{
    Sqlite::Transaction transaction(*m_database);
    ListStore(*m_database, Store::kAccounts).Save(account);
    transaction.Commit();
}

std::optional<ItemRecord> Company::FindItem(std::string_view fullName) const
{
    return ListStore(*m_database, Store::kItems).Find(fullName);
}

std::vector<ItemRecord> Company::Items() const
{
    return ListStore(*m_database, Store::kItems).All();
}

void Company::SaveItem(ItemRecord& item)
{
    Sqlite::Transaction transaction(*m_database);
    ListStore(*m_database, Store::kItems).Save(item);
    transaction.Commit();
}

std::optional<TermsRecord> Company::FindTerms(std::string_view name) const
{
    return ListStore(*m_database, Store::kTerms).Find(name);
}

std::vector<TermsRecord> Company::Terms() const
{
    return ListStore(*m_database, Store::kTerms).All();
}

void Company::SaveTerms(TermsRecord& terms)
{
    // No transaction is opened here; one that the caller holds on this connection takes the save
    // in.
    ListStore(*m_database, Store::kTerms).Save(terms);
}

std::optional<TaxCodeRecord> Company::FindTaxCode(std::string_view name) const
{
    return ListStore(*m_database, Store::kTaxCodes).Find(name);
}

void Company::SaveTaxCode(TaxCodeRecord& code)
{
    ListStore(*m_database, Store::kTaxCodes).Save(code);
}

// Customer, vendor and job types share one record type, so only the descriptor picked in each
// method tells the lists apart.
std::optional<TypeRecord> Company::FindCustomerType(std::string_view fullName) const
{
    return ListStore(*m_database, Store::kCustomerTypes).Find(fullName);
}

void Company::SaveCustomerType(TypeRecord& type)
{
    ListStore(*m_database, Store::kCustomerTypes).Save(type);
}

std::optional<TypeRecord> Company::FindVendorType(std::string_view fullName) const
{
    return ListStore(*m_database, Store::kVendorTypes).Find(fullName);
}

void Company::SaveVendorType(TypeRecord& type)
{
    ListStore(*m_database, Store::kVendorTypes).Save(type);
}

std::optional<TypeRecord> Company::FindJobType(std::string_view fullName) const
{
    return ListStore(*m_database, Store::kJobTypes).Find(fullName);
}

void Company::SaveJobType(TypeRecord& type)
{
    ListStore(*m_database, Store::kJobTypes).Save(type);
}

} // namespace Host
