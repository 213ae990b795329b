/*
 * Builds the profit and loss and the balance sheet from posted lines, guided by a layout. Columns
 * come first, each with a test that says which lines it counts; one pass over the lines then sums
 * every account in the report for all columns. Sections are built from those sums, and the
 * layout's steps copy them into the table and add grand totals. Amounts are kept as posted until a
 * section applies its sign. The steps share the builder's members, so their order matters.
 */
#include "host/reports/summary_report.h"

#include "host/company/company.h"
#include "host/reports/axis_keys.h"
#include "host/reports/posted_lines.h"
#include "host/reports/report_period.h"
#include "host/reports/summary_layout.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace Host::Reports
{
namespace
{

using LineTest = std::function<bool(const PostedLine&)>;

/// A column of amounts summed from the lines that it counts.
struct SummedColumn
{
    // How the column appears in the finished table.
    ReportColumn column;
    // Tests are independent, so one line may count in several columns.
    LineTest counts;
};

/// The figures of one row: a sum for each summed column.
struct RowFigures
{
    // Parallel to the builder's summed columns: the same index means the same column.
    std::vector<Cents> sums;
    // Tells whether any line was counted. Sums can't show this, since debits and credits may
    // cancel to zero.
    bool active = false;

    RowFigures& operator+=(const RowFigures& other)
    {
        // Both sides must have the same number of sums.
        for (std::size_t index = 0; index < sums.size(); ++index)
            sums[index] += other.sums[index];
        active = active || other.active;
        return *this;
    }
};

// Takes a copy, so the stored account figures keep their posted sign; the active mark is carried
// over.
RowFigures Scaled(RowFigures figures, int sign)
{
    for (Cents& sum : figures.sums)
        sum *= sign;
    return figures;
}

/// The change as a percentage of the earlier figure, rounded half away from zero. From nothing, any change is a
/// whole 100 percent up or down, as the workbook's own formula has it.
CellValue PercentChange(Cents change, Cents previous)
{
    if (previous == 0)
        return Percent{change == 0 ? 0 : change > 0 ? Percent::kWhole : -Percent::kWhole};
    // Dividing by the magnitude keeps the direction of the change: from -300 to -150 is +50%, not
    // -50%.
    const Cents base = previous < 0 ? -previous : previous;
    const Cents scaled = 2 * change * Percent::kWhole;
    // Doubling allows half the divisor to be added in whole numbers, and division cuts toward
    // zero. A change of 50 from 300 gives (1000000 + 300) / 600 = 1667, which is 16.67%.
    const Cents rounded = (scaled + (scaled < 0 ? -base : base)) / (2 * base);
    return Percent{rounded};
}

class SummaryBuilder
{
public:
    // The lines are asked for without a start date, because balances and the previous period reach
    // back before the request's first day. Company and request are held by reference and must
    // outlive the builder.
    SummaryBuilder(const Company& company, const ReportRequest& request)
        : m_company(company), m_request(request), m_layout(LayoutOf(request.kind)),
          m_lines(company, std::nullopt, request.through)
    {
    }

    ReportTable Build()
    {
        ReportTable table;
        table.company = m_company.Info().name;
        table.title = m_layout.title;
        table.period =
            m_layout.balances ? AsOfText(m_request.through) : PeriodText({m_request.from, m_request.through});
        // Must come before the sums, whose size and order follow these columns.
        AddColumns();
        for (const SummedColumn& summed : m_summed)
            table.columns.push_back(summed.column);
        if (m_request.compare)
        {
            for (const ReportColumn& derived : DerivedColumns())
                table.columns.push_back(derived);
            table.groups = ComparedPeriods(table.columns.size());
        }
        SumAccounts();
        // All sections are built before any step runs, as a grand total may depend on a section
        // drawn after it: Net Ordinary Income is shown when Other Income or Other Expense is
        // active.
        for (std::size_t index = 0; index < m_layout.sections.size(); ++index)
            m_sections[static_cast<int>(index)] = BuildSection(static_cast<int>(index), table.columns.size());
        for (const SummaryStep& step : m_layout.steps)
            step.section >= 0 ? AddSection(table, step.section) : AddGrandTotal(table, step.total);
        return table;
    }

private:
    // Drops lines whose account has no section, such as bank lines on a profit and loss.
    bool InReport(const PostedLine& line) const { return SectionOf(line.account->type) >= 0; }

    // Rolled-up types count as part of their section; -1 means that the layout leaves the type
    // out.
    int SectionOf(AccountType type) const
    {
        for (std::size_t index = 0; index < m_layout.sections.size(); ++index)
        {
            const SummarySection& section = m_layout.sections[index];
            if (std::ranges::count(section.types, type) || std::ranges::count(section.rolledUp, type))
                return static_cast<int>(index);
        }
        return -1;
    }

    /// What the current period's figures are: a balance at its end, or what happened in it.
    bool InCurrent(const PostedLine& line) const
    {
        const Date& day = line.transaction->date;
        // A balance ignores the request's first day and counts everything through its last one.
        return m_layout.balances ? !m_request.through || day <= *m_request.through
                                 : Period{m_request.from, m_request.through}.Holds(day);
    }

    /// The period closed at the books' first and last day where the request leaves it open.
    Period ClosedPeriod() const
    {
        // Without matching lines, an end that the request left open stays empty, so callers test
        // both ends.
        std::optional<Date> first, last;
        for (const PostedLine& line : m_lines.Lines())
            if (InReport(line) && InCurrent(line))
            {
                first = first ? std::min(*first, line.transaction->date) : line.transaction->date;
                last = last ? std::max(*last, line.transaction->date) : line.transaction->date;
            }
        return {m_request.from ? m_request.from : first, m_request.through ? m_request.through : last};
    }

    // The order is fixed: months or customers, then Total, then Previous Period. Cells reads the
    // last two sums by position, and the period headings count back from the end.
    void AddColumns()
    {
        if (m_request.by == ColumnsBy::Month)
            AddMonthColumns();
        if (m_request.by == ColumnsBy::Customer)
            AddCustomerColumns();
        m_summed.push_back({{"Total", ColumnKind::Amount, kTotalColumnKey},
                            [this](const PostedLine& line) { return InCurrent(line); }});
        if (m_request.compare)
            m_summed.push_back({{"Previous Period", ColumnKind::Amount, kPreviousColumnKey}, PreviousTest()});
    }

    void AddMonthColumns()
    {
        const Period closed = ClosedPeriod();
        // The ends can be reversed even when the request gave just a start: a balance starting in
        // May, with its last line in March, closes in March. No month columns are added then, but
        // Total still is.
        if (!closed.from || !closed.through || *closed.through < *closed.from)
            return;
        for (const Period& month : MonthsOf(*closed.from, *closed.through))
        {
            // The month is captured by value because the test outlives this loop. It also holds
            // the builder's address, so the builder must stay in place while tests are in use.
            const LineTest counts = [this, month](const PostedLine& line) {
                // Balances accumulate: a January line counts in the January, February and March
                // columns, while a profit and loss counts it in January alone.
                return m_layout.balances ? line.transaction->date <= *month.through
                                         : month.Holds(line.transaction->date);
            };
            m_summed.push_back(
                {{MonthTitle(*month.from), ColumnKind::Amount, MonthKey(month.from->Year(), month.from->Month())},
                 counts});
        }
    }

    // Columns follow the order of the company's name list. Customers with a parent, or with no
    // line in the current period, get none, even if they had activity in the previous period.
    void AddCustomerColumns()
    {
        std::set<std::int64_t> seen;
        for (const PostedLine& line : m_lines.Lines())
            if (InReport(line) && InCurrent(line))
                seen.insert(line.customer.id);
        for (const NameRecord& customer : m_company.Names(NameKind::Customer))
            if (!customer.parentId && seen.count(customer.id))
                AddCustomerColumn(customer.fullName, RecordKey(customer.id), customer.id);
        // Lines without a customer carry this id; their column comes last.
        if (seen.count(kNewRecord))
            AddCustomerColumn("No Customer", kNoCustomerKey, kNewRecord);
    }

    void AddCustomerColumn(const std::string& title, AxisKey key, std::int64_t id)
    {
        m_summed.push_back({{title, ColumnKind::Amount, key},
                            [this, id](const PostedLine& line) { return line.customer.id == id && InCurrent(line); }});
    }

    /// The period of the same length before the current one; for a balance, the day before it begins.
    LineTest PreviousTest() const
    {
        const Period closed = ClosedPeriod();
        // With no period to compare, the column stays but counts nothing.
        if (!closed.from || !closed.through)
            return [](const PostedLine&) { return false; };
        // If the period begins on April 1, the earlier balance is the one at the end of March 31.
        if (m_layout.balances)
            return [end = closed.from->AddDays(-1)](const PostedLine& line) { return line.transaction->date <= end; };
        return [previous = PreviousPeriod(*closed.from, *closed.through)](const PostedLine& line) {
            return previous.Holds(line.transaction->date);
        };
    }

    /// Over the comparison's columns, what they compare: the current period over Total, the previous one over
    /// Previous Period, and "Change" over the two columns of the change. None when the books have no period to
    /// compare.
    std::vector<ColumnGroup> ComparedPeriods(std::size_t columns) const
    {
        constexpr std::size_t kCompared = 4;
        const Period closed = ClosedPeriod();
        if (!closed.from || !closed.through || columns < kCompared)
            return {};
        // With three month columns there are seven in all, so Total is at index 3. The check above
        // keeps this unsigned subtraction from wrapping.
        const std::size_t total = columns - kCompared;
        const Date& from = *closed.from;
        const Date& through = *closed.through;
        // Short, so that the texts head the columns of figures without widening them.
        const Period previous = PreviousPeriod(from, through);
        const std::string current = m_layout.balances ? "As of " + through.Shown() : ShortPeriodText(from, through);
        const std::string before = m_layout.balances ? "As of " + from.AddDays(-1).Shown()
                                                     : ShortPeriodText(*previous.from, *previous.through);
        return {{current, total, 1}, {before, total + 1, 1}, {"Change", total + 2, 2}};
    }

    // These have no line test, since Cells computes them from two sums. Their order must match the
    // order in which it appends them.
    static std::vector<ReportColumn> DerivedColumns()
    {
        return {{"$ Change", ColumnKind::Amount, kChangeColumnKey},
                {"% Change", ColumnKind::Percent, kPercentColumnKey}};
    }

    void SumAccounts()
    {
        for (const PostedLine& line : m_lines.Lines())
        {
            if (!InReport(line))
                continue;
            RowFigures& figures = m_accounts[line.account->id];
            // Has an effect on the account's first line, when it fills in zeros; later calls
            // change nothing.
            figures.sums.resize(m_summed.size());
            for (std::size_t index = 0; index < m_summed.size(); ++index)
                if (m_summed[index].counts(line))
                {
                    figures.sums[index] += line.line->amount;
                    // Set even for a zero amount, so an account whose lines cancel out still gets
                    // its row.
                    figures.active = true;
                }
        }
    }

    RowFigures Empty() const { return {std::vector<Cents>(m_summed.size()), false}; }

    std::vector<CellValue> Cells(const RowFigures& figures) const
    {
        std::vector<CellValue> cells(figures.sums.begin(), figures.sums.end());
        if (m_request.compare)
        {
            // The last two sums are Total and Previous Period: 12000 and 10000 give a change of
            // 2000 and 20.00%. Totals take their percentage from their own sums this way, never by
            // adding the rows' percentages.
            const Cents current = figures.sums[m_summed.size() - 2];
            const Cents previous = figures.sums[m_summed.size() - 1];
            cells.emplace_back(current - previous);
            cells.push_back(PercentChange(current - previous, previous));
        }
        return cells;
    }

    /// The section's rows in name order, and its total.
    struct BuiltSection
    {
        std::vector<ReportRow> rows;
        RowFigures total;
    };

    // Row numbers in the parts are local to the section here; AddSection shifts them to their
    // place in the table.
    BuiltSection BuildSection(int index, std::size_t columns) const
    {
        const SummarySection& section = m_layout.sections[static_cast<std::size_t>(index)];
        BuiltSection built{{}, Empty()};
        RowFigures rolledUp = Empty();
        for (const AccountRecord& account : m_lines.Accounts())
        {
            const auto found = m_accounts.find(account.id);
            if (found == m_accounts.end() || !found->second.active)
                continue;
            const RowFigures figures = Scaled(found->second, section.sign);
            // Rolled-up accounts get no rows of their own and are gathered into one, placed after
            // the section's other accounts. Accounts of other sections match neither test.
            if (std::ranges::count(section.rolledUp, account.type))
                rolledUp += figures;
            else if (std::ranges::count(section.types, account.type))
            {
                built.rows.push_back({account.fullName, 2, RowKind::Detail, RecordKey(account.id), Cells(figures)});
                built.total += figures;
            }
        }
        if (rolledUp.active)
        {
            built.rows.push_back({section.rolledUpTitle, 2, RowKind::Detail, kRolledUpRowKey + index, Cells(rolledUp)});
            built.total += rolledUp;
        }
        // A section without rows gets no heading or total either.
        if (built.rows.empty())
            return built;
        // The blank cells cover the derived columns too, so the heading is as wide as the other
        // rows.
        built.rows.insert(built.rows.begin(), {section.title, 1, RowKind::Heading, SectionHeadingKey(index),
                                               std::vector<CellValue>(columns)});
        std::vector<RowPart> parts;
        // Row 0 is the heading, which the total must not include.
        for (std::size_t row = 1; row < built.rows.size(); ++row)
            parts.push_back({row, 1});
        built.rows.push_back({std::string("Total ") + section.title, 1, RowKind::Total, SectionTotalKey(index),
                              Cells(built.total), parts});
        return built;
    }

    /// Nothing when none of the section's accounts had activity.
    void AddSection(ReportTable& table, int index)
    {
        const std::size_t start = table.rows.size();
        for (ReportRow row : m_sections.at(index).rows)
        {
            // If the table already has 5 rows, local row 1 becomes row 6.
            for (RowPart& part : row.parts)
                part.row += start;
            table.rows.push_back(std::move(row));
        }
        if (!m_sections.at(index).rows.empty())
            m_totalRows[index] = table.rows.size() - 1;
    }

    // Must run after the steps of the sections it adds up, because its parts point to their total
    // rows.
    void AddGrandTotal(ReportTable& table, const SummaryGrandTotal& grand)
    {
        const bool shown = grand.shownWith.empty() || std::ranges::any_of(grand.shownWith, [this](int section) {
                               return m_sections.at(section).total.active;
                           });
        if (!shown)
            return;
        RowFigures total = Empty();
        std::vector<RowPart> parts;
        for (const auto& [section, sign] : grand.parts)
        {
            // An inactive section adds zeros. Income of 1000 with cost of goods of 400 taken off
            // gives a gross profit of 600.
            total += Scaled(m_sections.at(section).total, sign);
            if (m_totalRows.count(section))
                parts.push_back({m_totalRows.at(section), sign});
        }
        // Keys count the grand totals shown, so a hidden one uses up no key.
        table.rows.push_back({grand.title, 1, RowKind::Grand, kGrandRowKey + m_grandTotals++, Cells(total), parts});
    }

    const Company& m_company;
    const ReportRequest& m_request;
    const SummaryLayout& m_layout;
    PostedLines m_lines;
    std::vector<SummedColumn> m_summed;
    // By account id, with debits positive as posted; section signs are applied to copies.
    std::map<std::int64_t, RowFigures> m_accounts;
    std::map<int, BuiltSection> m_sections;
    // The table row of each drawn section's total, by section index.
    std::map<int, std::size_t> m_totalRows;
    AxisKey m_grandTotals = 0;
};

} // namespace

ReportTable BuildSummaryReport(const Company& company, const ReportRequest& request)
{
    // A fresh builder for each report, since Build appends to its members and is meant to run
    // once.
    return SummaryBuilder(company, request).Build();
}

} // namespace Host::Reports
