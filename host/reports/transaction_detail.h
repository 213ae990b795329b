#pragma once

#include "host/reports/report_request.h"
#include "host/reports/report_table.h"

namespace Host
{
class Company;
}

namespace Host::Reports
{

/// Every line of the period, grouped by account in name order, with each account's totals and running balance.
ReportTable BuildTransactionDetail(const Company& company, const ReportRequest& request);

} // namespace Host::Reports
