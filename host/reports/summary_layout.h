#pragma once

// How the two summary reports are laid out: sections of account types, and totals over sections.

#include "host/company/records.h"
#include "host/reports/report_request.h"

#include <span>
#include <string>
#include <vector>

namespace Host::Reports
{

struct SummarySection
{
    const char* title;
    std::vector<AccountType> types;
    /// +1 where debits show as positive amounts (assets, costs), -1 where credits do (income, liabilities, equity).
    int sign;
    /// Accounts of these types stand in the section as one row of this title: the year's profit in the equity.
    std::vector<AccountType> rolledUp = {};
    const char* rolledUpTitle = nullptr;
};

/// A total over sections, each added (+1) or taken off (-1). Shown only when one of `shownWith` is, or always
/// when that is empty.
struct SummaryGrandTotal
{
    const char* title;
    std::vector<std::pair<int, int>> parts; ///< section, sign
    std::vector<int> shownWith = {};
};

/// A step of the layout: a section (its index), or else a grand total.
struct SummaryStep
{
    int section = -1;
    SummaryGrandTotal total = {};
};

struct SummaryLayout
{
    const char* title;
    /// Whether a column holds what happened in a period (false), or the balance at its end (true).
    bool balances;
    std::vector<SummarySection> sections;
    std::vector<SummaryStep> steps;
};

const SummaryLayout& LayoutOf(ReportKind kind);

} // namespace Host::Reports
