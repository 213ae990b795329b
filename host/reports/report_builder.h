#pragma once

#include "host/reports/report_request.h"
#include "host/reports/report_table.h"

#include <stdexcept>

namespace Host
{
class Company;
}

namespace Host::Reports
{

/// A request that no report answers, with a message for the user.
class ReportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The report with its figures from the books.
ReportTable BuildReport(const Company& company, const ReportRequest& request);

} // namespace Host::Reports
