#pragma once

#include "host/reports/report_request.h"
#include "host/reports/report_table.h"

namespace Host
{
class Company;
}

namespace Host::Reports
{

/// The profit-and-loss and the balance sheet: accounts by section, with totals, in columns of amounts.
ReportTable BuildSummaryReport(const Company& company, const ReportRequest& request);

} // namespace Host::Reports
