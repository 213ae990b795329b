#pragma once

// The report variables of the comparison columns, which an export stores in its workbook and an update reads back.

#include "include/host/reports/report.h"

namespace ReportDraw
{

/// The comparison columns' variables, in the order of the definition's flags.
inline constexpr const char* kCompareColumnNames[kCompareColumnFlags] = {
    "EXCLUDECURPERIOD",
    "QTY",
    "EXCLUDEAMOUNT",
    "COGS",
    "AVGPRICE",
    "AVGCOGS",
    "GROSSMARGIN",
    "PCTOFSALES",
    "GROSSMARGINPCT",
    "PREVPERIOD",
    "PPPCT",
    "PPDIFF",
    "PREVYEAR",
    "PYPCT",
    "PYDIFF",
    "YTD",
    "YTDPCT",
    "PCTINCOME",
    "PCTEXPENSE",
    "PCTROW",
    "PCTCOL",
    "BUDGET",
    "BUDDIFF",
    "BUDPCT",
    "HOURS",
    "RATE",
    "YTDBUDGET",
    "ANNUALBUDGET",
    "FORECAST",
    "TRIPMILES",
    "TRIPTAXDEDUCTIBLEAMOUNT",
    "TRIPBILLINGAMOUNT",
    "TRIPBILLEDMILES",
    "TRIPUNBILLEDMILES",
    "TRIPNOTBILLABLEMILES",
};
inline constexpr const char* kCompareColumnPrefix = "LHREPORTCOMPARECOL_";

} // namespace ReportDraw
