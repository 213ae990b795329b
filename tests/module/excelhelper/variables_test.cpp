#include "excel_fixture.h"
#include "include/platform/excel/text_box_text.h"
#include "src/frame/excelhelper/excel_helper.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

namespace
{

using ExcelAutomation::As;

class Variables : public Testing::ExcelFixture
{
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        m_app = NewApplication();
        m_book = Xl::Workbook(App(m_app).Workbooks().Add());
        m_sheet = Excel::_WorksheetPtr(m_book.ActiveSheet().Pointer());
    }

    CString Read(const char* name)
    {
        CString value = "unread";
        EXPECT_TRUE(ExcelHelper::ReadExcelVariable(m_sheet, name, value)) << name;
        return value;
    }

    /// The sheet of the saved and reopened workbook, as a later export finds it.
    Excel::_WorksheetPtr Reopened()
    {
        const std::string file = m_folder / "export.xlsx";
        m_book.SaveAs(file);
        m_book.Close(false);
        m_app = NewApplication();
        m_book = App(m_app).Workbooks().Open(file);
        return Excel::_WorksheetPtr(m_book.ActiveSheet().Pointer());
    }

    Excel::_ApplicationPtr m_app;
    Xl::Workbook m_book;
    Excel::_WorksheetPtr m_sheet;
};

TEST_F(Variables, ReadBackAsFormulaTextsAndTextsStayText)
{
    EXPECT_TRUE(ExcelHelper::WriteExcelVariable(m_sheet, "LHFLAG", _variant_t(true)));
    EXPECT_TRUE(ExcelHelper::WriteExcelVariable(m_sheet, "LHCOUNT", _variant_t(LONG{5})));
    EXPECT_TRUE(ExcelHelper::WriteExcelVariable(m_sheet, "LHTITLE", _variant_t("=A1+1")));
    EXPECT_TRUE(ExcelHelper::WriteExcelVariable(m_sheet, "LHNOTE", _variant_t("Rent \"and\" rates")));
    EXPECT_TRUE(ExcelHelper::WriteExcelVariable(m_sheet, "LHCOUNT", _variant_t(LONG{6})));
    EXPECT_STREQ(Read("LHFLAG"), "=TRUE");
    EXPECT_STREQ(Read("LHCOUNT"), "=6");
    EXPECT_STREQ(Read("LHTITLE"), "=\"=A1+1\"");
    EXPECT_STREQ(Read("LHNOTE"), "=\"Rent \"\"and\"\" rates\"");

    m_sheet = Reopened();
    EXPECT_STREQ(Read("LHTITLE"), "=\"=A1+1\"");
    CString missing = "kept";
    EXPECT_FALSE(ExcelHelper::ReadExcelVariable(m_sheet, "LHMISSING", missing));
    EXPECT_STREQ(missing, "kept");
    EXPECT_FALSE(ExcelHelper::WriteExcelVariable(nullptr, "LHFLAG", _variant_t(true)));
}

TEST_F(Variables, ANameThatLostItsRangeIsNoRange)
{
    const Xl::Worksheet sheet = As<Xl::Worksheet>(m_sheet);
    sheet.Names().Add("LH_CELL_1", "=Sheet1!$B$3");
    sheet.Names().Add("LH_CELL_2", "=Sheet1!$B$5");
    sheet.Range("5:5").Delete();
    Excel::NamePtr kept(sheet.Names().Item("LH_CELL_1").Pointer());
    Excel::NamePtr lost(sheet.Names().Item("LH_CELL_2").Pointer());
    EXPECT_TRUE(ExcelHelper::IsNameRefersToRange(kept));
    EXPECT_FALSE(ExcelHelper::IsNameRefersToRange(lost));
}

TEST_F(Variables, LargeDataRoundTripsThroughASavedFileInOneHiddenTextBox)
{
    std::array<unsigned char, 3000> blob{};
    std::iota(blob.begin(), blob.end(), 0);
    EXPECT_TRUE(ExcelHelper::WriteLargeData(m_sheet, "FILTER", "old", 3));
    EXPECT_TRUE(ExcelHelper::WriteLargeData(m_sheet, "FILTER", blob.data(), static_cast<LONG>(blob.size())));
    EXPECT_EQ(As<Xl::Worksheet>(m_sheet).Shapes().Count(), 1);
    EXPECT_FALSE(As<Xl::Worksheet>(m_sheet).OleObjects().Item("FILTER").Visible());

    m_sheet = Reopened();
    std::array<unsigned char, 3000> read{};
    EXPECT_TRUE(ExcelHelper::ReadLargeData(m_sheet, "FILTER", read.data(), static_cast<LONG>(read.size())));
    EXPECT_EQ(read, blob);
    EXPECT_FALSE(ExcelHelper::ReadLargeData(m_sheet, "HEADER", read.data(), static_cast<LONG>(read.size())));

    const std::string file = m_folder / "export.xlsx";
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book.sheetnames)"), "['Sheet1']\n");
}

TEST_F(Variables, ATextBoxWhoseTextIsEmptyFailsAndOneOfPaddingGivesNothing)
{
    ASSERT_TRUE(ExcelHelper::WriteLargeData(m_sheet, "HEADER", "ab", 2));
    const IDispatchPtr control = As<Xl::Worksheet>(m_sheet).OleObjects().Item("HEADER").Control();
    Excel::ITextBoxTextPtr server;
    ASSERT_EQ(server.CreateInstance(Excel::CLSID_TextBoxText, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
    char buffer[4] = "xyz";
    ASSERT_EQ(server->PutText(control, _bstr_t("=YWI=").copy(false)), S_OK);
    EXPECT_TRUE(ExcelHelper::ReadLargeData(m_sheet, "HEADER", buffer, 3));
    EXPECT_STREQ(buffer, "xyz");
    ASSERT_EQ(server->PutText(control, _bstr_t("").copy(false)), S_OK);
    EXPECT_FALSE(ExcelHelper::ReadLargeData(m_sheet, "HEADER", buffer, 3));
}

} // namespace
