/*
 * Checks that formula results follow their inputs, and what is stored of them in saved files.
 * Formulas are set through the COM wrappers, while Python scripts patch the sheet's XML to make
 * files that hold results of another program. With data_only, openpyxl reads the stored result
 * without computing, so it shows exactly what was saved. The main rule is that a stored result may
 * be missing but must not be outdated.
 */
#include "excel_session.h"

namespace Testing
{
namespace
{

// Each test starts with a new workbook and its active sheet. The sheet is taken from m_book, so
// m_book must stay declared first.
class CalculationTest : public ExcelSession
{
protected:
    CalculationTest() : m_book(App().Workbooks().Add()), m_sheet(m_book.ActiveSheet()) {}

    Xl::Workbook m_book;
    Xl::Worksheet m_sheet;
};

TEST_F(CalculationTest, ResultsFollowChangesAndLongChainsNeedNoRecursion)
{
    // With A1 = 1 and each cell adding 1, A20000 holds 20000; with 101 in A1 it holds 20100. One
    // change thus has to pass through 19,999 dependent formulas, too deep a chain to walk by a
    // nested call for each cell.
    constexpr int kChain = 20000;
    m_sheet.Range("A1").SetValue(1);
    for (int row = 2; row <= kChain; ++row)
        m_sheet.Range("A" + std::to_string(row)).SetFormula("=A" + std::to_string(row - 1) + "+1");
    EXPECT_EQ(static_cast<double>(m_sheet.Range("A" + std::to_string(kChain)).Value()), kChain);
    m_sheet.Range("A1").SetValue(101);
    EXPECT_EQ(static_cast<double>(m_sheet.Range("A" + std::to_string(kChain)).Value()), kChain + 100);

    m_sheet.Range("B1").SetFormula("=ROUND(IF(ISNUMBER(A1),A1/3,0),2)");
    // A1 is still 101, and 101 / 3 rounds to 33.67.
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Range("B1").Text())), "33.67");
}

TEST_F(CalculationTest, SavedResultsAreCurrentOrAbsentNeverStale)
{
    m_sheet.Range("A1").SetValue(4);
    m_sheet.Range("A2").SetFormula("=A1*2");
    m_sheet.Range("A3").SetFormula("=NOTAFUNCTION(A1)");
    const std::string file = m_folder / "results.xlsx";
    m_book.SaveAs(file);
    // A2 is stored as 4 * 2 = 8. The unknown function leaves no stored result, which reads as
    // None, and the flag asks the next program to calculate on loading.
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys, zipfile
values = openpyxl.load_workbook(sys.argv[1], data_only=True).active
print(values['A2'].value, values['A3'].value, 'fullCalcOnLoad="1"' in zipfile.ZipFile(sys.argv[1]).read('xl/workbook.xml').decode()))",
                        {file}),
              "8 None True\n");
}

TEST_F(CalculationTest, AnotherReadersSavedResultIsShownUntilWeCanCompute)
{
    const std::string file = m_folder / "other.xlsx";
    // All parts are read into memory before the archive is written again under the same name. The
    // replacement puts 7 where openpyxl leaves the result empty.
    RunPython(R"(
import openpyxl, sys, zipfile
book = openpyxl.Workbook()
book.active['A1'] = '=NOTAFUNCTION(1)'
book.save(sys.argv[1])
parts = {n: zipfile.ZipFile(sys.argv[1]).read(n) for n in zipfile.ZipFile(sys.argv[1]).namelist()}
sheet = parts['xl/worksheets/sheet1.xml'].decode()
parts['xl/worksheets/sheet1.xml'] = sheet.replace('<f>NOTAFUNCTION(1)</f><v></v>', '<f>NOTAFUNCTION(1)</f><v>7</v>').encode()
with zipfile.ZipFile(sys.argv[1], 'w') as out:
    for n, data in parts.items():
        out.writestr(n, data))",
              {file});
    Xl::Worksheet sheet = App().Workbooks().Open(file).ActiveSheet();
    EXPECT_EQ(std::string(_bstr_t(sheet.Range("A1").Formula())), "=NOTAFUNCTION(1)");
    // The function is unknown here, so 7 can only come from the file.
    EXPECT_EQ(static_cast<double>(sheet.Range("A1").Value()), 7);
}

TEST_F(CalculationTest, CellsOfASharedFormulaReadAsTheirOwnAndNeverKeepAStaleResult)
{
    const std::string file = m_folder / "shared.xlsx";
    // Only B1 holds the formula's text and the range it covers; B2 and B3 refer to it by its index
    // 0.
    RunPython(R"(
import openpyxl, sys, zipfile
book = openpyxl.Workbook()
for row in (1, 2, 3):
    book.active.cell(row, 1, row)
book.save(sys.argv[1])
parts = {n: zipfile.ZipFile(sys.argv[1]).read(n) for n in zipfile.ZipFile(sys.argv[1]).namelist()}
sheet = parts['xl/worksheets/sheet1.xml'].decode()
for row, cell in ((1, '<c r="B1"><f t="shared" ref="B1:B3" si="0">A1*2</f><v>2</v></c>'),
                  (2, '<c r="B2"><f t="shared" si="0"/><v>4</v></c>'), (3, '<c r="B3"><f t="shared" si="0"/><v>6</v></c>')):
    sheet = sheet.replace('<c r="A%d" t="n"><v>%d</v></c>' % (row, row), '<c r="A%d" t="n"><v>%d</v></c>' % (row, row) + cell)
parts['xl/worksheets/sheet1.xml'] = sheet.encode()
with zipfile.ZipFile(sys.argv[1], 'w') as out:
    for n, data in parts.items():
        out.writestr(n, data))",
              {file});
    Xl::Workbook book = App().Workbooks().Open(file);
    Xl::Worksheet sheet = book.ActiveSheet();
    // B3 lies two rows below B1, so A1 in the shared text moves to A3.
    EXPECT_EQ(std::string(_bstr_t(sheet.Range("B3").Formula())), "=A3*2");
    EXPECT_EQ(std::string(_bstr_t(sheet.Range("B2").FormulaR1C1())), "=RC[-1]*2");
    EXPECT_EQ(static_cast<double>(sheet.Range("B3").Value()), 6);
    sheet.Range("A3").SetValue(10);
    book.Save();
    // With A3 = 10 the right result is 20. The check accepts 20 or no result and rejects only the
    // old 6.
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
print(openpyxl.load_workbook(sys.argv[1], data_only=True).active['B3'].value))",
                        {file}) == "6\n",
              false);
}

} // namespace
} // namespace Testing
