#pragma once

// What letters and envelopes read of the open company file: the company's own address, the names with their
// addresses, the open transactions of customers and jobs, and an invoice or estimate with its lines.

#include "include/host/model/values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HostLetters
{

/// Record number of no name.
inline constexpr std::int32_t kNoRecord = 0;
inline constexpr std::size_t kAddressLines = 5;
inline constexpr std::size_t kNameCustomFields = 30;

enum class NameKind : std::int32_t
{
    Customer = 0, ///< customers and their jobs
    Vendor = 1,
    Employee = 2,
    Other = 3,
};

struct CompanyData
{
    std::string name, legalName, taxId;
    std::array<std::string, kAddressLines> address;
    std::string phone, fax, email, webSite;
};

struct NameData
{
    std::int32_t record = kNoRecord;
    NameKind kind = NameKind::Customer;
    std::int32_t parent = kNoRecord; ///< the customer of a job
    bool inactive = false;
    std::string fullName; ///< "Customer:Job" for a job
    std::string companyName, salutation, firstName, middleInitial, lastName;
    std::string contact, phone, fax, alternatePhone, alternateContact, email, accountNumber, terms;
    std::array<std::string, kAddressLines> address;
    std::array<std::string, kAddressLines> shippingAddress;
    std::string currency; ///< empty: the home currency
    std::string customerType, vendorType, jobType, salesRep, resaleNumber, taxId, printOnCheckAs;
    std::optional<std::int64_t> creditLimitCents;
    std::string jobDescription, jobStatus; ///< the status as the host shows it
    std::optional<DateType32> jobStartDate, jobProjectedDate, jobEndDate;
    std::array<std::string, kNameCustomFields> custom;
    // An employee's payroll data; empty for other names.
    std::string ssn;
    std::optional<DateType32> hireDate;
    std::string sickHours, vacationHours;
    std::optional<std::int64_t> annualSalaryCents, hourlyPayCents;
};

/// What a name owes (or is owed) today: its own, and with its jobs.
struct NameBalances
{
    std::int64_t endingCents = 0;
    std::int64_t totalEndingCents = 0;
};

/// A custom field of names and the kinds of name that use it.
struct NameCustomFieldData
{
    std::int32_t index = 0; ///< 0 to kNameCustomFields - 1
    std::string label;
    bool forCustomers = false;
    bool forVendors = false;
    bool forEmployees = false;
};

/// The host's target types of open transactions. Only charges are owed; a payment or credit with money left is not.
inline constexpr std::int32_t kChargeTarget = 4;
inline constexpr std::int32_t kPaymentTarget = 7;

/// An open transaction of a customer or job as of a day.
struct OpenTransactionData
{
    std::int32_t targetType = kChargeTarget;
    std::string number;
    DateType32 date = 0;
    std::optional<DateType32> dueDate;
    bool usesBilledDate = false;
    std::int32_t name = kNoRecord; ///< the customer or job itself
    std::int64_t amountCents = 0;
    std::int64_t balanceCents = 0; ///< open at the end of the day asked for
};

struct TransactionLineData
{
    std::string item; ///< full name, or empty
    bool itemNeedsQuantity = false;
    std::string description, quantity, rate; ///< quantity and rate as the line was given them
    std::int64_t amountCents = 0;
    std::string taxCode;
};

enum class TransactionKind : std::int32_t
{
    Invoice = 0,
    Estimate = 1,
};

struct TransactionData
{
    TransactionKind kind = TransactionKind::Invoice;
    std::string number;
    DateType32 date = 0;
    std::optional<DateType32> dueDate;
    std::int32_t name = kNoRecord; ///< kNoRecord when the transaction is for no name
    std::int64_t amountCents = 0;
    std::int64_t salesTaxCents = 0;
    std::string salesTaxRate; ///< "8.25%", or empty without sales tax
    std::string memo;
    std::vector<TransactionLineData> lines; ///< the item lines, without the line that carries the total
};

/// The open company file as letters see it. Every answer is read when asked; nothing is kept.
class LetterSource
{
public:
    /// The open company file, or null when none is open.
    static LetterSource* Current();

    virtual CompanyData Company() const = 0;
    /// The names of a kind in the order of their full names; jobs follow their customer.
    virtual std::vector<NameData> Names(NameKind kind) const = 0;
    virtual std::optional<NameData> Name(std::int32_t record) const = 0;
    virtual std::optional<NameData> FindName(const std::string& fullName) const = 0;
    virtual NameBalances Balances(std::int32_t record) const = 0;
    virtual std::vector<NameCustomFieldData> NameCustomFields() const = 0;
    /// Open transactions of customers and jobs at the end of a day, by due date.
    virtual std::vector<OpenTransactionData> OpenCustomerTransactions(DateType32 asOf) const = 0;
    virtual std::optional<TransactionData> FindTransaction(TransactionKind kind, const std::string& number) const = 0;

protected:
    ~LetterSource() = default;
};

} // namespace HostLetters
