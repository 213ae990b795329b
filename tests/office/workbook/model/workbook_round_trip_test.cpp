/*
 * Checks that workbooks survive the way to disk and back, with openpyxl as the other program: it
 * reads files saved here and writes files to be opened here. Further tests compare an untouched
 * sheet part before and after a save, turn a template into a plain workbook, and feed in damaged,
 * encrypted or entity-bearing files, which must end in a PackageError. Tests work in a
 * ScratchFolder of their own, so file names can repeat between them.
 */
#include "office/package/package_error.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

// Runs the script after a prologue that loads the file as wb, so scripts start at the left margin,
// use wb directly and find the path in sys.argv[1]. What they print is returned.
std::string Openpyxl(const std::string& script, const std::string& file)
{
    return RunPython("import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\n" + script, {file});
}

TEST(WorkbookWriting, NewWorkbookReadsBackInAnotherReader)
{
    ScratchFolder folder;
    Workbook workbook = Workbook::Create();
    Worksheet& sheet = workbook.AddSheet("Report", 0);
    // The ampersand and angle brackets have to be escaped in the XML and come back unchanged.
    workbook.AddSheet("Notes & more", 1).SetValue({1, 1}, std::string("<b> & \"x\""));
    sheet.SetValue({1, 1}, std::string("Rent"));
    sheet.SetValue({1, 2}, 1234.5);
    sheet.SetValue({2, 2}, true);
    sheet.SetValue({3, 2}, CellError::Div0);
    sheet.SetFormula({4, 2}, CellFormula{.text = "SUM(B1:B3)"});
    sheet.Merges().push_back({{6, 1}, {6, 3}});
    // The span runs from column 2 to column 2, which is B alone.
    sheet.Columns().Update(2, 2, [](ColumnSpan& span) { span.width = 20; });
    workbook.Names().Set({.name = "Total", .formula = "Report!$B$4"});
    // The name is tied to the sheet's Id, yet the file records the sheet's position, so the reader
    // reports 0.
    workbook.Names().Set({.name = "LHREPORTTYPE", .sheet = sheet.Id(), .formula = "5", .hidden = true});
    workbook.Custom().Set("LHVersionNo", std::string("16.0"));
    // The C++ type chooses the stored type: the string 16.0 is written as lpwstr and the int32_t 7
    // as i4.
    workbook.Custom().Set("LHDataStartRow", int32_t{7});
    const std::string file = folder / "new.xlsx";
    workbook.Save(file);

    EXPECT_EQ(Openpyxl(R"(
ws = wb['Report']
print(wb.sheetnames, ws['A1'].value, ws['B1'].value, ws['B2'].value, ws['B3'].value, ws['B4'].value)
print(ws.merged_cells.ranges[0], ws.column_dimensions['B'].width, wb['Notes & more']['A1'].value)
print(sorted((d.name, d.attr_text, d.localSheetId, d.hidden) for d in wb.defined_names.definedName))
import zipfile, xml.etree.ElementTree as ET
custom = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('docProps/custom.xml'))
print([(p.get('name'), p[0].tag.split('}')[1], p[0].text) for p in custom])
)",
                       file),
              "['Report', 'Notes & more'] Rent 1234.5 True #DIV/0! =SUM(B1:B3)\n"
              "A6:C6 20.0 <b> & \"x\"\n"
              "[('LHREPORTTYPE', '5', 0, True), ('Total', 'Report!$B$4', None, None)]\n"
              "[('LHVersionNo', 'lpwstr', '16.0'), ('LHDataStartRow', 'i4', '7')]\n");
}

TEST(WorkbookReading, ValuesFormulasAndNamesOfAnotherWriter)
{
    ScratchFolder folder;
    const std::string file = folder / "other.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Data'
ws['A1'] = 'Name'; ws['B1'] = 2.5; ws['C1'] = '=B1*2'; ws['D1'] = False
ws['A2'] = '  spaced  '
ws.column_dimensions['C'].hidden = True
ws.row_dimensions[2].height = 30
ws.merge_cells('A5:B6')
wb.defined_names.append(DefinedName('Rate', attr_text='Data!$B$1'))
wb.create_sheet('Second').sheet_state = 'hidden'
wb.save(sys.argv[1])
)",
              {file});

    Workbook workbook = Workbook::Open(file);
    ASSERT_EQ(workbook.SheetCount(), 2u);
    const Worksheet& data = workbook.Sheet(0);
    EXPECT_EQ(data.Name(), "Data");
    EXPECT_EQ(std::get<std::string>(data.Value({1, 1})), "Name");
    EXPECT_EQ(std::get<double>(data.Value({1, 2})), 2.5);
    // The pointer is followed in the next check, so a missing formula must stop the test here.
    ASSERT_NE(data.FormulaAt({1, 3}), nullptr);
    EXPECT_EQ(data.FormulaAt({1, 3})->text, "B1*2");
    EXPECT_EQ(std::get<bool>(data.Value({1, 4})), false);
    // Spaces at the ends are part of the text and must not be trimmed.
    EXPECT_EQ(std::get<std::string>(data.Value({2, 1})), "  spaced  ");
    EXPECT_TRUE(data.Columns().Find(3)->hidden);
    EXPECT_EQ(data.Cells().FindRow(2)->format.height, 30);
    // B6 is the far corner of A5:B6, so the merge must be found from a cell other than its first.
    EXPECT_EQ(data.MergeAreaOf({6, 2}), (CellRange{{5, 1}, {6, 2}}));
    EXPECT_EQ(workbook.Names().Find("RATE", std::nullopt)->formula, "Data!$B$1");
    EXPECT_EQ(workbook.Sheet(1).Visibility(), SheetVisibility::Hidden);
}

