/*
 * Defines what each list shows, as constant tables whose rows pair a header with a small function
 * that reads one field of a record. Header and cell sit in the same row, so a caller that walks a
 * table in order keeps them in step. Text fields are handed on as they are stored, while amounts,
 * dates, enums and most flags are put into words by the functions of field_texts. The tables are
 * static constants, so the spans handed out stay valid for the whole run.
 */
#include "host/cli/lists/list_columns.h"

#include "host/cli/lists/field_texts.h"

namespace Host::Cli
{
namespace
{

using N = NameRecord;
using I = ItemRecord;
using A = AccountRecord;
using V = VendorItemRecord;

// The headers are the import's field names, in the order of its field lists.
constexpr ListColumn<N> kCustomerColumns[] = {
    {"Job or Customer Name", [](const N& n) { return n.fullName; }},
    {"Opening Balance", [](const N& n) { return MoneyText(n.openingBalance); }},
    {"Opening Balance As Of", [](const N& n) { return DateText(n.openingBalanceDate); }},
    {"Company Name", [](const N& n) { return n.companyName; }},
    {"Salutation", [](const N& n) { return n.salutation; }},
    {"First Name", [](const N& n) { return n.firstName; }},
    {"Middle Initial", [](const N& n) { return n.middleInitial; }},
    {"Last Name", [](const N& n) { return n.lastName; }},
    {"Contact", [](const N& n) { return n.contact; }},
    {"Phone", [](const N& n) { return n.phone; }},
    {"Fax", [](const N& n) { return n.fax; }},
    {"Alternate Phone", [](const N& n) { return n.alternatePhone; }},
    {"Alternate Contact", [](const N& n) { return n.alternateContact; }},
    {"Email", [](const N& n) { return n.email; }},
    {"Billing Address 1", [](const N& n) { return n.address[0]; }},
    {"Billing Address 2", [](const N& n) { return n.address[1]; }},
    {"Billing Address 3", [](const N& n) { return n.address[2]; }},
    {"Billing Address 4", [](const N& n) { return n.address[3]; }},
    {"Billing Address 5", [](const N& n) { return n.address[4]; }},
    {"Shipping Address 1", [](const N& n) { return n.shippingAddress[0]; }},
    {"Shipping Address 2", [](const N& n) { return n.shippingAddress[1]; }},
    {"Shipping Address 3", [](const N& n) { return n.shippingAddress[2]; }},
    {"Shipping Address 4", [](const N& n) { return n.shippingAddress[3]; }},
    {"Shipping Address 5", [](const N& n) { return n.shippingAddress[4]; }},
    {"Customer Type", [](const N& n) { return n.customerType; }},
    {"Terms", [](const N& n) { return n.terms; }},
    {"Sales Rep", [](const N& n) { return n.salesRep; }},
    {"Preferred Send Method", [](const N& n) { return SendMethodText(n.sendMethod); }},
    {"Tax Code", [](const N& n) { return n.taxCode; }},
    {"Tax Item", [](const N& n) { return n.taxItem; }},
    {"Resale Number", [](const N& n) { return n.resaleNumber; }},
    {"Price Level", [](const N& n) { return n.priceLevel; }},
    {"Account Number", [](const N& n) { return n.accountNumber; }},
    {"Credit Limit", [](const N& n) { return MoneyText(n.creditLimit); }},
    {"Preferred Payment Method", [](const N& n) { return n.paymentMethod; }},
    {"Credit Card No.", [](const N& n) { return MaskedCardNumber(n.creditCardNumber); }},
    {"Credit Card Expiration Month", [](const N& n) { return n.creditCardMonth; }},
    {"Credit Card Expiration Year", [](const N& n) { return n.creditCardYear; }},
    {"Name on card", [](const N& n) { return n.nameOnCard; }},
    {"Credit Card Address", [](const N& n) { return n.creditCardAddress; }},
    {"Credit Card Zip Code", [](const N& n) { return n.creditCardZip; }},
    {"Job Status", [](const N& n) { return JobStatusText(n.jobStatus); }},
    {"Job Start Date", [](const N& n) { return DateText(n.jobStartDate); }},
    {"Job Projected Date", [](const N& n) { return DateText(n.jobProjectedDate); }},
    {"Job End Date", [](const N& n) { return DateText(n.jobEndDate); }},
    {"Job Description", [](const N& n) { return n.jobDescription; }},
    {"Job Type", [](const N& n) { return n.jobType; }},
    {"Is Inactive", [](const N& n) { return ActiveStatus(n.inactive); }},
    {"Note", [](const N& n) { return n.note; }},
};

// Vendors are read from the same NameRecord as customers but need a table of their own: the
// headers differ ("Name", "Address 1"), the contact comes after the address, and there are no
// shipping, job or card columns. Two flags sit near each other with different words: eligible1099
// gives "Y" or "N", while inactive gives "Not-Active" or "Active", so YesNo and ActiveStatus can't
// be swapped.
constexpr ListColumn<N> kVendorColumns[] = {
    {"Name", [](const N& n) { return n.fullName; }},
    {"Opening Balance", [](const N& n) { return MoneyText(n.openingBalance); }},
    {"Opening Balance As Of", [](const N& n) { return DateText(n.openingBalanceDate); }},
    {"Company Name", [](const N& n) { return n.companyName; }},
    {"Salutation", [](const N& n) { return n.salutation; }},
    {"First Name", [](const N& n) { return n.firstName; }},
    {"Middle Initial", [](const N& n) { return n.middleInitial; }},
    {"Last Name", [](const N& n) { return n.lastName; }},
    {"Address 1", [](const N& n) { return n.address[0]; }},
    {"Address 2", [](const N& n) { return n.address[1]; }},
    {"Address 3", [](const N& n) { return n.address[2]; }},
    {"Address 4", [](const N& n) { return n.address[3]; }},
    {"Address 5", [](const N& n) { return n.address[4]; }},
    {"Contact", [](const N& n) { return n.contact; }},
    {"Phone", [](const N& n) { return n.phone; }},
    {"Fax", [](const N& n) { return n.fax; }},
    {"Alternate Phone", [](const N& n) { return n.alternatePhone; }},
    {"Alternate Contact", [](const N& n) { return n.alternateContact; }},
    {"Email", [](const N& n) { return n.email; }},
    {"Print On Check As", [](const N& n) { return n.printOnCheckAs; }},
    {"Account Number", [](const N& n) { return n.accountNumber; }},
    {"Vendor Type", [](const N& n) { return n.vendorType; }},
    {"Terms", [](const N& n) { return n.terms; }},
    {"Credit Limit", [](const N& n) { return MoneyText(n.creditLimit); }},
    {"Tax ID", [](const N& n) { return n.taxId; }},
    {"Vendor Eligible For 1099", [](const N& n) { return YesNo(n.eligible1099); }},
    {"Is Inactive", [](const N& n) { return ActiveStatus(n.inactive); }},
    {"Note", [](const N& n) { return n.note; }},
};

// The table covers items of every type, so columns that don't apply to an item come out as
// whatever its record holds, often blank. "Deposit To (Account)" has no field of its own: it
// repeats incomeAccount, but only for a Payment item with usesDepositTo set. Such an item with
// "Checking" as its incomeAccount shows "Checking" both here and under "Account/Income Account"; a
// Service item leaves this column empty. Quantity, reorder point and price are stored as text and
// pass through unformatted, unlike cost and total value, which go through MoneyText.
constexpr ListColumn<I> kItemColumns[] = {
    {"Type", [](const I& i) { return ItemTypeText(i.type); }},
    {"Name", [](const I& i) { return i.fullName; }},
    {"Is Reimbursable Charge", [](const I& i) { return YesNo(i.reimbursable); }},
    {"Description/Description on Sales Transactions", [](const I& i) { return i.description; }},
    {"Tax Code", [](const I& i) { return i.taxCode; }},
    {"Account/Income Account", [](const I& i) { return i.incomeAccount; }},
    {"Expense/COGS Account", [](const I& i) { return i.expenseAccount; }},
    {"Asset Account", [](const I& i) { return i.assetAccount; }},
    {"Deposit To (Account)",
     [](const I& i) { return i.type == ItemType::Payment && i.usesDepositTo ? i.incomeAccount : std::string(); }},
    {"Description On Purchase Transactions", [](const I& i) { return i.purchaseDescription; }},
    {"On Hand", [](const I& i) { return i.quantityOnHand; }},
    {"Cost", [](const I& i) { return MoneyText(i.cost); }},
    {"Preferred Vendor", [](const I& i) { return i.preferredVendor; }},
    {"Tax Agency", [](const I& i) { return i.taxAgency; }},
    {"Price/Amount or %/Rate", [](const I& i) { return i.price; }},
    {"Is Inactive", [](const I& i) { return ActiveStatus(i.inactive); }},
    {"Reorder Point", [](const I& i) { return i.reorderPoint; }},
    {"Total Value", [](const I& i) { return MoneyText(i.totalValue); }},
    {"As Of (Date)", [](const I& i) { return DateText(i.asOfDate); }},
    {"Payment Method", [](const I& i) { return i.paymentMethod; }},
    {"Manufacturer's Part Number", [](const I& i) { return i.partNumber; }},
};

// The account number and the bank number are texts, so leading zeros in them survive. The check
// reorder number is handed on as stored too; only the opening balance is formatted as money. An
// account type without a word in field_texts leaves the "Type" cell empty while the rest of the
// row is still filled.
constexpr ListColumn<A> kAccountColumns[] = {
    {"Type", [](const A& a) { return AccountTypeText(a.type); }},
    {"Number", [](const A& a) { return a.number; }},
    {"Name", [](const A& a) { return a.fullName; }},
    {"Description", [](const A& a) { return a.description; }},
    {"Bank Acct. No./Card No./Note", [](const A& a) { return a.bankNumber; }},
    {"Opening Balance", [](const A& a) { return MoneyText(a.openingBalance); }},
    {"As Of (Date)", [](const A& a) { return DateText(a.openingBalanceDate); }},
    {"Remind Me To Order Checks When I Print Number", [](const A& a) { return a.checkReorderNumber; }},
    {"Track Reimbursed Expenses", [](const A& a) { return YesNo(a.trackReimbursed); }},
    {"Income account for reimb. expenses", [](const A& a) { return a.reimbursedIncomeAccount; }},
    {"Is Inactive", [](const A& a) { return ActiveStatus(a.inactive); }},
};

// A lambda turns into the plain function pointer of ListColumn only if it returns exactly
// std::string. The last row therefore wraps its choice between two literals; without that it would
// return a const char* and not compile. "Vendor Type" here tells whether the vendor is an
// alternate for the item, while the same header in the vendor table carries the vendorType text.
// The cost is stored as text in this record and is not formatted.
constexpr ListColumn<V> kVendorItemColumns[] = {
    {"Vendor Name", [](const V& v) { return v.vendor; }},
    {"Item Name", [](const V& v) { return v.item; }},
    {"Item Description", [](const V& v) { return v.description; }},
    {"Item Cost", [](const V& v) { return v.cost; }},
    {"Vendor Part Number", [](const V& v) { return v.partNumber; }},
    {"Lead Time", [](const V& v) { return v.leadTime; }},
    {"Notes", [](const V& v) { return v.notes; }},
    {"Vendor Type", [](const V& v) { return std::string(v.alternate ? "Alternate" : "None"); }},
};

} // namespace

// The span takes its length from the array, so a new row reaches callers with no count to change.
std::span<const ListColumn<NameRecord>> CustomerColumns()
{
    return kCustomerColumns;
}

// Has the same type as CustomerColumns, since both lists are made of NameRecord, so the compiler
// can't notice when one is used for the other.
std::span<const ListColumn<NameRecord>> VendorColumns()
{
    return kVendorColumns;
}

// These are the fixed columns only; a header known only at run time has no place in a constant
// table, so a caller must add such columns itself.
std::span<const ListColumn<ItemRecord>> ItemColumns()
{
    return kItemColumns;
}

// Number and name are separate columns here, so neither has to be split out of the other.
std::span<const ListColumn<AccountRecord>> AccountColumns()
{
    return kAccountColumns;
}

// Each record is one pairing of a vendor with an item, so either name may recur from row to row.
std::span<const ListColumn<VendorItemRecord>> VendorItemColumns()
{
    return kVendorItemColumns;
}

} // namespace Host::Cli
