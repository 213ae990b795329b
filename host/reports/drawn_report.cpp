#include "host/reports/drawn_report.h"

#include "host/reports/report_definition.h"

#include <algorithm>

namespace Host::Reports
{
namespace
{

constexpr std::uint32_t kDepthShift = 2;

std::uint32_t ColumnAxisOf(const ReportRequest& request)
{
    if (request.kind == ReportKind::TransactionDetail)
        return kDetailColumnAxis;
    switch (request.by)
    {
    case ColumnsBy::Month:
        return kMonthColumnAxis;
    case ColumnsBy::Customer:
        return kCustomerColumnAxis;
    case ColumnsBy::Total:
        break;
    }
    return kTotalColumnAxis;
}

/// A date as eight digits of year, month and day.
std::string EightDigits(const std::optional<Date>& date)
{
    if (!date)
        return {};
    std::string text = date->Iso();
    std::erase(text, '-');
    return text;
}

/// A row's depth on the sheet: sections at 0, what lies in them at 1.
std::uint32_t Depth(const ReportRow& row)
{
    return static_cast<std::uint32_t>(std::max(row.level - 1, 0));
}

} // namespace

DrawnReport::DrawnReport(ReportTable table, const ReportRequest& request)
    : m_table(std::move(table)), m_request(request)
{
    m_definition.reportType = static_cast<std::uint32_t>(request.kind);
    m_definition.rowAxisType = kAccountRowAxis;
    m_definition.columnAxisType = ColumnAxisOf(request);
    if (request.compare)
        for (const std::size_t flag :
             {kComparePreviousPeriod, kComparePreviousPeriodPercent, kComparePreviousPeriodDifference})
            m_definition.compareColumns[flag] = 1;
    m_definition.fromDate = EightDigits(request.from);
    m_definition.throughDate = EightDigits(request.through);
    std::uint32_t heading = ReportAxisItem::kNoParent;
    for (std::size_t index = 0; index < m_table.rows.size(); ++index)
    {
        const ReportRow& row = m_table.rows[index];
        if (row.kind == RowKind::Heading)
            heading = static_cast<std::uint32_t>(index);
        ReportAxisItem item;
        item.key = row.key;
        item.kind = static_cast<std::uint32_t>(row.kind);
        item.parent = row.kind == RowKind::Detail ? heading : ReportAxisItem::kNoParent;
        item.flags = Depth(row) << kDepthShift;
        m_definition.rowItems.push_back(item);
        m_rowRecords.push_back({static_cast<std::uint32_t>(index), item.flags});
    }
    for (std::size_t index = 0; index < m_table.columns.size(); ++index)
    {
        ReportAxisItem item;
        item.key = m_table.columns[index].key;
        m_definition.columnItems.push_back(item);
        m_dataRecords.push_back({static_cast<std::uint32_t>(index), ReportDataRecord::kNoSubColumn,
                                 static_cast<std::uint16_t>(index + 1), 0});
    }
    definition = &m_definition;
    rowCount = static_cast<std::int32_t>(m_table.rows.size());
    columnCount = static_cast<std::int32_t>(m_table.columns.size());
    const std::string stored = StoreDefinition(request);
    storedDefinition.assign(stored.begin(), stored.end());
}

int DrawnReport::RowTitleColumns() const
{
    std::uint32_t deepest = 0;
    for (const ReportRow& row : m_table.rows)
        if (!row.title.empty())
            deepest = std::max(deepest, Depth(row));
    return static_cast<int>(deepest) + 1;
}

} // namespace Host::Reports
