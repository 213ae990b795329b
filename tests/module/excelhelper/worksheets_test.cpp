#include "excel_fixture.h"
#include "src/frame/excelhelper/excel_helper.h"

#include <gmock/gmock.h>

namespace
{

using ExcelAutomation::As;

class Worksheets : public Testing::ExcelFixture
{
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        m_app = NewApplication();
        m_book = Excel::_WorkbookPtr(App(m_app).Workbooks().Add().Pointer());
    }

    Xl::Workbook Book() const { return As<Xl::Workbook>(m_book); }
    Excel::_WorksheetPtr Sheet(const char* name) const
    {
        return Excel::_WorksheetPtr(Book().Sheets().Item(std::string(name)).Pointer());
    }

    Excel::_ApplicationPtr m_app;
    Excel::_WorkbookPtr m_book;
};

TEST_F(Worksheets, FindSheetsByNameAndChartSheetsAsNoWorksheet)
{
    const std::string file = m_folder / "chart.xlsx";
    Testing::RunPython(R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.active.title = 'Data'
book.create_chartsheet('Chart')
book.save(sys.argv[1]))",
                       {file});
    Excel::_WorkbookPtr workbook;
    ASSERT_TRUE(ExcelHelper::GetWorkbook(file.c_str(), workbook));
    Excel::_WorksheetPtr sheet;
    EXPECT_TRUE(ExcelHelper::GetWorksheet(workbook, "Data", sheet));
    EXPECT_EQ(As<Xl::Worksheet>(sheet).Name(), "Data");
    EXPECT_TRUE(ExcelHelper::GetWorksheet(workbook, "Chart", sheet));
    EXPECT_FALSE(sheet);
    EXPECT_FALSE(ExcelHelper::GetWorksheet(workbook, "Missing", sheet));
    EXPECT_FALSE(ExcelHelper::GetSheetByName(workbook, "Missing", sheet));
    EXPECT_FALSE(ExcelHelper::GetSheetByName(workbook, "", sheet));
    EXPECT_FALSE(ExcelHelper::GetSheetByName(nullptr, "Data", sheet));
}

TEST_F(Worksheets, DeletingAlwaysPutsTheAlertsBack)
{
    for (const bool alerts : {true, false})
    {
        App(m_app).SetDisplayAlerts(alerts);
        const Excel::_WorksheetPtr added(Book().Sheets().Add().Pointer());
        EXPECT_TRUE(ExcelHelper::DeleteWorksheet(m_app, added));
        EXPECT_EQ(App(m_app).DisplayAlerts(), alerts);
    }
    // The last sheet of a workbook can't be deleted.
    App(m_app).SetDisplayAlerts(true);
    ASSERT_EQ(Book().Sheets().Count(), 1);
    const Excel::_WorksheetPtr last(Book().Sheets().Item(1).Pointer());
    EXPECT_FALSE(ExcelHelper::DeleteWorksheet(m_app, last));
    EXPECT_TRUE(App(m_app).DisplayAlerts());
    EXPECT_FALSE(ExcelHelper::DeleteWorksheet(nullptr, last));
}

TEST_F(Worksheets, ClosingAnOpenWorkbookMatchesCaseAndTakesTheNewest)
{
    const std::string file = m_folder / "Ledger.xlsx";
    Book().SaveAs(file);
    std::string other = file;
    other.replace(other.find("Ledger"), 6, "LEDGER");
    EXPECT_TRUE(ExcelHelper::CloseWorkbookIfOpen(other.c_str(), m_app));
    EXPECT_EQ(App(m_app).Workbooks().Count(), 1);
    App(m_app).Workbooks().Add();
    EXPECT_TRUE(ExcelHelper::CloseWorkbookIfOpen(file.c_str(), m_app));
    ASSERT_EQ(App(m_app).Workbooks().Count(), 1);
    EXPECT_NE(App(m_app).Workbooks().Item(1).FullName(), file);
    Excel::_ApplicationPtr none;
    EXPECT_TRUE(ExcelHelper::CloseWorkbookIfOpen(file.c_str(), none));
}

