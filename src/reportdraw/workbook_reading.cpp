// The stored report definition of an exported worksheet, read after its header and the user's right to the report
// are checked, and the check that a worksheet may be updated with a report.

#include "src/reportdraw/workbook_reading.h"
#include "src/reportdraw/compare_columns.h"

#include "include/host/reports/excel_export.h"
#include "include/host/settings/file_manager.h"
#include "include/host/settings/users.h"
#include "include/host/util/memory.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/com/com_error.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/custom_properties.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace
{

/// The header record: a version and the signature that marks this module's exports.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kSignatureOffset = 4;
constexpr uint32_t kHeaderSignature = 0x20010509;
/// The longest definition a worksheet carries: its length is kept in 16 bits.
constexpr int32_t kLongestDefinition = std::numeric_limits<unsigned short>::max();
/// Reading reports of a type.
constexpr int32_t kReportAction = 4;
/// Report types are stored as numbers up to this one.
constexpr uint32_t kHighestReportType = 432;
constexpr int32_t kUnreadAxis = 32767;
constexpr std::size_t kCompareColumns = kCompareColumnFlags;
constexpr std::size_t kCompanyIdChars = 8192;

void Trace(const char* format, const std::string& sheet, const std::string& path, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)(format, sheet.c_str(),
                                                                                           path.c_str());
}

bool ReadReportType(ReportDraw::CLHExcelCustomProperties& properties, int32_t& type)
{
    int32_t stored = kUnreadAxis;
    if (!properties.GetCustomPropertyLong("LHREPORTTYPE", stored) || static_cast<uint32_t>(stored) > kHighestReportType)
        return false;
    type = stored;
    return true;
}

/// The stored comparison columns: a missing or malformed one counts as not shown.
std::array<bool, kCompareColumns> ReadCompareColumns(ReportDraw::CLHExcelCustomProperties& properties)
{
    std::array<bool, kCompareColumns> columns{};
    for (std::size_t i = 0; i < kCompareColumns; ++i)
    {
        bool shown = false;
        columns[i] = properties.GetCustomPropertyBool(
                         std::string(ReportDraw::kCompareColumnPrefix) + ReportDraw::kCompareColumnNames[i], shown) &&
                     shown;
    }
    return columns;
}

/// A block of the host's memory manager, freed unless it is handed over.
class HostBlock
{
public:
    explicit HostBlock(std::size_t size) : m_block(static_cast<char*>(Util::GetMemoryManager().Allocate(size))) {}
    ~HostBlock()
    {
        if (m_block)
            Util::GetMemoryManager().Free(m_block);
    }
    HostBlock(const HostBlock&) = delete;
    HostBlock& operator=(const HostBlock&) = delete;
    char* Get() const { return m_block; }
    char* Release() { return std::exchange(m_block, nullptr); }

private:
    char* m_block;
};

HRESULT CheckHeader(Excel::_WorksheetPtr& sheet, const std::string& name, const std::string& path)
{
    HostBlock header(kHeaderBytes);
    if (!header.Get())
        return S_OK;
    std::memset(header.Get(), 0, kHeaderBytes);
    if (!ExcelHelper::ReadLargeData(sheet, "HEADER", header.Get(), static_cast<LONG>(kHeaderBytes)))
        return S_OK;
    uint32_t signature = 0;
    std::memcpy(&signature, header.Get() + kSignatureOffset, sizeof signature);
    if (signature == kHeaderSignature)
        return S_OK;
    Trace("The worksheet %s of workbook %s has invalid signature", name, path);
    return kExcelCannotOpenWorksheet;
}

} // namespace

