/*
 * Checks the defined names of a sheet and the hidden text boxes that carry long texts in a
 * workbook. Names are added through the wrapper or, as hidden ones in R1C1 notation, by a direct
 * dispatch call, and are read back as formulas qualified with the sheet. The later tests go
 * through a separate COM class, which puts text into a box's control and gets it out again. Python
 * scripts make foreign files and look into saved ones.
 */
#include "excel_session.h"

#include "include/platform/excel/text_box_text.h"

namespace Testing
{
namespace
{

class NamesTest : public ExcelSession
{
protected:
    NamesTest() : m_sheet(App().Workbooks().Add().ActiveSheet()) {}

    /// Adds a name as the export does: hidden, with its reference in R1C1 notation.
    Xl::Name AddHidden(const std::string& name, const std::string& r1c1)
    {
        // The arguments go by position: the third, 0, hides the name, and the tenth is the
        // reference in R1C1 notation. The places between must be filled with Missing so that the
        // reference arrives in the right one.
        return Xl::Name(Dispatch::Call<IDispatchPtr>(m_sheet.Names().GetInterfacePtr(), Excel::DispId::kAdd, name,
                                                     Xl::Missing, int16_t{0}, Xl::Missing, Xl::Missing, Xl::Missing,
                                                     Xl::Missing, Xl::Missing, Xl::Missing, r1c1));
    }

    Xl::Worksheet m_sheet;
};

TEST_F(NamesTest, NamesAreListedAlphabeticallyWithHiddenOnesAndQualified)
{
    // The names are added out of order and in mixed case. Ignoring case, lh_column_1 comes before
    // LH_ROW_2; by plain character codes the capitals would come first.
    AddHidden("LH_ROW_2", "=R5,R6");
    m_sheet.Names().Add("Alpha", "=Sheet1!$A$1");
    AddHidden("lh_column_1", "=R5C4");
    const Xl::Names names = m_sheet.Names();
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Item(1).QualifiedName(), "Sheet1!Alpha");
    EXPECT_EQ(names.Item(2).QualifiedName(), "Sheet1!lh_column_1");
    EXPECT_EQ(std::string(_bstr_t(names.Item(2).RefersTo())), "=Sheet1!$D$5");
    EXPECT_FALSE(names.Item(2).Visible());
    // Each area of a union gets its own sheet qualifier.
    EXPECT_EQ(std::string(_bstr_t(names.Item("LH_ROW_2").Value())), "=Sheet1!$5:$5,Sheet1!$6:$6");
}

TEST_F(NamesTest, AddReplacesAndConstantsReadBackAsFormulas)
{
    m_sheet.Names().Add("LHREPORTTYPE", true);
    m_sheet.Names().Add("LHREPORTTYPE", 5);
    m_sheet.Names().Add("LHTITLE", "=not a formula? no: a text");
    m_sheet.Names().Add("LHNOTE", "Rent \"and\" rates");
    // Four additions leave three names, since the second LHREPORTTYPE replaces the first. The
    // lookup below finds it in lower case.
    EXPECT_EQ(m_sheet.Names().Count(), 3);
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("lhreporttype").Value())), "=5");
    // A text reads back as a formula would spell it: in quotes, with the quotes inside doubled.
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("LHNOTE").Value())), "=\"Rent \"\"and\"\" rates\"");
    m_sheet.Names().Add("LHFLAG", true);
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("LHFLAG").Value())), "=TRUE");
}

TEST_F(NamesTest, NamesFollowInsertedRowsAndDieWithDeletedOnes)
{
    AddHidden("LH_ROW_5", "=R5");
    AddHidden("LH_ROWS", "=R5,R8");
    // The new row 2 moves row 5 to 6 and row 8 to 9. Deleting row 6 then kills the first reference
    // and moves 9 back to 8, so a union loses only the area that was deleted.
    m_sheet.Range("2:2").Insert();
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("LH_ROW_5").Value())), "=Sheet1!$6:$6");
    m_sheet.Range("6:6").Delete();
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("LH_ROW_5").Value())), "=Sheet1!#REF!");
    EXPECT_EQ(std::string(_bstr_t(m_sheet.Names().Item("LH_ROWS").Value())), "=Sheet1!#REF!,Sheet1!$8:$8");
}

