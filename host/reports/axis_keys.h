#pragma once

// The keys of the report's axis items. An account or a customer keeps its record id, so that a row or column is
// found again when others are added; a month is named by the month itself. The rows and columns that the books don't
// have (sections, their totals, the period columns) take keys above every record id, each its own.

#include "host/reports/report_table.h"

namespace Host::Reports
{

/// Record ids stay below this.
inline constexpr AxisKey kRecordKeyLimit = 0x10000000;
inline constexpr AxisKey kFirstReportKey = 0x40000000;

inline constexpr AxisKey kNoCustomerKey = kFirstReportKey;
inline constexpr AxisKey kTotalColumnKey = kFirstReportKey + 1;
inline constexpr AxisKey kPreviousColumnKey = kFirstReportKey + 2;
inline constexpr AxisKey kChangeColumnKey = kFirstReportKey + 3;
inline constexpr AxisKey kPercentColumnKey = kFirstReportKey + 4;
/// The text columns of the transaction detail count from here.
inline constexpr AxisKey kDetailColumnKey = kFirstReportKey + 16;
/// The running balance, the last of the transaction detail's nine columns.
inline constexpr AxisKey kDetailBalanceColumn = 8;

/// A section's heading and its total: two keys for each section.
inline constexpr AxisKey kSectionKey = kFirstReportKey + 0x100;
inline constexpr AxisKey SectionHeadingKey(int section)
{
    return kSectionKey + 2 * section;
}
inline constexpr AxisKey SectionTotalKey(int section)
{
    return kSectionKey + 2 * section + 1;
}
inline constexpr AxisKey kGrandRowKey = kFirstReportKey + 0x200;
inline constexpr AxisKey kRolledUpRowKey = kFirstReportKey + 0x300;
/// An account's total in the transaction detail is this plus the account's id; its heading has the id itself.
inline constexpr AxisKey kAccountTotalKey = 0x50000000;
/// The lines of the transaction detail count from here; they have no identity across exports.
inline constexpr AxisKey kDetailLineKey = 0x60000000;

/// A record id as a key: 1 or more, and below kRecordKeyLimit.
AxisKey RecordKey(std::int64_t id);

/// Year times 100 plus month: 202603.
AxisKey MonthKey(int year, int month);

} // namespace Host::Reports
