/*
 * Checks ranges: how values are typed and shown, formulas, formats, sizes, inserted and deleted
 * rows, address text, searching and comments. Most tests write through the wrappers into the
 * fixture's new sheet and read the same cells back; some save the file and let Python read it.
 * Values travel as variants, and a block of cells as a two-dimensional array counted from 1.
 * Refused calls raise an error, and some tests also check that the cells keep what they had.
 */
#include "excel_session.h"

#include "office/excel/server_settings.h"

namespace Testing
{
namespace
{

class RangeTest : public ExcelSession
{
protected:
    RangeTest() : m_sheet(App().Workbooks().Add().ActiveSheet()) {}

    static std::string Text(const _variant_t& value) { return std::string(_bstr_t(value)); }

    /// A row of variants as a one-row block, 1-based.
    static _variant_t Row(std::initializer_list<_variant_t> values)
    {
        // Each bound is a count followed by the lowest index, so this is one row of values.size()
        // columns, both counted from 1.
        const SAFEARRAYBOUND bounds[2] = {{1, 1}, {static_cast<ULONG>(values.size()), 1}};
        SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
        LONG column = 1;
        for (const _variant_t& value : values)
        {
            const LONG indexes[2] = {1, column++};
            // The array stores a copy of the variant. The cast is needed because the function
            // takes a pointer to non-const data.
            SafeArrayPutElement(array, indexes, const_cast<_variant_t*>(&value));
        }
        _variant_t block;
        block.vt = VT_ARRAY | VT_VARIANT;
        // The block takes over the array and destroys it with itself, so the array isn't freed
        // here.
        block.parray = array;
        return block;
    }

    // Copies one element out; the indexes are the row and then the column, counted from 1 as in
    // Row.
    static _variant_t At(const _variant_t& block, LONG row, LONG column)
    {
        const LONG indexes[2] = {row, column};
        _variant_t element;
        SafeArrayGetElement(block.parray, indexes, &element);
        return element;
    }

