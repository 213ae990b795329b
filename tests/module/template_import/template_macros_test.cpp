// The macros of the import templates, run as the module runs them, and the saved workbook read back with openpyxl.

#include "template_fixture.h"

#include "include/platform/excel/application.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "tests/support/files/programs.h"

namespace Testing
{
namespace
{

class TemplateMacros : public TemplateImport
{
protected:
    Xl::Application StartExcel()
    {
        IDispatchPtr created;
        // ASSERT needs a function that returns void, so a failed start is recorded with EXPECT and
        // the caller goes on with an empty object.
        EXPECT_EQ(CoCreateInstance(Excel::kApplicationClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&created)),
                  S_OK);
        return Xl::Application(created);
    }
};

// The second and third arguments are column and row: 3, 12 is C12 and 4, 12 is D12. "=1+1" must be
// stored as text and not as a formula, and "00123" must keep its zeros. An empty last argument
// leaves the cell without a comment.
TEST_F(TemplateMacros, WriteLiteralTextsNotesAndTheErrorTextOfARow)
{
    const Xl::Application excel = StartExcel();
    const Xl::Workbook book = excel.Workbooks().Add(InstalledTemplate(TemplateTypes::kCustomers).string());
    IDispatch* callback = LHExcelMediator::GetInstance();
    // The macro answers with the window handle of its Excel, which tells a working template from
    // one that doesn't respond.
    EXPECT_EQ(Com::ValueAs<int32_t>(excel.Run("SetLedgerhawkContext", callback)), excel.Hwnd());
    excel.Run("LHNBE_SetValue", 1, 3, 12, std::string("=1+1"), 3, std::string("Not a salutation"));
    excel.Run("LHNBE_SetValue", 1, 4, 12, std::string("00123"), 1, std::string());
    excel.Run("LHNBE_SetConsolidatedErrorText", std::string("Salutation: Not a salutation Not Imported\""), 12);
    const std::filesystem::path saved = m_folder / "written.xlsx";
    book.SaveAs(saved.string());
    excel.Quit();

    EXPECT_EQ(RunPython("import openpyxl, sys\n"
                        "sheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
                        "for cell in ('C12', 'D12', 'Q12'):\n"
                        "    c = sheet[cell]\n"
                        "    print(cell, c.data_type, repr(c.value), c.comment.text if c.comment else None)\n",
                        {saved.string()}),
              "C12 s '=1+1' Not a salutation\n"
              "D12 s '00123' None\n"
              "Q12 s 'Salutation: Not a salutation Not Imported\"' None\n");
}

// MarkForImport comes after ResetLedgerhawkContext on purpose: it can reach the mediator only if
// the template kept the callback. The mediator is a single shared instance, so it is reset first
// to drop what earlier tests left in it.
TEST_F(TemplateMacros, KeepTheCallbackThroughTheResetAndMarkOnlyWhenAsked)
{
    const Xl::Application excel = StartExcel();
    const Xl::Workbook book = excel.Workbooks().Add(InstalledTemplate(TemplateTypes::kProducts).string());
    LHExcelMediator* mediator = LHExcelMediator::GetInstance();
    mediator->Reset();
    excel.Run("SetLedgerhawkContext", static_cast<IDispatch*>(mediator));
    excel.Run("ResetLedgerhawkContext");
    EXPECT_TRUE(mediator->IsTemplateReady());
    EXPECT_FALSE(mediator->IsMarkedForImport());
    excel.Run("MarkForImport", std::string("/data/products.xlsx"));
    EXPECT_TRUE(mediator->IsMarkedForImport());
    EXPECT_STREQ(mediator->GetImportName().GetString(), "/data/products.xlsx");
    EXPECT_EQ(mediator->GetImportValue(), TemplateTypes::kProducts);
    excel.Quit();
}

// A plain workbook brings none of the template's macros, so each call must fail as a COM error
// rather than return an empty value.
TEST_F(TemplateMacros, AreMissingFromAWorkbookThatIsNoTemplate)
{
    const Xl::Application excel = StartExcel();
    excel.Workbooks().Add();
    for (const char* macro : {"SetLedgerhawkContext", "LHNBE_SetValue", "MarkForImport", "Auto_Open"})
        EXPECT_THROW(excel.Run(macro, 1), _com_error) << macro;
    excel.Quit();
}

} // namespace
} // namespace Testing
