/*
 * Checks the life of a workbook through the automation wrappers: making, opening, binding by file
 * name, renaming and copying sheets, saving and refusing. SavedBook supplies a closed file with 42
 * in A1 to the tests that need one on disk. Object identity is checked by comparing interface
 * pointers, and file content by openpyxl or byte for byte. Failing calls run inside CodeOf, which
 * yields kRefused or, for an unknown sheet, DISP_E_BADINDEX.
 */
#include "excel_session.h"

#include <fstream>

namespace Testing
{
namespace
{

class WorkbookTest : public ExcelSession
{
protected:
    /// A saved workbook with one sheet "Data" holding a number in A1, made through the server.
    std::string SavedBook(const std::string& name)
    {
        // The book is closed again before the path is returned, so a later Open or CoGetObject
        // starts from the file and finds no open book to reuse.
        Xl::Workbook book = App().Workbooks().Add();
        book.ActiveSheet().SetName("Data");
        book.ActiveSheet().Range("A1").SetValue(42);
        const std::string file = m_folder / name;
        book.SaveAs(file);
        book.Close(false);
        return file;
    }
};

TEST_F(WorkbookTest, SavesAWorkbookThatAnotherReaderOpens)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    sheet.SetName("Totals");
    sheet.Range("A1").SetValue("Rent");
    // Text that looks like a number is stored as one: the file gets 1234.5 with the format
    // #,##0.00. The sum is thus 1234.5 + 15.5 = 1250.
    sheet.Range("B1").SetValue("1,234.50");
    sheet.Range("B2").SetValue(15.5);
    sheet.Range("B3").SetFormula("=SUM(B1:B2)");
    const std::string file = m_folder / "totals.xlsx";
    book.SaveAs(file);
    EXPECT_TRUE(book.Saved());
    EXPECT_EQ(book.FullName(), file);

    // The second load uses data_only, which returns the stored result in place of the formula; it
    // would print None if the save left the result out.
    EXPECT_EQ(ReadWithOpenpyxl(file, R"(
s = book['Totals']
print(s['A1'].value, s['B1'].value, s['B1'].number_format, s['B3'].value)
v = openpyxl.load_workbook(sys.argv[1], data_only=True)['Totals']
print(v['B3'].value))"),
              "Rent 1234.5 #,##0.00 =SUM(B1:B2)\n1250\n");
}

TEST_F(WorkbookTest, NewSheetsGoBeforeTheActiveOneAndNamesStayUnique)
{
    // The book starts with Sheet1 and Sheet2. With the second active, the new sheet goes in at
    // index 2 and takes the next free name, Sheet3.
    App().SetSheetsInNewWorkbook(2);
    Xl::Workbook book = App().Workbooks().Add();
    book.Sheets().Item(2).Activate();
    Xl::Worksheet added = book.Sheets().Add();
    EXPECT_EQ(added.Index(), 2);
    EXPECT_EQ(added.Name(), "Sheet3");
    EXPECT_EQ(book.ActiveSheet().Name(), "Sheet3");

    // Names are compared without regard to case, so SHEET1 clashes with Sheet1, and a slash is not
    // allowed in a sheet name.
    EXPECT_EQ(CodeOf([&] { added.SetName("SHEET1"); }), kRefused);
    EXPECT_EQ(CodeOf([&] { added.SetName("a/b"); }), kRefused);
    EXPECT_EQ(CodeOf([&] { book.Sheets().Item("Missing"); }), DISP_E_BADINDEX);
    EXPECT_EQ(CodeOf([&] { book.Sheets().Item(9); }), DISP_E_BADINDEX);
    EXPECT_EQ(book.Sheets().Item("sheet3").Index(), 2);
}

TEST_F(WorkbookTest, RenamingASheetFollowsThroughFormulas)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet first = book.ActiveSheet();
    Xl::Worksheet second = book.Sheets().AddAfter(first);
    first.Range("A1").SetValue(3);
    second.Range("A1").SetFormula("=Sheet1!A1*2");
    first.SetName("Rent Roll");
    // The new name has a space, so the rewritten reference needs quotes.
    EXPECT_EQ(std::string(_bstr_t(second.Range("A1").Formula())), "='Rent Roll'!A1*2");
    EXPECT_EQ(static_cast<double>(second.Range("A1").Value()), 6);
}

TEST_F(WorkbookTest, ACopyBecomesActiveAndCarriesNamesNotesAndTextBoxes)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet report = book.ActiveSheet();
    report.SetName("Report");
    report.Range("B2").SetValue("1,234.50");
    report.Range("B2").AddComment("from the ledger");
    report.Names().Add("LHREPORTTYPE", 5);
    report.OleObjects().Add(Excel::kTextBoxControlClass, 0, 0, 0, 0).SetName("LHHEADER");

    // The copy lands at index 1 and pushes the original to 2. It is then reached as the active
    // sheet.
    report.CopyBefore(report);
    Xl::Worksheet copy = book.ActiveSheet();
    EXPECT_EQ(copy.Name(), "Report (2)");
    EXPECT_EQ(copy.Index(), 1);
    EXPECT_EQ(copy.Range("B2").Comment().Text(), "from the ledger");
    EXPECT_EQ(std::string(_bstr_t(copy.Names().Item("LHREPORTTYPE").Value())), "=5");
    EXPECT_EQ(copy.OleObjects().Item("LHHEADER").Name(), "LHHEADER");

    Xl::Workbook other = App().Workbooks().Add();
    // In another book the name is still free, so the copy stays "Report" with no number added.
    report.CopyBefore(other.ActiveSheet());
    EXPECT_EQ(App().ActiveWorkbook().GetInterfacePtr(), other.GetInterfacePtr());
    EXPECT_EQ(other.ActiveSheet().Name(), "Report");
    EXPECT_EQ(std::string(_bstr_t(other.ActiveSheet().Range("B2").Text())), "1,234.50");
}

