// What an export leaves in its worksheet so that a later export and the host recognise it: the report's variables,
// the stored report definition ("FILTER") and its fixed header record ("HEADER").

#include "include/host/settings/file_manager.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/compare_columns.h"
#include "src/reportdraw/lhexcel/custom_properties.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <array>
#include <limits>

namespace
{

constexpr std::size_t kCompanyIdChars = 256;
/// The header record: version 1, the signature, three reserved words and 1.
constexpr std::array<std::uint32_t, 6> kHeaderRecord = {1, 0x20010509, 0, 0, 0, 1};

struct FlagVariable
{
    const char* name;
    std::uint32_t flag;
};

constexpr FlagVariable kFlagVariables[] = {
    {"LHPRESERVEFONT", kExcelKeepFonts},
    {"LHPRESERVECOLOR", kExcelKeepColours},
    {"LHPRESERVESPACE", kExcelSpaceBetweenColumns},
    {"LHPRESERVEROWHEIGHT", kExcelKeepRowHeights},
    {"LHHEADERSONSCREEN", kExcelHeaderOnScreen},
};

std::string CompanyIdText()
{
    const DBMgr::DBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
    if (!manager)
        return {};
    char buffer[kCompanyIdChars] = {};
    manager->GetInfo(DBMgr::DBFileMgr::kCompanyIdentity, buffer, sizeof buffer);
    return buffer;
}

std::string CompanyFileName()
{
    const DBMgr::DBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
    return manager && manager->GetFileName() ? manager->GetFileName() : "";
}

} // namespace

void CReportDrawExcel::WriteReportDefinition()
{
    m_metadataSize = 0;
    // Only a report whose cells have identities can come back to this sheet, so only it keeps its definition.
    if (!m_dataIdentifier.IsValid() || !m_report || m_report->storedDefinition.empty())
        return;
    if (m_report->storedDefinition.size() > std::numeric_limits<std::uint16_t>::max())
    {
        ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The report definition is too large to be kept");
        return;
    }
    Excel::_WorksheetPtr sheet = m_worksheet.As<Excel::_Worksheet>();
    if (!ExcelHelper::WriteLargeData(sheet, "FILTER", m_report->storedDefinition.data(),
                                     static_cast<LONG>(m_report->storedDefinition.size())))
        return;
    m_metadataSize = static_cast<std::uint16_t>(m_report->storedDefinition.size());
    // The header record tells a reader that a definition is there.
    ExcelHelper::WriteLargeData(sheet, "HEADER", kHeaderRecord.data(), sizeof kHeaderRecord);
}

void CReportDrawExcel::WriteProperties()
{
    ReportDraw::CLHExcelCustomProperties properties(m_worksheet);
    for (const FlagVariable& variable : kFlagVariables)
        properties.SetCustomPropertyBool(variable.name, Flag(variable.flag));
    properties.SetCustomPropertyLong("LHROWHEADERS", m_firstDataColumn - 1);
    if (const std::string company = CompanyIdText(); !company.empty())
        properties.SetCustomPropertyString("LHREPORTCOMPANYID", company);
    if (const ReportDefTag* definition = m_report ? m_report->definition : nullptr)
    {
        properties.SetCustomPropertyLong("LHREPORTTYPE", static_cast<int32_t>(definition->reportType));
        properties.SetCustomPropertyLong("LHREPORTROWAXIS", static_cast<int32_t>(definition->rowAxisType));
        properties.SetCustomPropertyLong("LHREPORTCOLAXIS", static_cast<int32_t>(definition->columnAxisType));
        properties.SetCustomPropertyLong("LHREPORTSUBCOLAXIS", static_cast<int32_t>(definition->subColumnAxisType));
        for (std::size_t flag = 0; flag < kCompareColumnFlags; ++flag)
            properties.SetCustomPropertyBool(std::string(ReportDraw::kCompareColumnPrefix) +
                                                 ReportDraw::kCompareColumnNames[flag],
                                             definition->compareColumns[flag] != 0);
    }
    properties.SetCustomPropertyLong("LHMETADATASIZE", m_metadataSize);
    if (const ReportDefTag* definition = m_report ? m_report->definition : nullptr)
    {
        if (!definition->fromDate.empty())
            properties.SetCustomPropertyString("LHSTARTDATE", definition->fromDate);
        if (!definition->throughDate.empty())
            properties.SetCustomPropertyString("LHENDDATE", definition->throughDate);
    }
    if (const std::string file = CompanyFileName(); !file.empty())
        properties.SetCustomPropertyString("LHCOMPANYFILENAME", file);
    properties.SetCustomPropertyBool("LHCANSUPPORTUPDATE", m_dataIdentifier.IsValid());
}
