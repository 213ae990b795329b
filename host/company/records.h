#pragma once

// The records of the company file, as the host reads and writes them. A record that names an element of another list
// (terms, a tax code, an account, a type, a vendor) holds its full name; the company file keeps the link.

#include "host/company/values/date.h"
#include "host/company/values/money.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Host
{

/// The id that a record has before it is first saved.
inline constexpr std::int64_t kNewRecord = 0;
inline constexpr std::size_t kAddressLines = 5;
inline constexpr std::size_t kItemCustomFields = 15;
/// Names have custom fields of their own, each for customers, vendors or employees, or several of them.
inline constexpr std::size_t kNameCustomFields = 30;

/// The kinds of name; one namespace holds them all.
enum class NameKind
{
    Customer = 0,
    Vendor = 1,
    Employee = 2,
    Other = 3,
};

/// How a customer prefers to receive forms.
enum class SendMethod
{
    Email = 0,
    Fax = 1,
    None = 2,
    Mail = 3,
};

enum class JobStatus
{
    None = 0,
    Pending = 1,
    Awarded = 2,
    InProgress = 3,
    Closed = 4,
    NotAwarded = 5,
};

enum class AccountType
{
    Bank = 0,
    AccountsReceivable = 1,
    OtherCurrentAsset = 2,
    FixedAsset = 3,
    OtherAsset = 4,
    AccountsPayable = 5,
    CreditCard = 6,
    OtherCurrentLiability = 7,
    LongTermLiability = 8,
    Equity = 9,
    Income = 10,
    CostOfGoodsSold = 11,
    Expense = 12,
    OtherIncome = 13,
    OtherExpense = 14,
    /// Estimates and other amounts that never reach the books.
    NonPosting = 15,
};

enum class ItemType
{
    Service = 0,
    InventoryPart = 1,
    NonInventoryPart = 3,
    OtherCharge = 5,
    Subtotal = 6,
    Discount = 8,
    Payment = 9,
    SalesTaxItem = 10,
};

enum class TransactionType
{
    Journal = 1,
    Invoice = 2,
    Estimate = 3,
    Payment = 4,
    Bill = 5,
};

struct CompanyInfo
{
    std::string identity; ///< generated when the file is made; never empty
    std::string name;
    std::string legalName;
    std::string taxId;
    std::array<std::string, kAddressLines> address;
    std::string country;
    std::string phone, fax, email, webSite;
    std::optional<Date> created;
};

/// A customer, job, vendor, employee or other name. The fields that a kind doesn't use stay empty.
struct NameRecord
{
    std::int64_t id = kNewRecord;
    NameKind kind = NameKind::Customer;
    /// "Customer:Job" for a job; any other name has one level, even when it holds a ':'.
    std::string fullName;
    std::optional<std::int64_t> parentId; ///< set by the company file from the full name
    bool inactive = false;
    Cents openingBalance = 0;
    std::optional<Date> openingBalanceDate;
    std::string companyName, salutation, firstName, middleInitial, lastName;
    std::string contact, phone, fax, alternatePhone, alternateContact, email;
    std::array<std::string, kAddressLines> address;
    std::array<std::string, kAddressLines> shippingAddress;
    std::string customerType, vendorType, jobType; ///< full names in their type lists
    std::string terms, taxCode;                    ///< names in the terms and tax code lists
    std::string salesRep, taxItem, resaleNumber, priceLevel, accountNumber, paymentMethod;
    SendMethod sendMethod = SendMethod::None;
    std::optional<Cents> creditLimit;
    std::string creditCardNumber, creditCardMonth, creditCardYear, nameOnCard, creditCardAddress, creditCardZip;
    JobStatus jobStatus = JobStatus::None;
    std::optional<Date> jobStartDate, jobProjectedDate, jobEndDate;
    std::string jobDescription, note, country, currency;
    std::string printOnCheckAs, taxId, taxAgencyId, reportingPeriod, reportingPeriodEnd;
    bool eligible1099 = false, isTaxAgency = false, trackTaxOnSales = false, trackTaxOnPurchases = false;
    bool isTaxOnTax = false;
    std::string taxOnSalesAccount, taxOnPurchasesAccount; ///< account full names
    std::array<std::string, kNameCustomFields> custom;
    // An employee's payroll data.
    std::string ssn;
    std::optional<Date> hireDate;
    std::string sickHours, vacationHours; ///< hours available, decimal texts
    std::optional<Cents> annualSalary, hourlyPay;
};

struct AccountRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName; ///< "Utilities:Gas"
    std::optional<std::int64_t> parentId;
    AccountType type = AccountType::Expense;
    std::string number, description, bankNumber;
    Cents openingBalance = 0;
    std::optional<Date> openingBalanceDate;
    std::string checkReorderNumber;
    bool trackReimbursed = false;
    std::string reimbursedIncomeAccount;
    bool inactive = false;
    std::string taxLine, taxCode;
};

