/*
 * Translates report kinds and column choices to their command-line names and back. Both directions
 * search the same table, so a name that is written out can be read back. A new enumerator needs a
 * row in its table and a larger count in the array's type.
 */
#include "host/reports/report_request.h"

#include <array>
#include <utility>

namespace Host::Reports
{
namespace
{

constexpr std::array<std::pair<ReportKind, std::string_view>, 3> kKindNames = {{
    {ReportKind::ProfitAndLoss, "profit-and-loss"},
    {ReportKind::BalanceSheet, "balance-sheet"},
    {ReportKind::TransactionDetail, "transaction-detail"},
}};

constexpr std::array<std::pair<ColumnsBy, std::string_view>, 3> kColumnsByNames = {{
    {ColumnsBy::Total, "total"},
    {ColumnsBy::Month, "month"},
    {ColumnsBy::Customer, "customer"},
}};

template <class Value, std::size_t Count>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, Count>& table, Value value)
{
    for (const auto& [known, name] : table)
        if (known == value)
            return name;
    // A value that the table lacks gives an empty name, not an error.
    return {};
}

template <class Value, std::size_t Count>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, Count>& table, std::string_view name)
{
    // The match is exact, case included: "month" is found, "Month" gives nullopt.
    for (const auto& [value, known] : table)
        if (known == name)
            return value;
    return std::nullopt;
}

} // namespace

std::string_view KindName(ReportKind kind)
{
    return NameOf(kKindNames, kind);
}

std::optional<ReportKind> KindFromName(std::string_view name)
{
    return ValueOf(kKindNames, name);
}

std::string_view ColumnsByName(ColumnsBy by)
{
    return NameOf(kColumnsByNames, by);
}

std::optional<ColumnsBy> ColumnsByFromName(std::string_view name)
{
    return ValueOf(kColumnsByNames, name);
}

} // namespace Host::Reports
