#include "src/letters/data/collection_info.h"
#include "src/letters/data/letter_detail_table.h"
#include "src/letters/data/letter_text.h"

#include <cstdlib>

namespace
{

const std::vector<std::string> kInvoiceTitles{"Inv. No.", "Inv. Date", "Due Date", "Inv. Amount", "Balance"};
const std::vector<std::string> kItemTitles{"Item", "Description", "Qty", "Rate", "Amount", "Tax"};
constexpr const char* kJobTitle = "Job";
constexpr std::size_t kJobColumnFrom = 2;

std::string Positive(const std::string& text)
{
    return !text.empty() && text.front() == '-' ? text.substr(1) : text;
}

} // namespace

std::int32_t CWLCustCollectInfo::TopCustomer(const CollectionNames& names, std::int32_t record)
{
    auto name = names.Name(record);
    if (!name || name->kind != HostLetters::NameKind::Customer)
        return HostLetters::kNoRecord;
    // The parents form a tree of a few levels; the bound only guards against a damaged one.
    constexpr int kDeepestJob = 64;
    for (int depth = 0; depth < kDeepestJob && name->parent != HostLetters::kNoRecord; ++depth)
    {
        auto parent = names.Name(name->parent);
        if (!parent)
            break;
        name = std::move(parent);
    }
    return name->record;
}

void CWLCustCollectInfo::AddOverdueInvoiceData(const CollectionNames& names, std::int32_t name,
                                               const CWLInvoiceData& row)
{
    if (m_invoiceCount == 0)
        m_customerRecord = TopCustomer(names, name);
    m_jobLists[name].push_back(row);
    ++m_invoiceCount;
    m_overdueTotalCents += row.balanceCents;
}

std::string CWLCustCollectInfo::FormatOverdueInvoicesTable(const CollectionNames& names, bool multicurrency) const
{
    if (m_invoiceCount == 0)
        return {};
    const bool jobColumn = m_jobLists.size() >= kJobColumnFrom;
    std::vector<std::string> titles = kInvoiceTitles;
    if (jobColumn)
        titles.insert(titles.begin(), kJobTitle);
    LetterDetailTable table(titles);
    const auto amount = [&](std::int64_t cents) {
        return multicurrency ? FormatAmountWithCurrency(cents) : LetterAmountText(cents);
    };
    for (const auto& [record, rows] : m_jobLists)
    {
        std::string job = " ";
        if (jobColumn && record != m_customerRecord)
            if (const auto name = names.Name(record))
                job = name->fullName;
        for (const CWLInvoiceData& row : rows)
        {
            std::vector<std::string> cells{row.number, LetterDateText(row.date), LetterDateText(row.dueDate),
                                           amount(row.amountCents), amount(row.balanceCents)};
            if (jobColumn)
                cells.insert(cells.begin(), job);
            table.AddRow(cells);
        }
    }
    return table.Text();
}

std::string CWLCustCollectInfo::FormatAmountWithCurrency(std::int64_t cents) const
{
    return LetterAmountWithCurrency(m_currencyCode, cents);
}

std::string CWLCustCollectInfo::FormatTotalWithCurrency() const
{
    return FormatAmountWithCurrency(m_overdueTotalCents);
}

const CWLInvoiceData* CWLCustCollectInfo::GetFirstInvoiceData() const
{
    for (const auto& [record, rows] : m_jobLists)
        if (!rows.empty())
            return &rows.front();
    return nullptr;
}

std::string FormatTransactionItemsTable(const HostLetters::TransactionData& transaction)
{
    LetterDetailTable table(kItemTitles);
    for (const HostLetters::TransactionLineData& line : transaction.lines)
    {
        const std::string quantity = line.itemNeedsQuantity && !line.quantity.empty() && line.quantity.back() != '%' &&
                                             line.rate.find('%') == std::string::npos
                                         ? Positive(line.quantity)
                                         : std::string();
        table.AddRow({line.item, line.description, quantity, line.rate, LetterAmountText(std::llabs(line.amountCents)),
                      line.taxCode});
    }
    return table.Text();
}
