#pragma once

#include "host/company/records.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Host::Cli
{

/// A journal file's transactions, and for each the file's line of every one of its lines.
struct Journal
{
    std::vector<TransactionRecord> transactions;
    std::vector<std::vector<std::size_t>> lineNumbers;
};

/// Bad lines of a journal file, each named with its line number.
class JournalError : public std::runtime_error
{
public:
    explicit JournalError(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    std::vector<std::string> m_problems;
};

/// Reads a journal by its header: number, date, type, account and amount, and optionally name, memo, due_date, and
/// item, quantity and rate for item lines. Lines with one number form one transaction.
Journal ReadJournal(const std::string& text);

} // namespace Host::Cli
