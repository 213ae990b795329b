#pragma once

// The report as the engine hands it to a drawer: the host report object with its definition and axis tables, next to
// the figures that it draws.

#include "host/reports/report_request.h"
#include "host/reports/report_table.h"
#include "include/host/reports/report.h"

#include <vector>

namespace Host::Reports
{

/// The report types and axis types that a drawer reads from the definition. Accounts and customers are composite
/// axes, whose items carry their own keys; months and the fixed columns are identifying ones.
inline constexpr std::uint32_t kAccountRowAxis = 9;
inline constexpr std::uint32_t kCustomerColumnAxis = 10;
inline constexpr std::uint32_t kTotalColumnAxis = 1;
inline constexpr std::uint32_t kMonthColumnAxis = 2;
inline constexpr std::uint32_t kDetailColumnAxis = 3;

class DrawnReport : public CReport
{
public:
    DrawnReport(ReportTable table, const ReportRequest& request);

    const ReportTable& Table() const { return m_table; }
    const ReportRequest& Request() const { return m_request; }
    /// The row-title columns: one for each level of the rows that have a title.
    int RowTitleColumns() const;

    const ReportRowRecord& RowRecord(std::size_t row) const { return m_rowRecords[row]; }
    const ReportDataRecord& DataRecord(std::size_t column) const { return m_dataRecords[column]; }

private:
    ReportTable m_table;
    ReportRequest m_request;
    ReportDefTag m_definition;
    std::vector<ReportRowRecord> m_rowRecords;
    std::vector<ReportDataRecord> m_dataRecords;
};

} // namespace Host::Reports