    Xl::Worksheet m_sheet;
};

TEST_F(RangeTest, WrittenTextIsTypedAndReadBackByItsFormat)
{
    const struct
    {
        const char* written;
        VARTYPE type;
        const char* shown;
    } cases[] = {
        {"1,234.50", VT_R8, "1,234.50"}, {"(5.00)", VT_R8, "(5.00)"},          {"$5", VT_CY, "$5"},
        {"12.5%", VT_R8, "12.50%"},      {"03/15/2024", VT_DATE, "3/15/2024"}, {"'0012", VT_BSTR, "0012"},
        {"Rent", VT_BSTR, "Rent"},
    };
    for (const auto& c : cases)
    {
        Xl::Range cell = m_sheet.Range("B2");
        // The same cell serves all cases. Without clearing, the format that one entry brings would
        // shape how the next is shown.
        cell.ClearFormats();
        cell.SetValue(c.written);
        EXPECT_EQ(cell.Value().vt, c.type) << c.written;
        EXPECT_EQ(Text(cell.Text()), c.shown) << c.written;
        // Value keeps currency and dates as types of their own, while Value2 gives both as plain
        // doubles. "$5" is thus VT_CY in one and VT_R8 in the other.
        EXPECT_EQ(cell.Value2().vt, c.type == VT_BSTR ? VT_BSTR : VT_R8) << c.written;
    }
}

TEST_F(RangeTest, ATextCellKeepsFormulasAsText)
{
    Xl::Range cell = m_sheet.Range("C3");
    // The format must come before the value, since it decides whether "=1+1" is taken as text or
    // as a formula.
    cell.SetNumberFormat("@");
    cell.SetValue("=1+1");
    EXPECT_EQ(Text(cell.Value()), "=1+1");
    EXPECT_FALSE(static_cast<bool>(cell.HasFormula()));
}

TEST_F(RangeTest, BlocksOfValuesAreOneBasedAndEmptyElementsClearCells)
{
    m_sheet.Range("A1:C1").SetValue(Row({_variant_t("x"), _variant_t(2.5), _variant_t(true)}));
    // The empty first element clears A1, so the used range shrinks to B1:C1.
    m_sheet.Range("A1:C1").SetValue(Row({_variant_t(), _variant_t(3.0), _variant_t(false)}));
    const _variant_t block = m_sheet.Range("A1:C1").Value();
    ASSERT_EQ(block.vt, VT_ARRAY | VT_VARIANT);
    LONG low = 0;
    SafeArrayGetLBound(block.parray, 1, &low);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(At(block, 1, 1).vt, VT_EMPTY);
    EXPECT_EQ(static_cast<double>(At(block, 1, 2)), 3.0);
    EXPECT_EQ(At(block, 1, 3).vt, VT_BOOL);
    EXPECT_EQ(m_sheet.UsedRange().Address(), "$B$1:$C$1");
}

TEST_F(RangeTest, FormulasRoundTripAndBadOnesAreRefused)
{
    m_sheet.Range("A8").SetValue(4);
    Xl::Range cell = m_sheet.Range("B8");
    // The text must come back unchanged, with its needless plus sign, its left-out argument and a
    // function that isn't known.
    for (const char* formula : {"=+A8", "=SUM(,A8)", "=ROUND(IF(A8=0,0,A8/2),5)", "=MYADDIN(A8)"})
    {
        cell.SetFormula(formula);
        EXPECT_EQ(Text(cell.Formula()), formula);
    }
    // With A8 = 4, SIGN(-4) is -1, ABS makes it 1, and 1 * 4 gives 4.
    cell.SetFormula("=ABS(SIGN(-A8))*A8");
    EXPECT_EQ(static_cast<double>(cell.Value()), 4);
    EXPECT_EQ(Text(cell.FormulaR1C1()), "=ABS(SIGN(-RC[-1]))*RC[-1]");

    EXPECT_EQ(CodeOf([&] { cell.SetFormula("=B3-"); }), kRefused);
    // With the equals sign this is 8,201 characters, over the limit of 8,192 for a formula. It
    // fails with another code than a syntax error.
    EXPECT_EQ(CodeOf([&] { cell.SetFormula("=" + std::string(8200, '1')); }), E_OUTOFMEMORY);
    // Neither refused formula has touched the cell.
    EXPECT_EQ(Text(cell.Formula()), "=ABS(SIGN(-A8))*A8");
}

TEST_F(RangeTest, TheDefaultFontReadsAsTheBlackOfTextOnTheWhiteOfTheSheet)
{
    // A new workbook's font is the theme's text colour; a format read and written back must keep it black.
    EXPECT_EQ(static_cast<int32_t>(m_sheet.Range("A1").Font().Color()), 0x000000);
    m_sheet.Range("A1").Font().SetColor(static_cast<int32_t>(m_sheet.Range("A2").Font().Color()));
    EXPECT_EQ(static_cast<int32_t>(m_sheet.Range("A1").Font().Color()), 0x000000);
}

TEST_F(RangeTest, APropertyThatDiffersOverTheRangeReadsNull)
{
    m_sheet.Range("A1").Font().SetBold(true);
    // A1 is bold and A2 isn't, so there is no single answer and the property reads as null, not
    // false.
    EXPECT_EQ(m_sheet.Range("A1:A2").Font().Bold().vt, VT_NULL);
    EXPECT_EQ(m_sheet.Range("A1").Font().FontStyle(), _variant_t("Bold"));
    m_sheet.Range("A2").SetNumberFormat("0.00");
    EXPECT_EQ(m_sheet.Range("A1:A2").NumberFormat().vt, VT_NULL);
    EXPECT_EQ(Text(m_sheet.Range("A2").NumberFormat()), "0.00");
}

TEST_F(RangeTest, WholeColumnsAndRowsAreFormattedWithoutGrowingTheUsedRange)
{
    m_sheet.Range("B5").SetValue("total");
    m_sheet.Range("D:D").SetNumberFormat("#,##0.00");
    m_sheet.Range("D:D").Font().SetColor(0xFF0000);
    m_sheet.Range("12:12").Interior().SetColor(0x0000FF);
    EXPECT_EQ(m_sheet.UsedRange().Address(), "$B$5");
    // The cell was never written; its format comes from the column.
    EXPECT_EQ(Text(m_sheet.Range("D900000").NumberFormat()), "#,##0.00");
    EXPECT_EQ(static_cast<int32_t>(m_sheet.Range("F12").Interior().Color()), 0x0000FF);
    EXPECT_EQ(static_cast<int32_t>(m_sheet.Range("D3").Font().Color()), 0xFF0000);

    const std::string file = m_folder / "formats.xlsx";
    Xl::Workbook(App().ActiveWorkbook()).SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, R"(
s = book.active
d = s.column_dimensions['D']
print(s.max_row, s.row_dimensions[12].fill.fgColor.rgb, d.number_format, d.font.color.rgb))"),
              "5 FFFF0000 #,##0.00 FF0000FF\n");
}

