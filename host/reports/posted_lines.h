#pragma once

// The lines of the books as the reports read them: what reached the books (no estimates, nothing on the non-posting
// account), each with its account and the customer that it was for.

#include "host/company/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Host
{
class Company;
}

namespace Host::Reports
{

/// The customer that a line counts for; jobs count for their customer.
struct LineCustomer
{
    std::int64_t id = kNewRecord; ///< kNewRecord: no customer
    std::string name;
};

struct PostedLine
{
    const TransactionRecord* transaction = nullptr;
    const LineRecord* line = nullptr;
    const AccountRecord* account = nullptr;
    LineCustomer customer;
};

class PostedLines
{
public:
    PostedLines(const Company& company, std::optional<Date> from, std::optional<Date> through);
    PostedLines(const PostedLines&) = delete;
    PostedLines& operator=(const PostedLines&) = delete;

    const std::vector<PostedLine>& Lines() const { return m_lines; }
    /// Every account of the books, in the order of their full names.
    const std::vector<AccountRecord>& Accounts() const { return m_accounts; }

private:
    std::vector<AccountRecord> m_accounts;
    std::vector<TransactionRecord> m_transactions;
    std::vector<PostedLine> m_lines;
};

} // namespace Host::Reports
