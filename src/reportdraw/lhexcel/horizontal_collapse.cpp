/*
 * Decides from a report's column axis and a feature switch whether its columns may fold together.
 */
#include "src/reportdraw/lhexcel/horizontal_collapse.h"

#include "include/host/reports/report.h"
#include "include/host/settings/kill_switch.h"
#include "include/host/util/ops.h"

#include <exception>

namespace
{

/// The column axes whose columns can fold together.
constexpr uint32_t kCollapsingAxes[] = {13, 19};
constexpr const char* kCollapseFeature = "HorizontalCollapse";
constexpr const char* kEnabledFlag = "FeatureEnabled";

bool FeatureEnabled()
{
    try
    {
        return KillSwitchHelper::getInstance().IsFeatureEnabled(kCollapseFeature, kEnabledFlag);
    }
    catch (...)
    {
        // An unreadable switch counts as on: the failure is traced and folding stays allowed.
        Util::Ops::MessageFunctor(Util::TraceLevel::Detail, Util::TraceEvent::Interruption,
                                  {})("%s", "LHEXCEL::IsHorizontalCollapseAllowed::Unable to read DCE flag");
        return true;
    }
}

} // namespace

namespace ReportDraw
{

bool IsHorizontalCollapseAllowed(const ReportDefTag* definition)
{
    if (!definition)
        return false;
    bool collapsing = false;
    for (const uint32_t axis : kCollapsingAxes)
        collapsing = collapsing || definition->columnAxisType == axis;
    if (!collapsing)
        return false;
    // The switch is first read when a report with a collapsing axis arrives; that answer, even one
    // from a failed read, then holds until the process ends.
    static const bool enabled = FeatureEnabled();
    return enabled;
}

} // namespace ReportDraw