HRESULT GetExcelMetadata(Util::TString<char>& pathText, Util::TString<char>& worksheetText, char** data,
                         unsigned short& size)
{
    const std::string path = static_cast<const char*>(pathText);
    const std::string name = static_cast<const char*>(worksheetText);
    if (!data)
        return E_POINTER;
    try
    {
        Excel::_WorkbookPtr workbook;
        if (!ExcelHelper::AttachToWorkbook(CString(std::string_view(path)), workbook) || !workbook)
        {
            Trace("Problem occurred getting Excel Applcation from worksheet %s of workbook %s", name, path);
            return kExcelCannotOpenWorkbook;
        }
        Excel::_WorksheetPtr sheet;
        // A chart sheet of that name holds no report.
        if (!ExcelHelper::GetWorksheet(workbook, CString(std::string_view(name)), sheet) || !sheet)
        {
            Trace("Problem occurred getting worksheet from worksheet %s of workbook %s", name, path);
            return kExcelCannotOpenWorksheet;
        }
        ReportDraw::CLHExcelCustomProperties properties(ExcelAutomation::As<Xl::Worksheet>(sheet));
        int32_t type = 0;
        if (!ReadReportType(properties, type))
        {
            Trace("Problem occurred during read of reportType from worksheet %s of workbook %s", name, path);
            return kExcelBadReportDefinition;
        }
        if (!ReportsPermissionAvailable(type, kReportAction, 0, 0))
        {
            Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure)(
                "User %s Does not have permission to export the report type %d.", GetCurrentUserName(), type);
            return kExcelReportNotPermitted;
        }
        if (const HRESULT header = CheckHeader(sheet, name, path); FAILED(header))
            return header;
        int32_t length = 0;
        // A length outside what the blob can hold, or a blob shorter or longer than it, is a damaged definition.
        if (!properties.GetCustomPropertyLong("LHMETADATASIZE", length) || length < 1 || length > kLongestDefinition)
        {
            Trace("Problem occurred during read of metadata size from worksheet %s of workbook %s", name, path);
            return kExcelBadReportDefinition;
        }
        HostBlock block(static_cast<std::size_t>(length) + 1);
        if (!block.Get())
            return kExcelBadReportDefinition;
        LONG decoded = 0;
        if (!ExcelHelper::ReadLargeData(sheet, "FILTER", block.Get(), length + 1, &decoded) || decoded != length)
        {
            Trace("Problem occurred during retrieving of metadata from worksheet %s of workbook %s", name, path);
            return kExcelBadReportDefinition;
        }
        *data = block.Release();
        size = static_cast<unsigned short>(length);
        return S_OK;
    }
    catch (const _com_error&)
    {
        Trace("Problem occurred getting worksheet from worksheet %s of workbook %s", name, path);
        return kExcelCannotOpenWorksheet;
    }
}

bool GetCompanyIdText(CString& text)
{
    const DBMgr::DBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
    if (!manager)
        return false;
    std::string buffer(kCompanyIdChars, '\0');
    manager->GetInfo(DBMgr::DBFileMgr::kCompanyIdentity, buffer.data(), buffer.size());
    text = CString(buffer.c_str());
    return !text.IsEmpty();
}

bool IsSameReport(const Xl::Worksheet& worksheet, const CReport* report)
{
    ReportDraw::CLHExcelCustomProperties properties(worksheet);
    std::string company;
    if (!properties.GetCustomPropertyString("LHREPORTCOMPANYID", company) || company.empty())
        return true;
    const ReportDefTag* definition = report ? report->definition : nullptr;
    if (!definition)
        return false;
    const std::pair<const char*, uint32_t> axes[] = {
        {"LHREPORTTYPE", definition->reportType},
        {"LHREPORTROWAXIS", definition->rowAxisType},
        {"LHREPORTCOLAXIS", definition->columnAxisType},
        {"LHREPORTSUBCOLAXIS", definition->subColumnAxisType},
    };
    for (const auto& [variable, expected] : axes)
    {
        int32_t stored = kUnreadAxis;
        if (!properties.GetCustomPropertyLong(variable, stored) || static_cast<uint32_t>(stored) != expected)
            return false;
    }
    // The same report with other comparison columns is another report: its columns would not match.
    std::array<bool, kCompareColumns> expected{};
    for (std::size_t i = 0; i < kCompareColumns; ++i)
        expected[i] = definition->compareColumns[i] != 0;
    return ReadCompareColumns(properties) == expected;
}

HRESULT CanUpdateWorksheet(const CString& path, const CString& worksheetName, const CReport* report)
{
    CString company;
    GetCompanyIdText(company);
    HRESULT code = S_OK;
    try
    {
        Excel::_WorkbookPtr workbook;
        Excel::_WorksheetPtr sheet;
        if (!ExcelHelper::GetWorkbook(path, workbook) || !workbook)
            code = kExcelCannotOpenWorkbook;
        else if (!ExcelHelper::GetWorksheet(workbook, worksheetName, sheet) || !sheet)
            code = kExcelCannotOpenWorksheet;
        else
        {
            const Xl::Worksheet worksheet = ExcelAutomation::As<Xl::Worksheet>(sheet);
            std::string stored;
            const bool read =
                ReportDraw::CLHExcelCustomProperties(worksheet).GetCustomPropertyString("LHREPORTCOMPANYID", stored);
            if (read && !stored.empty() && CString(stored.c_str()).CompareNoCase(company.GetString()) != 0)
                code = kExcelOtherCompany;
            else if (!IsSameReport(worksheet, report))
                code = kExcelOtherReport;
        }
    }
    catch (const _com_error&)
    {
        code = kExcelCannotOpenWorksheet;
    }
    if (FAILED(code))
        CReportDrawExcel::ShowMessage(code, path.GetString(), worksheetName.GetString());
    return code;
}
