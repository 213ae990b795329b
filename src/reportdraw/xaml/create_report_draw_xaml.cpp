#include "src/frame/module_targets.h"
#include "src/reportdraw/xaml/report_draw_xaml.h"

#include <new>

// The host owns the drawer and destroys it through the drawer interface.
CReportDrawXaml* CreateReportDrawXaml()
{
    return new (std::nothrow) ReportDrawXaml();
}