TEST_F(RangeTest, AHiddenColumnsWidthReadsZeroAndWidthsAreCoerced)
{
    Xl::Range column = m_sheet.Range("C:C");
    // Sent as text through the raw call, since the typed setter would not show that the server
    // converts it.
    Dispatch::Put(column.GetInterfacePtr(), Excel::DispId::kColumnWidth, "13.71");
    EXPECT_DOUBLE_EQ(static_cast<double>(column.ColumnWidth()), 13.71);
    _variant_t hidden;
    hidden.vt = VT_I2;
    // A 16-bit -1 instead of a Boolean must also count as true.
    hidden.iVal = -1;
    Dispatch::Put(column.EntireColumn().GetInterfacePtr(), Excel::DispId::kHidden, hidden);
    EXPECT_EQ(static_cast<double>(column.ColumnWidth()), 0);
    // The widest column allowed is 255.
    EXPECT_EQ(CodeOf([&] { column.SetColumnWidth(300); }), kRefused);
}

TEST_F(RangeTest, InsertingAndDeletingRowsAdjustFormulasAndAnswerTrue)
{
    m_sheet.Range("A1").SetValue(1);
    m_sheet.Range("A2").SetValue(2);
    m_sheet.Range("A3").SetFormula("=SUM(A1:A2)");
    // The new row 2 falls inside A1:A2, so the sum moves to A4 and grows to A1:A3. Deleting row 1
    // then shrinks it to A1:A2 again, in A3.
    EXPECT_TRUE(m_sheet.Range("2:2").EntireRow().Insert());
    EXPECT_EQ(Text(m_sheet.Range("A4").Formula()), "=SUM(A1:A3)");
    EXPECT_TRUE(m_sheet.Range("A1").EntireRow().Delete());
    EXPECT_EQ(Text(m_sheet.Range("A3").Formula()), "=SUM(A1:A2)");
    EXPECT_TRUE(m_sheet.Range("A:A").EntireColumn().Delete());
    // A block that is neither whole rows nor whole columns can't be inserted.
    EXPECT_EQ(CodeOf([&] { m_sheet.Range("B2:C3").Insert(); }), kRefused);
}

TEST_F(RangeTest, RangeTextTakesQualifiersUnionsAndNames)
{
    EXPECT_EQ(m_sheet.Range("=Sheet1!B3").Address(), "$B$3");
    EXPECT_EQ(m_sheet.Range("A1,C3:D4").Address(false, false), "A1,C3:D4");
    EXPECT_EQ(m_sheet.Range("D:D").Address(), "$D:$D");
    EXPECT_EQ(m_sheet.Range("12:12").Address(), "$12:$12");
    m_sheet.Names().Add("Total", "=Sheet1!$E$5");
    EXPECT_EQ(m_sheet.Range("Total").Address(), "$E$5");
    // Among these are a sheet and a name that don't exist, row 0, a column beyond the last and a
    // range without its second corner.
    for (const char* bad : {"", "=", "Other!A1", "NoSuchName", "A0", "ZZZZ1", "A1:"})
        EXPECT_EQ(CodeOf([&] { m_sheet.Range(bad); }), kRefused) << bad;
}

