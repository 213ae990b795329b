#pragma once

// What a collection letter, an invoice letter or an estimate letter knows of its recipient's figures: the overdue
// invoices grouped by job, their count and total, and for invoice and estimate letters the transaction itself.

#include "include/host/letters/letter_sources.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// One overdue invoice.
struct CWLInvoiceData
{
    std::string number;
    DateType32 date = 0;
    DateType32 dueDate = 0;
    std::int64_t amountCents = 0;
    std::int64_t balanceCents = 0;
};

/// The rows of one customer or job, in the order handed in.
using CWLInvoiceDataList = std::vector<CWLInvoiceData>;

/// Looks names up for a record: the top customer of a job, and the name of a job list.
class CollectionNames
{
public:
    virtual std::optional<HostLetters::NameData> Name(std::int32_t record) const = 0;

protected:
    ~CollectionNames() = default;
};

class CWLCustCollectInfo
{
public:
    /// The record of the customer at the top of a name, or kNoRecord for a name that is no customer or job.
    static std::int32_t TopCustomer(const CollectionNames& names, std::int32_t record);

    void AddOverdueInvoiceData(const CollectionNames& names, std::int32_t name, const CWLInvoiceData& row);

    /// The overdue invoices as a detail table; with two or more job lists the first column names the job.
    std::string FormatOverdueInvoicesTable(const CollectionNames& names, bool multicurrency) const;
    std::string FormatAmountWithCurrency(std::int64_t cents) const;
    std::string FormatTotalWithCurrency() const;
    /// The first row of the lowest job, or null.
    const CWLInvoiceData* GetFirstInvoiceData() const;

    std::int32_t m_customerRecord = HostLetters::kNoRecord;
    bool m_unapplied = false;
    std::int64_t m_overdueTotalCents = 0;
    std::int32_t m_invoiceCount = 0;
    std::map<std::int32_t, CWLInvoiceDataList> m_jobLists;
    /// The invoice or estimate of an invoice or estimate letter.
    std::optional<HostLetters::TransactionData> m_transaction;
    std::string m_currencyCode;
};

/// The item lines of a transaction as a detail table.
std::string FormatTransactionItemsTable(const HostLetters::TransactionData& transaction);
