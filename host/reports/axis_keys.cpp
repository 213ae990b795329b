#include "host/reports/axis_keys.h"

#include "host/reports/report_builder.h"

namespace Host::Reports
{

AxisKey RecordKey(std::int64_t id)
{
    if (id < 1 || id >= kRecordKeyLimit)
        throw ReportError("The books hold more records than a report can tell apart.");
    return static_cast<AxisKey>(id);
}

AxisKey MonthKey(int year, int month)
{
    constexpr int kMonthDigits = 100;
    return year * kMonthDigits + month;
}

} // namespace Host::Reports
