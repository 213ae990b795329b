#include "src/frame/module_targets.h"
#include "src/reportdraw/xml/report_draw_xml.h"

#include <new>

// The host owns each drawer and destroys it through the drawer interface.
CReportDrawXML* CreateReportDrawXML()
{
    return new (std::nothrow) ReportDrawXml();
}

CReportDrawSimpleXML* CreateReportDrawSimpleXML()
{
    return new (std::nothrow) ReportDrawSimpleXml();
}