TEST(WorkbookRoundTrip, UntouchedSheetsStayByteForByteAndEditsArrive)
{
    ScratchFolder folder;
    const std::string file = folder / "kept.xlsx";
    RunPython(R"(
import openpyxl, sys
wb = openpyxl.Workbook()
wb.active['A1'] = 'first'
wb.create_sheet('Other')['B2'] = 'second'
wb.save(sys.argv[1])
)",
              {file});
    // Read before the workbook is opened, as the reference for the part of the sheet Other, which
    // the edits below leave alone.
    const std::string before = Package::Open(file).Read("/xl/worksheets/sheet2.xml");

    Workbook workbook = Workbook::Open(file);
    workbook.Sheet(0).SetValue({3, 3}, std::string("added"));
    workbook.AddSheet("Third", 2).SetValue({1, 1}, 7.0);
    const std::string saved = folder / "saved.xlsx";
    workbook.Save(saved);

    EXPECT_EQ(Package::Open(saved).Read("/xl/worksheets/sheet2.xml"), before);
    EXPECT_EQ(
        Openpyxl("print(wb.sheetnames, wb.active['A1'].value, wb.active['C3'].value, wb['Third']['A1'].value)", saved),
        "['Sheet', 'Other', 'Third'] first added 7\n");
}

TEST(WorkbookReading, RefusesWhatIsNotAWorkbook)
{
    ScratchFolder folder;
    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"text.xlsx", "Name,Amount\n"},
        {"empty.xls", ""},
        {"garbage.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x')},
    };
    for (const auto& bad : cases)
        EXPECT_THROW(Workbook::Open(folder.Write(bad.name, bad.content)), PackageError) << bad.name;

    // A password-protected workbook is a compound file that holds the encrypted package.
    std::string encrypted = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1000, '\0');
    // Each letter is followed by a zero byte, the UTF-16 little-endian form in which compound
    // files keep entry names.
    for (const char c : std::string_view("EncryptedPackage"))
        encrypted += std::string{c, '\0'};
    // EXPECT_THROW would show the type alone; the fault has to be read from the caught error.
    try
    {
        Workbook::Open(folder.Write("secret.xlsx", encrypted));
        FAIL() << "opened an encrypted workbook";
    }
    catch (const PackageError& error)
    {
        EXPECT_EQ(error.Fault(), PackageFault::Encrypted);
    }
}

} // namespace

namespace
{

TEST(WorkbookReading, TemplateBecomesAWorkbookWhenSavedAsOne)
{
    ScratchFolder folder;
    const std::string file = folder / "Import_Customers.xlt";
    RunPython(R"(
import openpyxl, sys
wb = openpyxl.Workbook()
wb.template = True
wb.active['A1'] = 'LHCF1'
wb.save(sys.argv[1])
)",
              {file});
    Workbook workbook = Workbook::Open(file);
    EXPECT_TRUE(workbook.IsTemplate()) << "the content says template, whatever the name";
    workbook.SetTemplate(false);
    const std::string saved = folder / "Import_Customers.xls";
    workbook.Save(saved);
    // Opened as a bare package, because the content type decides what kind of workbook this is,
    // not the extension .xls.
    const Package package = Package::Open(saved);
    EXPECT_EQ(package.Types().Of("/xl/workbook.xml"),
              "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    EXPECT_FALSE(Workbook::Open(saved).IsTemplate());
}

} // namespace

namespace
{

TEST(WorkbookReading, EntitiesAndDamageInsideTheSheetsAreRefused)
{
    ScratchFolder folder;
    // Entity b would expand to 8 times 10, just 80 characters, so its size gives no ground for the
    // refusal. Index 99 points past the shared texts, of which the file has one, and row 2000000
    // lies beyond the last row of a sheet, 1048576.
    const struct
    {
        const char* part;
        const char* replacement;
        PackageFault fault;
    } cases[] = {
        {"xl/worksheets/sheet1.xml",
         R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)"
         R"(<c r="A1" t="inlineStr"><is><t>&b;</t></is></c></row></sheetData></worksheet>)",
         PackageFault::Unsafe},
        {"xl/styles.xml",
         R"(<?xml version="1.0"?><!DOCTYPE s [<!ENTITY x SYSTEM "file:///etc/passwd">]><styleSheet>&x;</styleSheet>)",
         PackageFault::Unsafe},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1", PackageFault::Damaged},
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>99</v></c></row></sheetData></worksheet>)",
         PackageFault::Damaged},
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet><sheetData><row r="2000000"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)",
         PackageFault::Damaged},
    };
    int number = 0;
    for (const auto& bad : cases)
    {
        const std::string file = folder / ("bad" + std::to_string(++number) + ".xlsx");
        // Writes a sound workbook first, then copies it entry by entry and swaps one part, so the
        // replacement is the one thing that can cause the fault.
        RunPython(R"(
import openpyxl, sys, zipfile
wb = openpyxl.Workbook()
wb.active['A1'] = 'text'
wb.save(sys.argv[1] + '.tmp')
with zipfile.ZipFile(sys.argv[1] + '.tmp') as source, zipfile.ZipFile(sys.argv[1], 'w') as target:
    for item in source.infolist():
        target.writestr(item, sys.argv[3] if item.filename == sys.argv[2] else source.read(item))
)",
                  {file, bad.part, bad.replacement});
        try
        {
            Workbook::Open(file);
            // ADD_FAILURE records the miss and lets the loop go on, where FAIL would leave the
            // test.
            ADD_FAILURE() << "opened case " << number;
        }
        catch (const PackageError& error)
        {
            EXPECT_EQ(error.Fault(), bad.fault) << "case " << number << ": " << error.what();
        }
    }
}

} // namespace
