// The old limit of 256 columns, which a feature switch lifts, and the usage event of an export that goes past it.

#include "src/reportdraw/lhexcel/column_limit.h"

#include "include/host/settings/kill_switch.h"
#include "include/host/tracking/tracking_functions.h"
#include "src/frame/tracking/tracking_functions.h"

#include <cstdio>

namespace
{

constexpr const char* kExtendedColumnsFeature = "ExcelExportExtendedColumnSupport";
constexpr const char* kEnabledFlag = "IsEnabled";
constexpr LONG kWideExportEvent = 242;
constexpr const char* kWideExportText = "Feature=ExcelExportEnhanced, Columns exceeding old limit(256), Columns = %d";

} // namespace

namespace ReportDraw
{

bool IsColumnLimitLegacy()
{
    static const bool legacy = !KillSwitchHelper::getInstance().IsFeatureEnabled(kExtendedColumnsFeature, kEnabledFlag);
    return legacy;
}

void ReportWideExport(int32_t totalColumns)
{
    if (IsColumnLimitLegacy() || totalColumns <= kLegacyColumnLimit)
        return;
    char text[96];
    std::snprintf(text, sizeof text, kWideExportText, static_cast<int>(totalColumns));
    // Without the tracking library the export goes on unrecorded.
    if (IUsageLogger* logger = FindUsageLogger())
        logger->LogEventText(kWideExportEvent, text, 0);
}

} // namespace ReportDraw