TEST_F(NamesTest, DeletingByPositionWalksTheWholeList)
{
    constexpr int kNames = 2000;
    for (int index = 0; index < kNames; ++index)
        AddHidden("LH_CELL_" + std::to_string(index), "=R" + std::to_string(index + 1) + "C1");
    Xl::Names names = m_sheet.Names();
    ASSERT_EQ(names.Count(), kNames);
    // Goes from the end, because deleting a name moves those behind it one position forward; from
    // the front, every other one would be skipped.
    for (int position = kNames; position >= 1; --position)
        names.Item(position).Delete();
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(NamesTest, BadNamesAndMissingOnesAreRefused)
{
    // A1 and R5C4 would be taken for cell references; the others are empty, hold a space or begin
    // with a digit.
    for (const char* bad : {"", "A1", "R5C4", "two words", "1st"})
        EXPECT_EQ(CodeOf([&] { m_sheet.Names().Add(bad, 1); }), kRefused) << bad;
    // A failed lookup has another code than a refused value, so callers can tell the two apart.
    EXPECT_EQ(CodeOf([&] { m_sheet.Names().Item("Nothing"); }), DISP_E_BADINDEX);
    EXPECT_EQ(CodeOf([&] { m_sheet.Names().Add("Broken", "=B3-"); }), kRefused);
}

TEST_F(NamesTest, AnotherProgramsSpellingsReadAsTheOriginals)
{
    const std::string file = m_folder / "other.xlsx";
    // Adds names as other programs may spell them, TRUE() with brackets and the error in lower
    // case. The localSheetId of 0 ties them to the first sheet, where the test looks for them.
    RunPython(R"(
import openpyxl, sys, zipfile
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.save(sys.argv[1])
parts = {n: zipfile.ZipFile(sys.argv[1]).read(n) for n in zipfile.ZipFile(sys.argv[1]).namelist()}
names = ('<definedNames><definedName name="LHFLAG" localSheetId="0">TRUE()</definedName>'
         '<definedName name="LHDEAD" localSheetId="0">#ref!</definedName></definedNames>')
parts['xl/workbook.xml'] = parts['xl/workbook.xml'].decode().replace('</sheets>', '</sheets>' + names).encode()
with zipfile.ZipFile(sys.argv[1], 'w') as out:
    for n, data in parts.items():
        out.writestr(n, data))",
              {file});
    Xl::Worksheet sheet = App().Workbooks().Open(file).ActiveSheet();
    EXPECT_EQ(std::string(_bstr_t(sheet.Names().Item("LHFLAG").Value())), "=TRUE");
    EXPECT_EQ(std::string(_bstr_t(sheet.Names().Item("LHDEAD").RefersToLocal())), "=#REF!");
}

class TextBoxTest : public ExcelSession
{
protected:
    Excel::ITextBoxTextPtr Server()
    {
        Excel::ITextBoxTextPtr server;
        // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void.
        EXPECT_EQ(server.CreateInstance(Excel::CLSID_TextBoxText, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
        return server;
    }
};

TEST_F(TextBoxTest, AHiddenTextBoxCarriesItsTextIntoTheSavedFile)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    Xl::OleObject box = sheet.OleObjects().Add(Excel::kTextBoxControlClass, 0, 0, 0, 0);
    box.SetName("LHREPORTDEF");
    box.SetVisible(false);
    // Longer than the 32,767 characters that a cell can hold.
    const std::string blob(40000, 'Q');
    ASSERT_EQ(Server()->PutText(box.Control(), _bstr_t(blob.c_str())), S_OK);

    Xl::OleObject again = sheet.OleObjects().Item("lhreportdef");
    BSTR text = nullptr;
    ASSERT_EQ(Server()->GetText(again.Control(), &text), S_OK);
    // Passing false hands the string over without a copy, so the _bstr_t frees what GetText
    // allocated.
    EXPECT_EQ(std::string(_bstr_t(text, false)), blob);
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(sheet.Shapes().Count(), 1);
    EXPECT_EQ(CodeOf([&] { sheet.OleObjects().Item("Other"); }), DISP_E_BADINDEX);

    const std::string file = m_folder / "blobs.xlsx";
    book.SaveAs(file);
    // Counting the letter Q proves that the text is stored whole, as nothing else in the drawing
    // has a capital Q.
    EXPECT_EQ(RunPython(R"(
import zipfile, sys, re
z = zipfile.ZipFile(sys.argv[1])
d = [n for n in z.namelist() if n.startswith('xl/drawings/drawing')][0]
x = z.read(d).decode()
print('absoluteAnchor' in x, 'name="LHREPORTDEF"' in x, 'hidden="1"' in x, 'wrap="square"' in x, x.count('Q'))
)",
                        {file}),
              "True True True True 40000\n");

    Xl::Shapes shapes = sheet.Shapes();
    // The box is also listed as a shape, and deleting it there removes it.
    shapes.Item(1).Delete();
    EXPECT_EQ(shapes.Count(), 0);
}

} // namespace
} // namespace Testing
