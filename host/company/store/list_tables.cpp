#include "host/company/store/list_tables.h"

#include "host/company/store/references.h"

namespace Host::Store
{
namespace
{

using N = NameRecord;
using A = AccountRecord;
using I = ItemRecord;

template <class Record, std::size_t Size>
constexpr Slot<Record, Size> At(std::array<std::string, Size> Record::*array, std::size_t index)
{
    return {array, index};
}

const Column<N> kNameColumns[] = {
    {"kind", &N::kind},
    {"inactive", &N::inactive},
    {"opening_balance", &N::openingBalance},
    {"opening_balance_date", &N::openingBalanceDate},
    {"company_name", &N::companyName},
    {"salutation", &N::salutation},
    {"first_name", &N::firstName},
    {"middle_initial", &N::middleInitial},
    {"last_name", &N::lastName},
    {"contact", &N::contact},
    {"phone", &N::phone},
    {"fax", &N::fax},
    {"alternate_phone", &N::alternatePhone},
    {"alternate_contact", &N::alternateContact},
    {"email", &N::email},
    {"address_1", At(&N::address, 0)},
    {"address_2", At(&N::address, 1)},
    {"address_3", At(&N::address, 2)},
    {"address_4", At(&N::address, 3)},
    {"address_5", At(&N::address, 4)},
    {"shipping_address_1", At(&N::shippingAddress, 0)},
    {"shipping_address_2", At(&N::shippingAddress, 1)},
    {"shipping_address_3", At(&N::shippingAddress, 2)},
    {"shipping_address_4", At(&N::shippingAddress, 3)},
    {"shipping_address_5", At(&N::shippingAddress, 4)},
    {"customer_type_id", &N::customerType, &kCustomerTypeReference},
    {"vendor_type_id", &N::vendorType, &kVendorTypeReference},
    {"terms_id", &N::terms, &kTermsReference},
    {"sales_rep", &N::salesRep},
    {"send_method", &N::sendMethod},
    {"tax_code_id", &N::taxCode, &kTaxCodeReference},
    {"tax_item", &N::taxItem},
    {"resale_number", &N::resaleNumber},
    {"price_level", &N::priceLevel},
    {"account_number", &N::accountNumber},
    {"credit_limit", &N::creditLimit},
    {"payment_method", &N::paymentMethod},
    {"credit_card_number", &N::creditCardNumber},
    {"credit_card_month", &N::creditCardMonth},
    {"credit_card_year", &N::creditCardYear},
    {"name_on_card", &N::nameOnCard},
    {"credit_card_address", &N::creditCardAddress},
    {"credit_card_zip", &N::creditCardZip},
    {"job_status", &N::jobStatus},
    {"job_start_date", &N::jobStartDate},
    {"job_projected_date", &N::jobProjectedDate},
    {"job_end_date", &N::jobEndDate},
    {"job_description", &N::jobDescription},
    {"job_type_id", &N::jobType, &kJobTypeReference},
    {"note", &N::note},
    {"country", &N::country},
    {"currency", &N::currency},
    {"print_on_check_as", &N::printOnCheckAs},
    {"tax_id", &N::taxId},
    {"eligible_1099", &N::eligible1099},
    {"is_tax_agency", &N::isTaxAgency},
    {"tax_agency_id", &N::taxAgencyId},
    {"reporting_period", &N::reportingPeriod},
    {"reporting_period_end", &N::reportingPeriodEnd},
    {"track_tax_on_sales", &N::trackTaxOnSales},
    {"track_tax_on_purchases", &N::trackTaxOnPurchases},
    {"tax_on_sales_account_id", &N::taxOnSalesAccount, &kAccountReference},
    {"tax_on_purchases_account_id", &N::taxOnPurchasesAccount, &kAccountReference},
    {"is_tax_on_tax", &N::isTaxOnTax},
    {"custom_0", At(&N::custom, 0)},
    {"custom_1", At(&N::custom, 1)},
    {"custom_2", At(&N::custom, 2)},
    {"custom_3", At(&N::custom, 3)},
    {"custom_4", At(&N::custom, 4)},
    {"custom_5", At(&N::custom, 5)},
    {"custom_6", At(&N::custom, 6)},
    {"custom_7", At(&N::custom, 7)},
    {"custom_8", At(&N::custom, 8)},
    {"custom_9", At(&N::custom, 9)},
    {"custom_10", At(&N::custom, 10)},
    {"custom_11", At(&N::custom, 11)},
    {"custom_12", At(&N::custom, 12)},
    {"custom_13", At(&N::custom, 13)},
    {"custom_14", At(&N::custom, 14)},
    {"custom_15", At(&N::custom, 15)},
    {"custom_16", At(&N::custom, 16)},
    {"custom_17", At(&N::custom, 17)},
    {"custom_18", At(&N::custom, 18)},
    {"custom_19", At(&N::custom, 19)},
    {"custom_20", At(&N::custom, 20)},
    {"custom_21", At(&N::custom, 21)},
    {"custom_22", At(&N::custom, 22)},
    {"custom_23", At(&N::custom, 23)},
    {"custom_24", At(&N::custom, 24)},
    {"custom_25", At(&N::custom, 25)},
    {"custom_26", At(&N::custom, 26)},
    {"custom_27", At(&N::custom, 27)},
    {"custom_28", At(&N::custom, 28)},
    {"custom_29", At(&N::custom, 29)},
    {"ssn", &N::ssn},
    {"hire_date", &N::hireDate},
    {"sick_hours", &N::sickHours},
    {"vacation_hours", &N::vacationHours},
    {"annual_salary", &N::annualSalary},
    {"hourly_pay", &N::hourlyPay},
};

const Column<A> kAccountColumns[] = {
    {"type", &A::type},
    {"number", &A::number},
    {"description", &A::description},
    {"bank_number", &A::bankNumber},
    {"opening_balance", &A::openingBalance},
    {"opening_balance_date", &A::openingBalanceDate},
    {"check_reorder_number", &A::checkReorderNumber},
    {"track_reimbursed", &A::trackReimbursed},
    {"reimbursed_income_account_id", &A::reimbursedIncomeAccount, &kAccountReference},
    {"inactive", &A::inactive},
    {"tax_line", &A::taxLine},
    {"tax_code_id", &A::taxCode, &kTaxCodeReference},
};

const Column<I> kItemColumns[] = {
    {"type", &I::type},
    {"reimbursable", &I::reimbursable},
    {"amounts_include_tax", &I::amountsIncludeTax},
    {"description", &I::description},
    {"tax_code_id", &I::taxCode, &kTaxCodeReference},
    {"income_account_id", &I::incomeAccount, &kAccountReference},
    {"expense_account_id", &I::expenseAccount, &kAccountReference},
    {"asset_account_id", &I::assetAccount, &kAccountReference},
    {"uses_deposit_to", &I::usesDepositTo},
    {"purchase_description", &I::purchaseDescription},
    {"quantity_on_hand", &I::quantityOnHand},
    {"cost", &I::cost},
    {"preferred_vendor_id", &I::preferredVendor, &kNameReference},
    {"tax_agency_id", &I::taxAgency, &kNameReference},
    {"price", &I::price},
    {"inactive", &I::inactive},
    {"reorder_point", &I::reorderPoint},
    {"total_value", &I::totalValue},
    {"as_of_date", &I::asOfDate},
    {"payment_method", &I::paymentMethod},
    {"part_number", &I::partNumber},
    {"unit_set", &I::unitSet},
    {"unit", &I::unit},
    {"custom_0", At(&I::custom, 0)},
    {"custom_1", At(&I::custom, 1)},
    {"custom_2", At(&I::custom, 2)},
    {"custom_3", At(&I::custom, 3)},
    {"custom_4", At(&I::custom, 4)},
    {"custom_5", At(&I::custom, 5)},
    {"custom_6", At(&I::custom, 6)},
    {"custom_7", At(&I::custom, 7)},
    {"custom_8", At(&I::custom, 8)},
    {"custom_9", At(&I::custom, 9)},
    {"custom_10", At(&I::custom, 10)},
    {"custom_11", At(&I::custom, 11)},
    {"custom_12", At(&I::custom, 12)},
    {"custom_13", At(&I::custom, 13)},
    {"custom_14", At(&I::custom, 14)},
};

const Column<TermsRecord> kTermsColumns[] = {
    {"due_days", &TermsRecord::dueDays},
    {"discount_days", &TermsRecord::discountDays},
    {"discount_basis_points", &TermsRecord::discountBasisPoints},
};

const Column<TaxCodeRecord> kTaxCodeColumns[] = {
    {"description", &TaxCodeRecord::description},
    {"taxable", &TaxCodeRecord::taxable},
};

bool CustomersHaveLevels(const NameRecord& name)
{
    return name.kind == NameKind::Customer;
}

template <class Record>
bool AlwaysLevels(const Record&)
{
    return true;
}

template <class Record>
bool NeverLevels(const Record&)
{
    return false;
}

} // namespace

const ListTable<NameRecord> kNames{"names", "name", kNameColumns, true, CustomersHaveLevels};
const ListTable<AccountRecord> kAccounts{"accounts", "account", kAccountColumns, true, AlwaysLevels<AccountRecord>};
const ListTable<ItemRecord> kItems{"items", "item", kItemColumns, true, AlwaysLevels<ItemRecord>};
const ListTable<TermsRecord> kTerms{"terms", "terms", kTermsColumns, false, NeverLevels<TermsRecord>};
const ListTable<TaxCodeRecord> kTaxCodes{"tax_codes", "tax code", kTaxCodeColumns, false, NeverLevels<TaxCodeRecord>};
const ListTable<TypeRecord> kCustomerTypes{"customer_types", "customer type", {}, true, AlwaysLevels<TypeRecord>};
const ListTable<TypeRecord> kVendorTypes{"vendor_types", "vendor type", {}, true, AlwaysLevels<TypeRecord>};
const ListTable<TypeRecord> kJobTypes{"job_types", "job type", {}, true, AlwaysLevels<TypeRecord>};

} // namespace Host::Store
