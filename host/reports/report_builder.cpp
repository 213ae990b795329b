/*
 * Checks the request and then passes it to one of two builders. A period of a single day or with
 * an open end passes; the transaction detail accepts only total columns without a comparison.
 */
#include "host/reports/report_builder.h"

#include "host/reports/summary_report.h"
#include "host/reports/transaction_detail.h"

namespace Host::Reports
{

ReportTable BuildReport(const Company& company, const ReportRequest& request)
{
    if (request.from && request.through && *request.through < *request.from)
        throw ReportError("The report's last day lies before its first.");
    if (request.kind != ReportKind::TransactionDetail)
        return BuildSummaryReport(company, request);
    if (request.by != ColumnsBy::Total || request.compare)
        throw ReportError("The transaction detail has its own columns: it takes neither --by nor --compare.");
    return BuildTransactionDetail(company, request);
}

} // namespace Host::Reports
