#pragma once

#include "host/reports/report_table.h"

#include <filesystem>
#include <string>

namespace Host::Reports
{

/// The report as CSV: a line of column titles with the row titles' column first, then a line for each row.
/// Amounts are plain ("1234.50"), percentages without their sign, dates ISO.
std::string ReportCsv(const ReportTable& table);

/// Writes the CSV beside the target and then puts it in place; a failure leaves the target as it was and returns
/// false.
bool SaveReportCsv(const ReportTable& table, const std::filesystem::path& file);

} // namespace Host::Reports