TEST_F(WorkbookTest, AChartSheetIsASheetButNoWorksheet)
{
    const std::string file = m_folder / "chart.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.chart import BarChart, Reference
book = openpyxl.Workbook()
book.active.append([1])
book.active.append([2])
chart = BarChart()
chart.add_data(Reference(book.active, min_col=1, min_row=1, max_row=2))
book.create_chartsheet('Chart').add_chart(chart)
book.save(sys.argv[1]))",
              {file});
    Xl::Workbook book = App().Workbooks().Open(file);
    EXPECT_EQ(book.Sheets().Count(), 2);
    EXPECT_EQ(book.Worksheets().Count(), 1);
    // Sheets counts the chart sheet and Worksheets does not; asking it for the worksheet interface
    // gives an empty pointer.
    EXPECT_FALSE(book.Sheets().Item("Chart").As<Excel::_Worksheet>());
    EXPECT_TRUE(book.Sheets().Item(1).As<Excel::_Worksheet>());
}

TEST_F(WorkbookTest, AFileMonikerFindsTheOpenWorkbook)
{
    const std::string file = SavedBook("bound.xlsx");
    Xl::Workbook opened = App().Workbooks().Open(file);
    Xl::Workbook again = App().Workbooks().Open(file);
    EXPECT_EQ(again.GetInterfacePtr(), opened.GetInterfacePtr());

    IDispatch* bound = nullptr;
    const std::u16string path(file.begin(), file.end());
    ASSERT_EQ(CoGetObject(path.c_str(), nullptr, IID_IDispatch, AsOut(&bound)), S_OK);
    // The false takes over the reference that CoGetObject returned; adding another would keep the
    // object alive after the wrapper is gone.
    const Xl::Workbook byMoniker{IDispatchPtr(bound, false)};
    EXPECT_EQ(byMoniker.GetInterfacePtr(), opened.GetInterfacePtr());
    opened.Close(false);
}

TEST_F(WorkbookTest, AFileMonikerOpensAClosedWorkbookInANewApplication)
{
    const std::string file = SavedBook("closed.xlsx");
    IDispatch* bound = nullptr;
    const std::u16string path(file.begin(), file.end());
    ASSERT_EQ(CoGetObject(path.c_str(), nullptr, IID_IDispatch, AsOut(&bound)), S_OK);
    const Xl::Workbook book{IDispatchPtr(bound, false)};
    EXPECT_EQ(static_cast<double>(book.Sheets().Item("Data").Range("A1").Value()), 42);
    const Xl::Application owner{book.Application()};
    EXPECT_NE(owner.GetInterfacePtr(), App().GetInterfacePtr());
    // The binding started a second application, which this test has to end itself.
    owner.Quit();
}

TEST_F(WorkbookTest, AnotherProgramsLockFileCountsAsUnsavedChanges)
{
    const std::string file = SavedBook("shared.xlsx");
    EXPECT_TRUE(App().Workbooks().Open(file).Saved());
    // Closed first, because Open returns the same book while the file is open.
    App().Workbooks().Item(1).Close(false);
    m_folder.Write(".~lock.shared.xlsx#", "someone,host,2024");
    EXPECT_FALSE(App().Workbooks().Open(file).Saved());
}

TEST_F(WorkbookTest, SaveCopyAsLeavesTheWorkbookWhereItWas)
{
    const std::string file = SavedBook("original.xlsx");
    Xl::Workbook book = App().Workbooks().Open(file);
    book.ActiveSheet().Range("A2").SetValue("changed");
    EXPECT_FALSE(book.Saved());
    const std::string copy = m_folder / "copy.xlsx";
    // Unlike SaveAs, this neither moves the book to the new path nor clears its unsaved changes.
    book.SaveCopyAs(copy);
    EXPECT_EQ(book.FullName(), file);
    EXPECT_FALSE(book.Saved());
    EXPECT_EQ(ReadWithOpenpyxl(copy, "print(book['Data']['A2'].value)"), "changed\n");
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book['Data']['A2'].value)"), "None\n");
}

TEST_F(WorkbookTest, BadFilesAreRefusedAndLeaveNothingOpen)
{
    const std::string damaged = m_folder.Write("damaged.xlsx", "PK\x03\x04 not really a zip");
    const std::string text = m_folder.Write("notes.xlsx", "just text");
    // One file has the zip signature but no archive, one is plain text and one does not exist.
    // None of them may leave a half-opened book in the count below.
    for (const std::string& file : {damaged, text, m_folder / "missing.xlsx"})
        EXPECT_EQ(CodeOf([&] { App().Workbooks().Open(file); }), kRefused) << file;
    EXPECT_EQ(App().Workbooks().Count(), 0);
}

TEST_F(WorkbookTest, SavingIntoAnUnwritablePlaceFailsAndKeepsTheOldFile)
{
    const std::string file = SavedBook("kept.xlsx");
    const std::string before = FileContent(file);
    Xl::Workbook book = App().Workbooks().Open(file);
    book.ActiveSheet().Range("A1").SetValue(7);
    EXPECT_EQ(CodeOf([&] { book.SaveAs(m_folder / "no/such/folder/x.xlsx"); }), kRefused);
    EXPECT_EQ(FileContent(file), before);
}

} // namespace
} // namespace Testing
