#pragma once

#include "host/company/values/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace Host::Reports
{

enum class ReportKind
{
    ProfitAndLoss = 1,
    BalanceSheet = 2,
    TransactionDetail = 3,
};

/// What the amount columns of a summary report stand for.
enum class ColumnsBy
{
    Total = 1,
    Month = 2,
    Customer = 3,
};

/// Everything that decides a report's content: the same request on the same books gives the same report.
struct ReportRequest
{
    ReportKind kind = ReportKind::ProfitAndLoss;
    ColumnsBy by = ColumnsBy::Total;
    bool compare = false;
    std::optional<Date> from;
    std::optional<Date> through;

    bool operator==(const ReportRequest&) const = default;
};

/// "profit-and-loss", "balance-sheet", "transaction-detail", as the command line names them.
std::string_view KindName(ReportKind kind);
std::optional<ReportKind> KindFromName(std::string_view name);
/// "total", "month", "customer".
std::string_view ColumnsByName(ColumnsBy by);
std::optional<ColumnsBy> ColumnsByFromName(std::string_view name);

} // namespace Host::Reports