TEST_F(Worksheets, InsertWholeColumnsAndRowsInFrontOfTheFirst)
{
    const Xl::Worksheet sheet = As<Xl::Worksheet>(Sheet("Sheet1"));
    sheet.Range("C1").SetValue("third");
    sheet.Range("A5").SetValue("fifth");
    EXPECT_TRUE(ExcelHelper::InsertColumns(Sheet("Sheet1"), 2, 3));
    EXPECT_EQ(sheet.Range("F1").Text(), "third");
    EXPECT_TRUE(ExcelHelper::InsertRows(Sheet("Sheet1"), 5, 3));
    EXPECT_EQ(sheet.Range("A8").Text(), "fifth");
    EXPECT_TRUE(ExcelHelper::DeleteColumns(Sheet("Sheet1"), 2, 3));
    EXPECT_EQ(sheet.Range("C1").Text(), "third");
    EXPECT_TRUE(ExcelHelper::SetColumnHiddenAndWidth(Sheet("Sheet1"), ExcelHelper::FormatRangeAddress(3), 20, true));
    EXPECT_TRUE(sheet.Range("C1").EntireColumn().Hidden());
}

TEST_F(Worksheets, ACopyLandsInFrontAndTheSourceIsSelectedOnlyBeforeVersion15)
{
    As<Xl::Worksheet>(Sheet("Sheet1")).Range("A1").SetValue("kept");
    for (const char* version : {"14.0", "15.0"})
    {
        Com::Faults::MakeOld(Excel::kApplicationClass, version);
        Excel::_WorksheetPtr copy;
        ASSERT_TRUE(ExcelHelper::CopySheetToWorkbook(m_book, Sheet("Sheet1"), copy)) << version;
        ASSERT_TRUE(copy);
        const Xl::Worksheet made = As<Xl::Worksheet>(copy);
        EXPECT_EQ(made.Range("A1").Text(), "kept");
        EXPECT_EQ(made.Index() + 1, As<Xl::Worksheet>(Sheet("Sheet1")).Index());
        const std::string expected = std::string(version) == "14.0" ? "Sheet1" : made.Name();
        EXPECT_EQ(Book().ActiveSheet().Name(), expected) << version;
    }
    Excel::_WorksheetPtr copy;
    EXPECT_FALSE(ExcelHelper::CopySheetToWorkbook(m_book, nullptr, copy));
}

TEST_F(Worksheets, ACopyIntoAnotherWorkbookKeepsItsName)
{
    As<Xl::Worksheet>(Sheet("Sheet1")).SetName("Tips");
    const Excel::_WorkbookPtr target(App(m_app).Workbooks().Add().Pointer());
    const Excel::_WorksheetPtr before(As<Xl::Workbook>(target).Sheets().Item(1).Pointer());
    Excel::_WorksheetPtr copy;
    ASSERT_TRUE(ExcelHelper::CopyWorksheet(Sheet("Tips"), target, before, copy));
    ASSERT_TRUE(copy);
    EXPECT_EQ(As<Xl::Worksheet>(copy).Name(), "Tips");
    EXPECT_EQ(As<Xl::Worksheet>(copy).Index(), 1);
}

TEST_F(Worksheets, InvokeByNameCallsTheMemberAndPassesAPutAsNamed)
{
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = 0;
    EXPECT_EQ(InvokeByName(DISPATCH_PROPERTYPUT, nullptr, m_app, u"DisplayAlerts", 1, value), S_OK);
    EXPECT_FALSE(App(m_app).DisplayAlerts());
    _variant_t result;
    EXPECT_EQ(InvokeByName(DISPATCH_PROPERTYGET, &result, m_app, u"Version", 0), S_OK);
    EXPECT_EQ(std::string(_bstr_t(result)), "16.0");
    EXPECT_EQ(InvokeByName(DISPATCH_PROPERTYGET, &result, m_app, u"NoSuchMember", 0), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(InvokeByName(DISPATCH_PROPERTYGET, &result, nullptr, u"Version", 0), E_FAIL);
}

} // namespace
