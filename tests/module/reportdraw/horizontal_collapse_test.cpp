// Which reports an update warns that their columns must match: those whose columns can fold together.

#include "include/host/reports/report.h"
#include "src/reportdraw/lhexcel/horizontal_collapse.h"

#include <gtest/gtest.h>

namespace
{

TEST(HorizontalCollapse, OnlyTheFoldingColumnAxesAskForMatchingColumns)
{
    EXPECT_FALSE(ReportDraw::IsHorizontalCollapseAllowed(nullptr));
    for (const auto& [axis, allowed] : {std::pair{1u, false}, std::pair{2u, false}, std::pair{10u, false},
                                        std::pair{13u, true}, std::pair{19u, true}, std::pair{20u, false}})
    {
        ReportDefTag definition;
        definition.columnAxisType = axis;
        EXPECT_EQ(ReportDraw::IsHorizontalCollapseAllowed(&definition), allowed) << axis;
    }
}

} // namespace
