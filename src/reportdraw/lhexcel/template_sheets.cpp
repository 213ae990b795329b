// The tips sheet and the hidden alert sheet, copied from the template that the host installation carries, and the
// warning row of an update's backup sheet.

#include "src/reportdraw/lhexcel/template_sheets.h"

#include "include/host/util/file_redirect.h"
#include "include/host/util/message_text.h"
#include "include/platform/com/com_error.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"

#include <array>

namespace
{

// Copies single sheets out of the template workbook into the export's workbook and writes the
// warning row on a backup sheet. PutInstructionSheet and CopyAlertSheet both go through
// CopyTemplateSheet, each with its own sheet name, position and member for the result. The
// template is opened for one copy and closed again before that call returns. A failed lookup or
// copy comes back as false, while a COM error passes up to the caller; of the methods here,
// ExportInstructionSheet is the one that catches it.
constexpr SHORT kOriginalSheetWarning = 46;
constexpr std::size_t kWarningChars = 256;
constexpr int32_t kYellow = 65535;

/// The template, open only while one sheet is copied out of it; it is closed unsaved whatever happens.
class OpenTemplate
{
public:
    OpenTemplate()
    {
        // A failed open leaves a null pointer, which operator bool reports and the destructor
        // takes as nothing to close.
        if (!ExcelHelper::GetWorkbook(CString(ReportDraw::TipsTemplatePath().c_str()), m_workbook))
            m_workbook = nullptr;
    }
    ~OpenTemplate()
    {
        if (!m_workbook)
            return;
        // A destructor must not let an exception out, since that would end the process, so a
        // failed Close is only traced.
        try
        {
            ExcelAutomation::As<Xl::Workbook>(m_workbook).Close(false);
        }
        catch (const _com_error&)
        {
            ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The tips template stays open");
        }
    }
    OpenTemplate(const OpenTemplate&) = delete;
    OpenTemplate& operator=(const OpenTemplate&) = delete;

    explicit operator bool() const { return m_workbook != nullptr; }
    Excel::_WorksheetPtr Sheet(std::string_view name)
    {
        Excel::_WorksheetPtr sheet;
        return ExcelHelper::GetSheetByName(m_workbook, CString(std::string(name).c_str()), sheet) ? sheet : nullptr;
    }

private:
    Excel::_WorkbookPtr m_workbook;
};

} // namespace

namespace ReportDraw
{

std::string TipsTemplatePath()
{
    // The host's folder of installed files ends with its separator.
    const Util::TString<char> folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::ReDirectFile::kBaseDirectory);
    return std::string(folder.c_str()) + std::string(kTipsTemplateFile);
}

bool IsExportsOwnSheet(std::string_view name)
{
    // The names are looked for anywhere in the sheet name, because a backup carries the name of
    // its report sheet in front of the suffix: "Sales_Log" is found through "_Log". The search is
    // case-sensitive.
    for (std::string_view own : {kTipsSheetName, kAlertSheetName, kLogSheetSuffix, kOriginalSheetSuffix})
        if (name.find(own) != std::string_view::npos)
            return true;
    return false;
}

void WriteOriginalSheetWarning(const Xl::Worksheet& sheet)
{
    if (!sheet)
        return;
    // The insertion moves the old content down by one row, so "1:1" and "A1" below address the
    // new, empty row and overwrite nothing.
    sheet.Range("1:1").Insert();
    sheet.Range("1:1").Interior().SetColor(kYellow);
    std::array<char, kWarningChars> warning{};
    GetIndStringC(warning.data(), warning.size(), GetModuleInstance(), kErrorTable, kOriginalSheetWarning);
    const Xl::Range first = sheet.Range("A1");
    first.SetValue(std::string(warning.data()));
    first.Font().SetBold(true);
}

} // namespace ReportDraw

// The position comes as a function so that it is worked out only after the old sheet of that name
// is gone and the template sheet has been found. On false, copy is an empty handle.
bool CReportDrawExcel::CopyTemplateSheet(std::string_view name, const std::function<Xl::Worksheet()>& before,
                                         Xl::Worksheet& copy)
{
    copy = Xl::Worksheet();
    const Excel::_WorkbookPtr workbook = m_workbook.As<Excel::_Workbook>();
    Excel::_WorksheetPtr existing;
    // The old sheet has to go first: Excel gives a copy whose name is taken another one, such as
    // "Alert (2)", and a later search by name would miss it.
    if (ExcelHelper::GetSheetByName(workbook, CString(std::string(name).c_str()), existing) &&
        !ExcelHelper::DeleteWorksheet(m_application.As<Excel::_Application>(), existing))
        return false;
    OpenTemplate source;
    if (!source)
        return false;
    const Excel::_WorksheetPtr sheet = source.Sheet(name);
    Excel::_WorksheetPtr copied;
    if (!sheet || !ExcelHelper::CopyWorksheet(sheet, workbook, before().As<Excel::_Worksheet>(), copied) || !copied)
        return false;
    copy = ExcelAutomation::As<Xl::Worksheet>(copied);
    return true;
}

bool CReportDrawExcel::PutInstructionSheet()
{
    // Without a worksheet there is nothing to add, which does not count as a failure.
    if (!m_worksheet)
        return true;
    // The first sheet is found once an old tips sheet has gone.
    return CopyTemplateSheet(
        ReportDraw::kTipsSheetName, [&] { return m_workbook.Worksheets().Item(1); }, m_tipsSheet);
}

bool CReportDrawExcel::CopyAlertSheet()
{
    if (!CopyTemplateSheet(
            ReportDraw::kAlertSheetName, [&] { return m_worksheet; }, m_alertSheet))
        return false;
    m_alertSheet.SetVisible(Excel::xlSheetHidden);
    return true;
}

LONG CReportDrawExcel::ExportInstructionSheet()
{
    if (!m_application || !m_workbook)
        return E_FAIL;
    if (!IsExportGuideSheetIncluded(m_options.get()))
        return S_OK;
    try
    {
        // Copying a sheet in Excel activates the copy, so the active sheet is remembered here and
        // activated again afterwards. A tips sheet that can't be added still gives S_OK; E_FAIL is
        // kept for a missing application or workbook.
        const Xl::Worksheet active = m_workbook.ActiveSheet();
        if (!PutInstructionSheet())
            ReportDraw::TraceDrawer(Util::TraceLevel::Warning, "The tips sheet could not be added");
        if (active)
            active.Activate();
    }
    catch (const _com_error& error)
    {
        OnExcelFailure("Adding the tips sheet", error.Error());
    }
    return S_OK;
}