TEST_F(RangeTest, PlainAddressesReadInEveryCaseAndDollarForm)
{
    const struct
    {
        const char* text;
        const char* address;
    } cases[] = {
        {"b3", "$B$3"},
        {"$B3", "$B$3"},
        {"B$3", "$B$3"},
        {"$C$9:b3", "$B$3:$C$9"},
        {"XFD1048576", "$XFD$1048576"},
        {"A1:A1048576", "$A:$A"},
        {"A$$1", "$A$1"},
        {" B3", "$B$3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_sheet.Range(c.text).Address(), c.address) << c.text;
    // The first two lie one column and one row past the last cell.
    for (const char* bad : {"XFE1", "A1048577", "A12345678", "B3:", "B3:C", "1B", "B-3"})
        EXPECT_EQ(CodeOf([&] { m_sheet.Range(bad); }), kRefused) << bad;
}

TEST_F(RangeTest, ASheetKeptShortRefusesToPushRowsOffItsEnd)
{
    // The settings are shared state, so they are changed before the workbook is added and put back
    // at the end; otherwise later tests would get short sheets too.
    ExcelServer::Settings().sheetRows = 10;
    Xl::Worksheet sheet = App().Workbooks().Add().ActiveSheet();
    EXPECT_EQ(sheet.Rows().Count(), 10);
    sheet.Range("A10").SetValue("last");
    // A new row 3 would push the text in A10 to row 11, which this sheet doesn't have.
    EXPECT_EQ(CodeOf([&] { sheet.Range("3:3").Insert(); }), kRefused);
    EXPECT_EQ(CodeOf([&] { sheet.Range("A11"); }), kRefused);
    ExcelServer::Settings() = {};
}

TEST_F(RangeTest, AProtectedSheetRefusesChanges)
{
    const std::string file = m_folder / "locked.xlsx";
    RunPython(R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.active['A1'] = 1
book.active.protection.sheet = True
book.save(sys.argv[1]))",
              {file});
    Xl::Worksheet sheet = App().Workbooks().Open(file).ActiveSheet();
    EXPECT_EQ(static_cast<double>(sheet.Range("A1").Value()), 1);
    EXPECT_EQ(CodeOf([&] { sheet.Range("A1").SetValue(2); }), kRefused);
    // Formatting is refused like a change of value, though reading still works.
    EXPECT_EQ(CodeOf([&] { sheet.Range("A1").Font().SetBold(true); }), kRefused);
}

TEST_F(RangeTest, FindGoesByColumnsAfterTheCellWrapsAndSurvivesClearedCells)
{
    for (const char* cell : {"B2", "A5", "B1", "C3"})
        m_sheet.Range(cell).SetFormula("=1+1");
    m_sheet.Range("A2").SetValue("Total");
    Xl::Range cells = m_sheet.Cells();
    // Down the columns after A5 the matches are B1, B2 and C3, and then A5 itself once the search
    // wraps. A2 holds plain text, so "=*" passes over it.
    Xl::Range found = cells.Find("=*", m_sheet.Range("A5"), Excel::xlFormulas, Excel::xlWhole, Excel::xlByColumns);
    std::vector<std::string> order;
    const std::string first = found.Address(false, false);
    do
    {
        order.push_back(found.Address(false, false));
        // C3 is cleared while B2 is the current match, so the next step must skip it and wrap
        // round to A5. The loop ends when B1 comes up again; the limit of 10 stops a search that
        // doesn't return there.
        if (order.size() == 2)
            m_sheet.Range("C3").ClearContents();
        found = m_sheet.Cells().FindNext(found); // any range of the sheet repeats the last search
    } while (found && found.Address(false, false) != first && order.size() < 10);
    EXPECT_EQ(order, (std::vector<std::string>{"B1", "B2", "A5"}));
    // A search without a match gives an empty range, which tests as false.
    EXPECT_FALSE(cells.Find("=SUM*", m_sheet.Range("A1"), Excel::xlFormulas, Excel::xlWhole, Excel::xlByRows));
}

TEST_F(RangeTest, ACellTakesOneCommentAndItIsSaved)
{
    Xl::Range cell = m_sheet.Range("B4");
    EXPECT_FALSE(cell.Comment());
    cell.AddComment("Deleted row: Rent 1,200.00");
    EXPECT_EQ(cell.Comment().Text(), "Deleted row: Rent 1,200.00");
    EXPECT_EQ(CodeOf([&] { cell.AddComment("again"); }), kRefused);
    Xl::Shape box = cell.Comment().Shape();
    // False scales from the current size: a width of 108 points becomes 216, and the height of
    // 59.25 times 6.75 becomes the 399.9375 looked for in the saved file.
    box.ScaleWidth(2.0, false);
    box.ScaleHeight(3 * 2.25, false);
    EXPECT_DOUBLE_EQ(box.Width(), 216);
    Xl::Font text = box.TextFrame().Characters().Font();
    text.SetBold(true);
    EXPECT_TRUE(static_cast<bool>(text.Bold()));
    text.SetBold(false);
    EXPECT_FALSE(static_cast<bool>(text.Bold()));
    const std::string file = m_folder / "notes.xlsx";
    Xl::Workbook(App().ActiveWorkbook()).SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book.active['B4'].comment.text)"), "Deleted row: Rent 1,200.00\n");
    EXPECT_EQ(RunPython(R"(
import zipfile, sys
z = zipfile.ZipFile(sys.argv[1])
vml = z.read([n for n in z.namelist() if n.endswith('.vml')][0]).decode()
print('width:216pt;height:399.9375pt' in vml))",
                        {file}),
              "True\n");
    cell.ClearNotes();
    EXPECT_FALSE(cell.Comment());
}

} // namespace
} // namespace Testing
