/*
 * Lists posted lines account by account, with a running balance, a total per account and a grand
 * total over them. Lines are first grouped by account, then written in the order of the account
 * list. Rows are numbered as they are added, so that totals can name the rows they are made of.
 */
#include "host/reports/transaction_detail.h"

#include "host/company/company.h"
#include "host/reports/axis_keys.h"
#include "host/reports/posted_lines.h"
#include "host/reports/report_period.h"

#include <array>
#include <map>

namespace Host::Reports
{
namespace
{

// Serves as the index into both the column table and a row's cells, so the order here must match
// the column table; the last enumerator is the count.
enum DetailColumn
{
    kType,
    kDate,
    kNumber,
    kName,
    kMemo,
    kAccount,
    kDebit,
    kCredit,
    kBalance,
    kDetailColumns,
};

struct DetailColumnRow
{
    const char* title;
    ColumnKind kind;
};

constexpr std::array<DetailColumnRow, kDetailColumns> kColumns = {{
    {"Type", ColumnKind::Text},
    {"Date", ColumnKind::Date},
    {"Num", ColumnKind::Text},
    {"Name", ColumnKind::Text},
    {"Memo", ColumnKind::Text},
    {"Account", ColumnKind::Text},
    {"Debit", ColumnKind::Amount},
    {"Credit", ColumnKind::Amount},
    {"Balance", ColumnKind::Amount},
}};

std::string TypeText(TransactionType type)
{
    switch (type)
    {
    case TransactionType::Journal:
        return "General Journal";
    case TransactionType::Invoice:
        return "Invoice";
    case TransactionType::Estimate:
        return "Estimate";
    case TransactionType::Payment:
        return "Payment";
    case TransactionType::Bill:
        return "Bill";
    }
    // Reached for a value outside the enumeration, which gets an empty text.
    return {};
}

// Leaves the cell blank instead of showing 0.00, so a line shows a figure on its own side alone.
CellValue AmountOrNothing(Cents amount)
{
    return amount == 0 ? CellValue() : CellValue(amount);
}

CellValue TextOrNothing(const std::string& text)
{
    return text.empty() ? CellValue() : CellValue(text);
}

std::vector<CellValue> LineCells(const PostedLine& posted, Cents balance)
{
    std::vector<CellValue> cells(kDetailColumns);
    const LineRecord& line = *posted.line;
    cells[kType] = TypeText(posted.transaction->type);
    cells[kDate] = posted.transaction->date;
    cells[kNumber] = TextOrNothing(posted.transaction->number);
    // The line's own name wins, and the transaction's fills in when it is empty; the memo below
    // works the same way.
    cells[kName] = TextOrNothing(line.name.empty() ? posted.transaction->name : line.name);
    cells[kMemo] = TextOrNothing(line.memo.empty() ? posted.transaction->memo : line.memo);
    cells[kAccount] = line.account;
    cells[kDebit] = AmountOrNothing(line.amount > 0 ? line.amount : 0);
    // Credits are posted as negative amounts and shown positive: -25000 becomes a credit of
    // 250.00.
    cells[kCredit] = AmountOrNothing(line.amount < 0 ? -line.amount : 0);
    cells[kBalance] = balance;
    return cells;
}

// Unlike the lines, totals show zeros.
std::vector<CellValue> TotalCells(Cents debits, Cents credits)
{
    std::vector<CellValue> cells(kDetailColumns);
    cells[kDebit] = debits;
    cells[kCredit] = credits;
    cells[kBalance] = debits - credits;
    return cells;
}

} // namespace

ReportTable BuildTransactionDetail(const Company& company, const ReportRequest& request)
{
    const PostedLines lines(company, request.from, request.through);
    ReportTable table;
    table.company = company.Info().name;
    table.title = "Transaction Detail by Account";
    table.period = PeriodText({request.from, request.through});
    for (std::size_t index = 0; index < kColumns.size(); ++index)
        table.columns.push_back(
            {kColumns[index].title, kColumns[index].kind, kDetailColumnKey + static_cast<AxisKey>(index)});
    // Holds pointers into the posted lines, which stay unchanged until the function returns.
    std::map<std::int64_t, std::vector<const PostedLine*>> byAccount;
    for (const PostedLine& line : lines.Lines())
        byAccount[line.account->id].push_back(&line);
    // A heading and a total for each account, a row for each line, and the grand total.
    table.rows.reserve(lines.Lines().size() + 2 * byAccount.size() + 1);
    Cents allDebits = 0, allCredits = 0;
    std::vector<RowPart> accountTotals;
    // Runs on across accounts, so no two lines share a key.
    AxisKey lineKey = kDetailLineKey;
    for (const AccountRecord& account : lines.Accounts())
    {
        const auto found = byAccount.find(account.id);
        // Accounts without lines in the period are left out entirely.
        if (found == byAccount.end())
            continue;
        table.rows.push_back(
            {account.fullName, 1, RowKind::Heading, RecordKey(account.id), std::vector<CellValue>(kDetailColumns)});
        // The balance starts at zero for each account and covers just the lines listed, with no
        // opening balance brought in.
        Cents debits = 0, credits = 0;
        std::vector<RowPart> parts;
        for (const PostedLine* line : found->second)
        {
            const Cents amount = line->line->amount;
            (amount > 0 ? debits : credits) += amount > 0 ? amount : -amount;
            // Taken before the row is added, when the table's size is still the index that the row
            // will get.
            parts.push_back({table.rows.size(), 1});
            // The balance already includes this line: amounts of 500 and -200 show 500, then 300.
            table.rows.push_back({"", 2, RowKind::Detail, lineKey++, LineCells(*line, debits - credits)});
        }
        // The offset keeps the total's key apart from the heading's, which uses the same account
        // id.
        table.rows.push_back({"Total " + account.fullName, 1, RowKind::Total, kAccountTotalKey + RecordKey(account.id),
                              TotalCells(debits, credits), parts});
        accountTotals.push_back({table.rows.size() - 1, 1});
        allDebits += debits;
        allCredits += credits;
    }
    // Added even when no account had lines, with zeros and no parts. It adds up the account
    // totals, not the single lines, so nothing counts twice.
    table.rows.push_back({"TOTAL", 1, RowKind::Grand, kGrandRowKey, TotalCells(allDebits, allCredits), accountTotals});
    return table;
}

} // namespace Host::Reports
