#pragma once

// The transaction that a window of the host has open, as the module's letter and envelope entry points are given
// it. Invoices and estimates are sales transactions; other kinds are only transactions.

#include "include/host/letters/letter_sources.h"

#include <cstdint>
#include <memory>
#include <string>

class CTransaction
{
public:
    virtual ~CTransaction();
    /// The record of the transaction's customer or job, or HostLetters::kNoRecord when it has none.
    virtual std::int32_t GetNameRecord() const = 0;
};

class CSalesTransaction final : public CTransaction
{
public:
    CSalesTransaction(HostLetters::TransactionData data, HostLetters::OpenTransactionData target);
    /// The invoice or estimate of that number in the open company file, or null.
    static std::unique_ptr<CSalesTransaction> Open(HostLetters::TransactionKind kind, const std::string& number);

    std::int32_t GetNameRecord() const override { return m_data.name; }
    const HostLetters::TransactionData& Data() const { return m_data; }
    /// The first target of the transaction's edit record: what it charges, and what of it is open today.
    const HostLetters::OpenTransactionData& GetTargetByIndex0() const { return m_target; }

private:
    HostLetters::TransactionData m_data;
    HostLetters::OpenTransactionData m_target;
};
