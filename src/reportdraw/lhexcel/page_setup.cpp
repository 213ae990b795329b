// The printed page header of a sheet whose header is not drawn on it.

#include "include/platform/excel/page_setup.h"
#include "src/reportdraw/lhexcel/page_header_text.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

namespace
{

enum PageHeaderSection
{
    kLeftSection,
    kCentreSection,
    kRightSection,
};

} // namespace

void CReportDrawExcel::AddPageHeaderText(int style, const std::string& text)
{
    const int section = style == kHeaderStyleCentre  ? kCentreSection
                        : style == kHeaderStyleRight ? kRightSection
                                                     : kLeftSection;
    ReportDraw::AppendPageHeaderLine(m_pageHeader[static_cast<std::size_t>(section)], text);
}

void CReportDrawExcel::WritePageHeader()
{
    if (!m_worksheet || (m_pageHeader[0].empty() && m_pageHeader[1].empty() && m_pageHeader[2].empty()))
        return;
    const Xl::PageSetup setup = m_worksheet.PageSetup();
    setup.SetLeftHeader(m_pageHeader[kLeftSection]);
    setup.SetCenterHeader(m_pageHeader[kCentreSection]);
    setup.SetRightHeader(m_pageHeader[kRightSection]);
}
