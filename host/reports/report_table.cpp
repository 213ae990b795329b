/*
 * Turns a cell's value into text, once for people and once for machine-readable files. Both forms
 * visit the same variant and share the percentage digits; an empty cell gives empty text in both.
 */
#include "host/reports/report_table.h"

namespace Host::Reports
{
namespace
{

/// "12.34", "-0.05": a percentage of hundredths, without its sign.
std::string PercentText(Percent percent)
{
    constexpr std::int64_t kHundredths = 100;
    const std::int64_t basis = percent.hundredths;
    // The sign is set apart because division would lose it: -5 has 0 whole percent, yet must read
    // -0.05.
    const std::int64_t magnitude = basis < 0 ? -basis : basis;
    std::string fraction = std::to_string(magnitude % kHundredths);
    // A remainder of 5 means 05; without the zero, 1205 would read 12.5.
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return (basis < 0 ? "-" : "") + std::to_string(magnitude / kHundredths) + "." + fraction;
}

// Merges the lambdas into one visitor, so a new cell type without a matching lambda fails to
// compile.
template <class... Visitors>
struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

std::string ShownText(const CellValue& value)
{
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); }, [](Cents amount) { return FormatMoney(amount); },
                   [](Percent percent) { return PercentText(percent) + "%"; },
                   [](const Date& date) { return date.Shown(); }, [](const std::string& text) { return text; }},
        value);
}

std::string PlainText(const CellValue& value)
{
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); }, [](Cents amount) { return FormatPlainMoney(amount); },
                   [](Percent percent) { return PercentText(percent); }, [](const Date& date) { return date.Iso(); },
                   [](const std::string& text) { return text; }},
        value);
}

} // namespace Host::Reports