struct ItemRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName;
    std::optional<std::int64_t> parentId;
    ItemType type = ItemType::Service;
    bool reimbursable = false;
    bool amountsIncludeTax = false;
    std::string description, taxCode;
    std::string incomeAccount, expenseAccount, assetAccount; ///< account full names
    bool usesDepositTo = false;
    std::string purchaseDescription;
    std::string quantityOnHand; ///< a decimal text: quantities may have fractions
    std::optional<Cents> cost;
    std::string preferredVendor, taxAgency; ///< vendor names
    std::string price;                      ///< "45.00", or a rate such as "8.25%"
    bool inactive = false;
    std::string reorderPoint;
    std::optional<Cents> totalValue;
    std::optional<Date> asOfDate;
    std::string paymentMethod, partNumber, unitSet, unit;
    std::array<std::string, kItemCustomFields> custom;
};

struct TermsRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName;
    int dueDays = 0;
    int discountDays = 0;
    int discountBasisPoints = 0; ///< 200 for "2% 10 Net 30"
};

struct TaxCodeRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName;
    std::string description;
    bool taxable = false;
};

/// A customer, vendor or job type: a list of full names only.
struct TypeRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName;
    std::optional<std::int64_t> parentId;
};

struct VendorItemRecord
{
    std::string vendor; ///< the vendor's name
    std::string item;   ///< the item's full name
    std::string description, cost, partNumber, leadTime, minimumOrder;
    std::int32_t purchaseUnit = 0;
    std::string notes;
    bool alternate = false;
    std::int32_t nameType = 1;
};

struct CustomFieldRecord
{
    int field = 0; ///< 0 to 14
    std::string label;
    bool inUse = true;
};

/// A custom field of names, and the kinds of name that use it.
struct NameCustomFieldRecord
{
    int field = 0; ///< 0 to 29
    std::string label;
    bool forCustomers = false;
    bool forVendors = false;
    bool forEmployees = false;
};

struct LineRecord
{
    std::string account; ///< full name
    std::string name;    ///< full name, or empty
    std::string item;    ///< full name, or empty
    std::string quantity, rate;
    Cents amount = 0; ///< debits positive, credits negative
    std::string memo;
};

struct TransactionRecord
{
    std::int64_t id = kNewRecord;
    TransactionType type = TransactionType::Journal;
    std::string number;
    Date date = Date::FromDays(0);
    std::optional<Date> dueDate;
    std::string name; ///< full name of the name the transaction is for, or empty
    std::string memo;
    Cents amount = 0; ///< the sum of the debits
    std::vector<LineRecord> lines;
};

/// An invoice or bill that was not fully paid at a date.
struct OpenTransaction
{
    std::int64_t id = kNewRecord;
    TransactionType type = TransactionType::Invoice;
    std::string number;
    Date date = Date::FromDays(0);
    std::optional<Date> dueDate;
    std::int64_t nameId = kNewRecord;
    std::string name;
    Cents amount = 0;
    Cents balance = 0;
};

/// What the books put on one account over a period.
struct AccountTotal
{
    std::int64_t accountId = kNewRecord;
    std::string account; ///< full name
    AccountType type = AccountType::Expense;
    Cents debits = 0;
    Cents credits = 0; ///< a positive sum
    Cents net = 0;     ///< debits less credits
};

struct UserRecord
{
    std::int64_t id = kNewRecord;
    std::string fullName;
    bool administrator = false;
};

enum class PermissionArea
{
    Feature = 1,
    List = 2,
    Report = 3,
};

} // namespace Host
