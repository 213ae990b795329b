/*
 * Sets page, window, border, filter, outline and column properties through the automation wrappers
 * and checks them on the live objects, in the saved file, or both. ReadWithOpenpyxl sees the file
 * on disk and not the open book, so a SaveAs or Save has to come between a change and its check.
 * Calls that should fail run inside CodeOf, whose result is compared with kRefused. The last two
 * tests start from files built by Python scripts.
 */
#include "excel_session.h"

namespace Testing
{
namespace
{

using SheetSettingsTest = ExcelSession;

TEST_F(SheetSettingsTest, PrintSettingsWindowAndBordersReachTheSavedFile)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    Xl::PageSetup page = sheet.PageSetup();
    // An ampersand starts a code in header text, so the literal one is doubled. openpyxl splits
    // the font and size codes off, so its text is only "Profit && Loss".
    page.SetCenterHeader("&\"Arial,Bold\"&12Profit && Loss");
    page.SetRightFooter("Page &P of &N");
    // Margins are set in points and stored in inches, at 72 points each: 0.1 inch goes in as 7.2
    // points, and the 90 points below come out as 1.25.
    page.SetHeaderMargin(App().InchesToPoints(0.1));
    page.SetTopMargin(90);
    page.SetPrintTitleRows("4:6");
    page.SetPrintTitleColumns("A:B");
    page.SetOrientation(Excel::xlLandscape);
    EXPECT_EQ(page.CenterHeader(), "&\"Arial,Bold\"&12Profit && Loss");
    EXPECT_EQ(page.PrintTitleRows(), "$4:$6");
    EXPECT_DOUBLE_EQ(page.TopMargin(), 90);

    Xl::Window window = App().ActiveWindow();
    window.SetDisplayGridlines(false);
    // The split counts the rows above and the columns left of it, so 3 and 1 make B4 the first
    // cell that scrolls. The freeze then holds the panes at that split.
    window.SetSplitRow(3);
    window.SetSplitColumn(1);
    window.SetFreezePanes(true);
    EXPECT_FALSE(window.DisplayGridlines());
    EXPECT_EQ(window.SplitRow(), 3);

    Xl::Range total = sheet.Range("B3:C3");
    total.Borders().Item(Excel::xlEdgeBottom).SetLineStyle(Excel::xlDouble);
    sheet.Range("B2").Borders().Item(Excel::xlEdgeTop).SetWeight(Excel::xlMedium);
    EXPECT_EQ(static_cast<int32_t>(total.Borders().Item(Excel::xlEdgeBottom).LineStyle()), Excel::xlDouble);

    const std::string file = m_folder / "printed.xlsx";
    book.SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, R"(
s = book.active
print(s.oddHeader.center.text, '|', s.oddFooter.right.text)
print(round(s.page_margins.header, 2), round(s.page_margins.top, 2), s.print_title_rows, s.print_title_cols)
print(s.page_setup.orientation, s.sheet_view.showGridLines, s.freeze_panes)
print(s['C3'].border.bottom.style, s['B2'].border.top.style))"),
              "Profit && Loss | Page &P of &N\n0.1 1.25 $4:$6 $A:$B\nlandscape False B4\ndouble medium\n");
}

TEST_F(SheetSettingsTest, ColumnsFitTheirTextAndAFilterComesAndGoes)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    sheet.Range("A1").SetValue("Account");
    sheet.Range("B1").SetValue("Amount");
    sheet.Range("A2").SetValue("Accounts Receivable and other long names");
    sheet.Range("B2").SetValue("1,234.50");
    EXPECT_EQ(CodeOf([&] { sheet.ShowAllData(); }), kRefused);
    // A2 has 40 characters and the longest text in B has 8; the bounds below leave room for the
    // font's letter widths.
    sheet.Range("A:B").EntireColumn().AutoFit();
    EXPECT_GT(static_cast<double>(sheet.Range("A1").ColumnWidth()), 30);
    EXPECT_LT(static_cast<double>(sheet.Range("B1").ColumnWidth()), 12);
    // Without arguments AutoFilter is a switch. From one cell it takes the filled block around it,
    // A1:B2, and the second call below removes the filter, so ShowAllData is refused again.
    sheet.Range("A1").AutoFilter();
    EXPECT_NO_THROW(sheet.ShowAllData());

    const std::string file = m_folder / "filtered.xlsx";
    book.SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book.active.auto_filter.ref)"), "A1:B2\n");
    sheet.Range("A1").AutoFilter();
    EXPECT_EQ(CodeOf([&] { sheet.ShowAllData(); }), kRefused);
}

