#pragma once

#include "host/company/company_error.h"
#include "host/company/records.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host
{

namespace Sqlite
{
class Database;
}

/// One problem of a batch of transactions: which transaction, which of its lines (none: the transaction as a whole).
struct PostingProblem
{
    std::size_t transaction = 0;
    std::optional<std::size_t> line;
    std::string text;
};

/// A batch that was not posted, with every problem found in it.
class PostingError : public CompanyError
{
public:
    explicit PostingError(std::vector<PostingProblem> problems);
    const std::vector<PostingProblem>& Problems() const { return m_problems; }

private:
    std::vector<PostingProblem> m_problems;
};

/// A company file, open for reading and writing. Every change is one transaction of the file: it happens whole or
/// not at all. Failures throw CompanyError with a message for the user.
class Company
{
public:
    /// Opens an existing company file. A missing, foreign, damaged or newer file is refused and left as it was.
    static std::unique_ptr<Company> Open(const std::filesystem::path& file);

    /// Makes a new company file with the usual terms and tax codes and an administrator, lets `fill` add to it, and
    /// only then puts it in place. An existing file is never touched; after a failure there is no file.
    static std::unique_ptr<Company> Create(const std::filesystem::path& file, const std::string& companyName,
                                           const std::function<void(Company&)>& fill = {});

    ~Company();
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;

    const std::filesystem::path& File() const { return m_file; }
    CompanyInfo Info() const;
    /// Stores everything but the identity, which a company keeps for life.
    void SaveInfo(const CompanyInfo& info);

    std::optional<NameRecord> FindName(std::string_view fullName) const;
    std::optional<NameRecord> NameById(std::int64_t id) const;
    /// The names of a kind in the order of their full names; jobs follow their customer.
    std::vector<NameRecord> Names(NameKind kind) const;
    void SaveName(NameRecord& name);
    /// SaveName for a caller inside a transaction of its own that it rolls back if this throws, so that a save that
    /// fails half way leaves nothing behind: a savepoint of SaveName's own would only repeat that one.
    void SaveNameInOpenTransaction(NameRecord& name);

    /// By full name, or else by account number.
    std::optional<AccountRecord> FindAccount(std::string_view nameOrNumber) const;
    std::vector<AccountRecord> Accounts() const;
    void SaveAccount(AccountRecord& account);

    std::optional<ItemRecord> FindItem(std::string_view fullName) const;
    std::vector<ItemRecord> Items() const;
    void SaveItem(ItemRecord& item);

    std::optional<TermsRecord> FindTerms(std::string_view name) const;
    std::vector<TermsRecord> Terms() const;
    void SaveTerms(TermsRecord& terms);

    std::optional<TaxCodeRecord> FindTaxCode(std::string_view name) const;
    void SaveTaxCode(TaxCodeRecord& code);

    std::optional<TypeRecord> FindCustomerType(std::string_view fullName) const;
    void SaveCustomerType(TypeRecord& type);
    std::optional<TypeRecord> FindVendorType(std::string_view fullName) const;
    void SaveVendorType(TypeRecord& type);
    std::optional<TypeRecord> FindJobType(std::string_view fullName) const;
    void SaveJobType(TypeRecord& type);

    std::vector<VendorItemRecord> VendorItems() const;
    std::optional<VendorItemRecord> FindVendorItem(std::string_view vendor, std::string_view item) const;
    /// Adds the relation, or replaces the stored one of the same vendor and item.
    void SaveVendorItem(const VendorItemRecord& relation);

    std::vector<CustomFieldRecord> CustomFields() const;
    void SaveCustomField(const CustomFieldRecord& field);
    std::vector<NameCustomFieldRecord> NameCustomFields() const;
    void SaveNameCustomField(const NameCustomFieldRecord& field);

    /// Posts every transaction or none. Throws PostingError naming each problem. Payments settle the oldest open
    /// invoices of their customer, or bills of their vendor. Each record gets its id, amount and due date.
    void Post(std::vector<TransactionRecord>& transactions);
    std::optional<TransactionRecord> FindTransaction(TransactionType type, std::string_view number) const;
    /// With their lines, in the order of date and posting; either end may be open.
    std::vector<TransactionRecord> Transactions(std::optional<Date> from, std::optional<Date> through) const;
    /// The accounts with activity in a period, in the order of their full names. Estimates don't count.
    std::vector<AccountTotal> AccountTotals(std::optional<Date> from, std::optional<Date> through) const;
    /// Invoices and bills not fully paid at the end of a day, and payments with money left over, by due date.
    std::vector<OpenTransaction> OpenTransactions(Date asOf) const;

    std::optional<UserRecord> FindUser(std::string_view name) const;
    std::vector<UserRecord> Users() const;
    void SaveUser(UserRecord& user);
    void Grant(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action);
    void Revoke(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action);
    /// An administrator may do everything; any other user what was granted.
    bool IsPermitted(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action) const;

    /// A preference of a user, or of the company itself for the user id 0.
    std::optional<std::string> Preference(std::int64_t user, std::string_view key) const;
    void SetPreference(std::int64_t user, std::string_view key, std::string_view value);

    /// A fixed-layout record that the host keeps by database file, record type and record number.
    std::optional<std::string> ReadRecord(std::int32_t file, std::int32_t type, std::int32_t number) const;
    void WriteRecord(std::int32_t file, std::int32_t type, std::int32_t number, std::string_view bytes);
    std::vector<std::int32_t> RecordNumbers(std::int32_t file, std::int32_t type) const;

    /// The connection, for the host's own layers over this file (feature locks). A Sqlite::Transaction on it groups
    /// changes: the saves inside it become part of it.
    Sqlite::Database& Database() const { return *m_database; }

private:
    Company(std::filesystem::path file, std::unique_ptr<Sqlite::Database> database);

    std::filesystem::path m_file;
    std::unique_ptr<Sqlite::Database> m_database;
};

} // namespace Host
