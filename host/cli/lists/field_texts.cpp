/*
 * Turns record values into the texts of a listing. Enum values are looked up in the constant
 * tables below through WordOf, amounts go through FormatMoney and dates through Date::Shown, and
 * flags become one of two fixed words. A missing amount or date, or an enum value without a row,
 * gives an empty string, so a gap becomes a blank cell and not an error.
 */
#include "host/cli/lists/field_texts.h"

#include <utility>

namespace Host::Cli
{
namespace
{

constexpr std::size_t kCardDigitsShown = 4;
constexpr char kCardMask = '*';

// Takes the table by reference to an array, so its size is deduced and no count is kept by hand. A
// value added to an enum comes out blank until it gets a row in its table.
template <class Enum, std::size_t Size>
std::string WordOf(const std::pair<Enum, const char*> (&words)[Size], Enum value)
{
    for (const auto& [known, word] : words)
        if (known == value)
            return word;
    return {};
}

constexpr std::pair<SendMethod, const char*> kSendMethods[] = {
    {SendMethod::Email, "Email"}, {SendMethod::Fax, "Fax"}, {SendMethod::None, "None"}, {SendMethod::Mail, "Mail"}};

constexpr std::pair<JobStatus, const char*> kJobStatuses[] = {
    {JobStatus::None, "None"},       {JobStatus::Pending, "Pending"},
    {JobStatus::Awarded, "Awarded"}, {JobStatus::InProgress, "In progress"},
    {JobStatus::Closed, "Closed"},   {JobStatus::NotAwarded, "Not awarded"}};

constexpr std::pair<AccountType, const char*> kAccountTypes[] = {
    {AccountType::Bank, "Bank"},
    {AccountType::AccountsReceivable, "Accounts Receivable"},
    {AccountType::OtherCurrentAsset, "Other Current Asset"},
    {AccountType::FixedAsset, "Fixed Asset"},
    {AccountType::OtherAsset, "Other Asset"},
    {AccountType::AccountsPayable, "Accounts Payable"},
    {AccountType::CreditCard, "Credit Card"},
    {AccountType::OtherCurrentLiability, "Other Current Liability"},
    {AccountType::LongTermLiability, "Long Term Liability"},
    {AccountType::Equity, "Equity"},
    {AccountType::Income, "Income"},
    {AccountType::CostOfGoodsSold, "Cost of Goods Sold"},
    {AccountType::Expense, "Expense"},
    {AccountType::OtherIncome, "Other Income"},
    {AccountType::OtherExpense, "Other Expense"},
    {AccountType::NonPosting, "Non-Posting"},
};

constexpr std::pair<ItemType, const char*> kItemTypes[] = {
    {ItemType::Service, "Service"},
    {ItemType::InventoryPart, "Inventory Part"},
    {ItemType::NonInventoryPart, "Non-inventory Part"},
    {ItemType::OtherCharge, "Other Charge"},
    {ItemType::Subtotal, "Subtotal"},
    {ItemType::Discount, "Discount"},
    {ItemType::Payment, "Payment"},
    {ItemType::SalesTaxItem, "Sales Tax Item"},
};

} // namespace

std::string MoneyText(Cents amount)
{
    return FormatMoney(amount);
}

// No amount gives an empty text, while an amount of zero still goes through FormatMoney, so the
// two stay apart.
std::string MoneyText(const std::optional<Cents>& amount)
{
    return amount ? FormatMoney(*amount) : std::string();
}

std::string DateText(const std::optional<Date>& date)
{
    return date ? date->Shown() : std::string();
}

std::string YesNo(bool value)
{
    return value ? "Y" : "N";
}

// The flag runs against the wording: true gives "Not-Active".
std::string ActiveStatus(bool inactive)
{
    return inactive ? "Not-Active" : "Active";
}

std::string SendMethodText(SendMethod method)
{
    return WordOf(kSendMethods, method);
}

std::string JobStatusText(JobStatus status)
{
    return WordOf(kJobStatuses, status);
}

std::string AccountTypeText(AccountType type)
{
    return WordOf(kAccountTypes, type);
}

std::string ItemTypeText(ItemType type)
{
    return WordOf(kItemTypes, type);
}

std::string MaskedCardNumber(const std::string& number)
{
    // A number of four characters or fewer is masked whole, which also keeps the unsigned
    // subtraction below from wrapping round. Sixteen characters give twelve asterisks and the last
    // four; spaces and dashes count as characters too.
    if (number.size() <= kCardDigitsShown)
        return std::string(number.size(), kCardMask);
    return std::string(number.size() - kCardDigitsShown, kCardMask) + number.substr(number.size() - kCardDigitsShown);
}

} // namespace Host::Cli