TEST_F(SheetSettingsTest, AColumnFitsItsTotalsCurrentResultInTheColumnsFormat)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    sheet.Range("B:C").SetNumberFormat("#,##0.00;-#,##0.00");
    sheet.Range("B1").SetValue(81500.25);
    sheet.Range("B2").SetValue(90478.97);
    sheet.Range("B3").SetFormula("=ROUND(SUM(B1:B2),5)");
    // The same figure as a constant: "171,979.22", its separators counted.
    sheet.Range("C3").SetValue(171979.22);
    const auto width = [&](const char* column) { return static_cast<double>(sheet.Range(column).ColumnWidth()); };

    // B3 holds a formula of 20 characters whose result is 81500.25 + 90478.97 = 171979.22. Equal
    // widths therefore show that the fit measures the formatted result and not the formula text.
    sheet.Range("B:C").EntireColumn().AutoFit();
    EXPECT_DOUBLE_EQ(width("B1"), width("C1"));
    EXPECT_GE(width("C1"), 10);
    // A second fit measures the total as it is now, not as the first fit found it.
    sheet.Range("B1").SetValue(981500.25);
    sheet.Range("B:B").EntireColumn().AutoFit();
    // The new total shows as "1,071,979.22", 12 characters against the 10 in C, which is not
    // fitted again. The margin is below 2 because a comma is narrower than a digit.
    EXPECT_GT(width("B1"), width("C1") + 1.5);
}

TEST_F(SheetSettingsTest, AFilterFieldsArrowIsHiddenAndStaysHiddenWhenAllRowsAreShown)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    const Xl::Range table = sheet.Range("B1:F3");
    table.AutoFilter();
    // Fields count from 1 at the table's first column, while colId in the file counts from 0, so 2
    // and 4 read back as 1 and 3. The table has five fields, which is why 6 is refused.
    table.HideFilterArrow(2);
    table.HideFilterArrow(4);
    sheet.ShowAllData();
    EXPECT_EQ(CodeOf([&] { table.HideFilterArrow(6); }), kRefused);
    // A field is filtered by no condition of its own.
    EXPECT_EQ(CodeOf([&] { Dispatch::Call(table.Pointer(), Excel::DispId::kAutoFilter, 1, std::string(">5")); }),
              kRefused);
    const std::string file = m_folder / "arrows.xlsx";
    book.SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, "f = book.active.auto_filter\n"
                                     "print(f.ref, [(c.colId, c.hiddenButton) for c in f.filterColumn])"),
              "B1:F3 [(1, True), (3, True)]\n");
}

TEST_F(SheetSettingsTest, SumsGroupTheRowsTheyAddUp)
{
    Xl::Workbook book = App().Workbooks().Add();
    Xl::Worksheet sheet = book.ActiveSheet();
    for (int row = 2; row <= 4; ++row)
        sheet.Range("B" + std::to_string(row)).SetValue(row);
    sheet.Range("B5").SetFormula("=ROUND(SUM(B2:B4),5)");
    EXPECT_EQ(CodeOf([&] { sheet.Range("C1:C9").AutoOutline(); }), kRefused);
    // The formula in B5 adds up rows 2 to 4, so those get outline level 1, while row 1 and the
    // total's own row stay at 0.
    sheet.Range("A1:B5").AutoOutline();
    const std::string file = m_folder / "outline.xlsx";
    book.SaveAs(file);
    EXPECT_EQ(ReadWithOpenpyxl(file, R"(
s = book.active
print([s.row_dimensions[r].outline_level for r in range(1, 6)]))"),
              "[0, 1, 1, 1, 0]\n");
    sheet.UsedRange().ClearOutline();
    book.Save();
    EXPECT_EQ(ReadWithOpenpyxl(file, "print(book.active.row_dimensions[3].outline_level)"), "0\n");
}

