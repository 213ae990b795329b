/*
 * Reads the format of one range into an LHExcelFormatInfo record, applies the record to another
 * cell and checks on the cells what arrived. The tests prepare and inspect cells through the Xl
 * wrappers, while the helpers under test receive smart pointers to the same objects. Every test
 * starts with its own application and a new workbook.
 */
#include "excel_fixture.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/format_info.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>

namespace
{

using ExcelAutomation::As;
using testing::Contains;
using testing::HasSubstr;

// Excel keeps red in the lowest byte, so red and green together give 0x00FFFF.
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kSolid = 1;
constexpr int32_t kContinuous = 1;
constexpr int32_t kEdgeBottom = 9;

class Formats : public Testing::ExcelFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first: it initializes COM and registers the server that
        // NewApplication starts.
        ExcelFixture::SetUp();
        m_app = NewApplication();
        m_sheet = Excel::_WorksheetPtr(App(m_app).Workbooks().Add().ActiveSheet().Pointer());
    }

    Xl::Range Cells(const char* address) const { return As<Xl::Worksheet>(m_sheet).Range(address); }
    Excel::RangePtr RangeOf(const char* address) const { return Excel::RangePtr(Cells(address).Pointer()); }

    Excel::_ApplicationPtr m_app;
    Excel::_WorksheetPtr m_sheet;
};

TEST_F(Formats, ACellsFormatMovesToAnotherCellWithoutItsBorders)
{
    const Xl::Range source = Cells("B2");
    source.Font().SetBold(true);
    // The record keeps whole sizes, so 10.5 is read as 10 and the target cell gets 10.0.
    source.Font().SetSize(10.5);
    source.Font().SetName("Courier New");
    source.Font().SetColor(0x0000FF);
    source.SetNumberFormat("#,##0.00");
    source.Interior().SetPattern(kSolid);
    source.Interior().SetColor(kYellow);
    // The source needs a border of its own; otherwise the missing border on the target would prove
    // nothing.
    source.Borders().Item(kEdgeBottom).SetLineStyle(kContinuous);

    LHExcelFormatInfo info;
    ASSERT_TRUE(ExcelHelper::GetFormat(RangeOf("B2"), info));
    EXPECT_EQ(info.fontSize, 10);
    EXPECT_EQ(info.interiorPattern, kSolid);
    ASSERT_TRUE(ExcelHelper::ApplyFormat(m_sheet, "D4", info));

    const Xl::Range target = Cells("D4");
    EXPECT_TRUE(static_cast<bool>(target.Font().Bold()));
    EXPECT_EQ(static_cast<double>(target.Font().Size()), 10.0);
    EXPECT_EQ(std::string(_bstr_t(target.Font().Name())), "Courier New");
    EXPECT_EQ(static_cast<LONG>(target.Font().Color()), 0x0000FF);
    EXPECT_EQ(std::string(_bstr_t(target.NumberFormat())), "#,##0.00");
    EXPECT_EQ(static_cast<LONG>(target.Interior().Color()), kYellow);
    EXPECT_EQ(static_cast<LONG>(target.Borders().Item(kEdgeBottom).LineStyle()), Excel::xlNone);
}

TEST_F(Formats, ANewRecordLeavesSizeNumberFormatAndFillAlone)
{
    const Xl::Range target = Cells("C3");
    target.Font().SetSize(14);
    target.Font().SetItalic(true);
    target.SetNumberFormat("0%");
    target.Interior().SetPattern(kSolid);
    target.Interior().SetColor(kYellow);
    // A new record is not a blank one in every respect: its italic flag is false and gets written,
    // which turns the cell's italic off, while size, number format and fill count as not set.
    LHExcelFormatInfo fresh;
    ASSERT_TRUE(ExcelHelper::ApplyFormat(m_sheet, "C3", fresh));
    EXPECT_FALSE(static_cast<bool>(target.Font().Italic()));
    EXPECT_EQ(static_cast<double>(target.Font().Size()), 14.0);
    EXPECT_EQ(std::string(_bstr_t(target.NumberFormat())), "0%");
    EXPECT_EQ(static_cast<LONG>(target.Interior().Color()), kYellow);
}

TEST_F(Formats, AMixedRangeFailsAndKeepsTheRecord)
{
    // A1 is bold and A2 is not, so the range has no single value for bold, and reading it ends in
    // the COM exception that is traced below.
    Cells("A1").Font().SetBold(true);
    Testing::RecordingTraceSink trace;
    LHExcelFormatInfo info;
    // A marker that shows whether a failed read leaves the caller's record as it was.
    info.fontName = "kept";
    EXPECT_FALSE(ExcelHelper::GetFormat(RangeOf("A1:A2"), info));
    EXPECT_STREQ(info.fontName, "kept");
    EXPECT_FALSE(info.bold);
    EXPECT_THAT(trace.Lines(), Contains(HasSubstr("COM Exception while getting the format.")));
    EXPECT_FALSE(ExcelHelper::ApplyFormat(nullptr, "A1", info));
}

} // namespace
