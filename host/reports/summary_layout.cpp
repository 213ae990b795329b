/*
 * Holds the fixed layouts of the two summary reports as data: which account types form a section,
 * which sign they show with, and in what order sections and totals are drawn. Steps and totals
 * refer to sections by index. A step whose section is -1 draws its grand total instead.
 */
#include "host/reports/summary_layout.h"

namespace Host::Reports
{
namespace
{

constexpr int kDebit = 1;
constexpr int kCredit = -1;
constexpr int kAdd = 1;
constexpr int kTakeOff = -1;

// Must stay above the balance sheet layout, which copies it during initialization; objects in one
// source file are initialized in order of definition.
const std::vector<AccountType> kProfitTypes = {AccountType::Income, AccountType::CostOfGoodsSold, AccountType::Expense,
                                               AccountType::OtherIncome, AccountType::OtherExpense};

// These are indexes into the layout's section list, so both must keep the same order.
enum ProfitSection
{
    kIncome,
    kCostOfGoods,
    kExpense,
    kOtherIncome,
    kOtherExpense,
};

const SummaryLayout kProfitAndLoss = {
    "Profit & Loss",
    false,
    {
        {"Income", {AccountType::Income}, kCredit},
        {"Cost of Goods Sold", {AccountType::CostOfGoodsSold}, kDebit},
        {"Expense", {AccountType::Expense}, kDebit},
        {"Other Income", {AccountType::OtherIncome}, kCredit},
        {"Other Expense", {AccountType::OtherExpense}, kDebit},
    },
    {
        {kIncome},
        {kCostOfGoods},
        {-1, {"Gross Profit", {{kIncome, kAdd}, {kCostOfGoods, kTakeOff}}, {kCostOfGoods}}},
        {kExpense},
        {-1,
         {"Net Ordinary Income",
          {{kIncome, kAdd}, {kCostOfGoods, kTakeOff}, {kExpense, kTakeOff}},
          {kOtherIncome, kOtherExpense}}},
        {kOtherIncome},
        {kOtherExpense},
        {-1, {"Net Other Income", {{kOtherIncome, kAdd}, {kOtherExpense, kTakeOff}}, {kOtherIncome, kOtherExpense}}},
        {-1,
         {"Net Income",
          {{kIncome, kAdd},
           {kCostOfGoods, kTakeOff},
           {kExpense, kTakeOff},
           {kOtherIncome, kAdd},
           {kOtherExpense, kTakeOff}}}},
    },
};

enum BalanceSection
{
    kAssets,
    kLiabilities,
    kEquity,
};

// Profit accounts roll up into equity with the credit sign: income of -1000 and expenses of 600
// sum to -400, shown as a net income of 400.
const SummaryLayout kBalanceSheet = {
    "Balance Sheet",
    true,
    {
        {"Assets",
         {AccountType::Bank, AccountType::AccountsReceivable, AccountType::OtherCurrentAsset, AccountType::FixedAsset,
          AccountType::OtherAsset},
         kDebit},
        {"Liabilities",
         {AccountType::AccountsPayable, AccountType::CreditCard, AccountType::OtherCurrentLiability,
          AccountType::LongTermLiability},
         kCredit},
        {"Equity", {AccountType::Equity}, kCredit, kProfitTypes, "Net Income"},
    },
    {
        {kAssets},
        {kLiabilities},
        {kEquity},
        {-1, {"Total Liabilities & Equity", {{kLiabilities, kAdd}, {kEquity, kAdd}}}},
    },
};

} // namespace

const SummaryLayout& LayoutOf(ReportKind kind)
{
    // Any kind other than the balance sheet gets the profit-and-loss layout.
    return kind == ReportKind::BalanceSheet ? kBalanceSheet : kProfitAndLoss;
}

} // namespace Host::Reports