TEST_F(SheetSettingsTest, ATemplateMakesANewWorkbookThatKeepsItsNamesAndProperties)
{
    const std::string file = m_folder / "Import_Customers.xlt";
    // The custom properties need three entries that agree: the property part, the relationship
    // that leads to it and the content type that describes it. The script reads the whole archive
    // into memory first, because opening it with 'w' empties the file.
    RunPython(R"(
import openpyxl, sys, zipfile
book = openpyxl.Workbook()
book.active.title = 'Data'
book.active['A1'] = 'Name'
book.template = True
book.save(sys.argv[1])
parts = {n: zipfile.ZipFile(sys.argv[1]).read(n) for n in zipfile.ZipFile(sys.argv[1]).namelist()}
vt = 'http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes'
fmtid = '{D5CDD505-2E9C-101B-9397-08002B2CF9AE}'
parts['docProps/custom.xml'] = ('<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
    'xmlns:vt="' + vt + '"><property fmtid="' + fmtid + '" pid="2" name="LedgerhawkTemplateType"><vt:i4>1</vt:i4>'
    '</property><property fmtid="' + fmtid + '" pid="3" name="LHVersionNo"><vt:lpwstr>1.2</vt:lpwstr></property>'
    '</Properties>').encode()
parts['_rels/.rels'] = parts['_rels/.rels'].decode().replace('</Relationships>',
    '<Relationship Id="rIdCustom" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    'custom-properties" Target="docProps/custom.xml"/></Relationships>').encode()
parts['[Content_Types].xml'] = parts['[Content_Types].xml'].decode().replace('</Types>',
    '<Override PartName="/docProps/custom.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.custom-properties+xml"/></Types>').encode()
with zipfile.ZipFile(sys.argv[1], 'w') as out:
    for n, data in parts.items():
        out.writestr(n, data))",
              {file});
    // The new book takes the template's name with a number added and no extension.
    Xl::Workbook book = App().Workbooks().Add(file);
    EXPECT_EQ(book.Name(), "Import_Customers1");
    EXPECT_EQ(static_cast<int32_t>(book.CustomDocumentProperties().Value("LedgerhawkTemplateType")), 1);
    EXPECT_EQ(std::string(_bstr_t(book.CustomDocumentProperties().Value("lhversionno"))), "1.2");
    EXPECT_EQ(CodeOf([&] { book.CustomDocumentProperties().Value("LHDataStartRow"); }), kRefused);
    // The new book has not been given a file by SaveAs, and a plain Save is refused.
    EXPECT_EQ(CodeOf([&] { book.Save(); }), kRefused);
}

TEST_F(SheetSettingsTest, ABinaryWorkbookIsReadButNeverSaved)
{
    const std::string source = m_folder / "list.xlsx";
    RunPython(R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.active.title = 'Customers'
book.active['A1'] = 'Acme'
book.active['B1'] = 12.5
book.create_sheet('Second')
book.save(sys.argv[1]))",
              {source});
    const std::filesystem::path binary = ConvertWithLibreOffice(source, "xls", m_folder.Path() / "binary");
    // Taken before the book is opened, so that the later comparison shows the refused Save changed
    // no byte.
    const std::string before = FileContent(binary);
    Xl::Workbook book = App().Workbooks().Open(binary.string());
    Xl::Sheets sheets = book.Worksheets();
    ASSERT_EQ(sheets.Count(), 2);
    EXPECT_EQ(sheets.Item(1).Name(), "Customers");
    EXPECT_EQ(sheets.Item(2).Name(), "Second");
    EXPECT_EQ(std::string(_bstr_t(sheets.Item(1).Range("A1").Value())), "Acme");
    EXPECT_EQ(CodeOf([&] { book.Save(); }), kRefused);
    EXPECT_EQ(FileContent(binary), before);
    book.Close(false);
}

} // namespace
} // namespace Testing
