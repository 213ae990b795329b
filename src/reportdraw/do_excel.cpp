// The automation self-test: a real drawer on a running or new Excel writes a few formatted cells and a total into
// a fresh sheet of a workbook that every installation has, and shows Excel.

#include "include/host/core/directories.h"
#include "include/host/util/ops.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/excel/constants.h"
#include "include/platform/excel/workbook.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "src/reportdraw/lhexcel/template_sheets.h"

#include <memory>

namespace
{

constexpr SHORT kExcelNotOpened = 37;
constexpr const char* kSampleSheet = "test1";
constexpr int32_t kAutomaticColour = -4105;
constexpr int32_t kSampleFontColour = 28;

Xl::Application ReachExcel()
{
    IDispatch* found = nullptr;
    HRESULT result = GetActiveMsoApp(kExcelProgId, &found);
    if (FAILED(result) || found == nullptr)
        result = CreateMsoApp(kExcelProgId, &found);
    if (FAILED(result) || found == nullptr)
    {
        Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure)(
            "Office Integration Error: DoExcel Hres#: %x", static_cast<unsigned>(result));
        return Xl::Application();
    }
    return Xl::Application(IDispatchPtr(found, false));
}

void DoExcelSample(CReportDrawExcel& drawer, const Xl::Application& excel)
{
    excel.SetVisible(true);
    const Xl::Workbook workbook = excel.Workbooks().Open(ReportDraw::TipsTemplatePath());
    drawer.SetWorkbook(excel.ActiveWorkbook(), true);
    workbook.Worksheets().Add();
    const Xl::Worksheet sheet = workbook.ActiveSheet();
    sheet.SetName(kSampleSheet);
    sheet.Range("A1").SetFormulaR1C1(std::string("1"));
    sheet.Range("A2").SetFormulaR1C1(std::string("2"));
    sheet.Range("A3").SetFormulaR1C1(std::string("3"));
    const Xl::Range total = sheet.Range("A4");
    total.SetNumberFormat("$#,##0.00");
    total.SetColumnWidth(13.71);
    total.SetRowHeight(24.75);
    const Xl::Font font = total.Font();
    font.SetName("Courier New");
    font.SetFontStyle("Bold");
    font.SetSize(12);
    Dispatch::Put(font.Pointer(), Excel::DispId::kColorIndex, kSampleFontColour);
    total.SetFormulaR1C1(std::string("=SUM(R[-3]C:R[-1]C)"));
    const Xl::Border top = total.Borders().Item(Excel::xlEdgeTop);
    top.SetLineStyle(Excel::xlContinuous);
    top.SetWeight(Excel::xlThick);
    Dispatch::Put(top.Pointer(), Excel::DispId::kColorIndex, kAutomaticColour);
}

} // namespace

void DoExcel()
{
    auto drawer = std::make_unique<CReportDrawExcel>();
    const Xl::Application excel = ReachExcel();
    if (!excel)
    {
        MSIntgError(kExcelNotOpened);
        return;
    }
    drawer->SetApplication(excel);
    drawer->SetExcelAttached(true);
    try
    {
        DoExcelSample(*drawer, excel);
    }
    catch (const _com_error&)
    {
        MSIntgError(kExcelNotOpened);
    }
}
