/*
 * Tests files made by other programs: binary .xls workbooks from xlwt, which open for reading
 * only, and .xlsx files from openpyxl with a chart or a table, whose references must follow
 * inserted rows and columns. Python writes each file into a scratch folder and the workbook code
 * opens it. Results are checked through the workbook's own methods, in the XML of the saved
 * package, or by reading the saved file again with openpyxl.
 */
#include "office/package/package_error.h"
#include "office/workbook/number_format.h"
#include "office/workbook/sheet_structure.h"
#include "office/workbook/workbook.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

// Writes a workbook with two sheets and returns its path. The date system also shows in the file
// name, so both kinds can lie in one folder.
std::string BinaryWorkbook(const ScratchFolder& folder, bool dates1904)
{
    const std::string file = folder / (dates1904 ? "old1904.xls" : "old.xls");
    // The date system is set before the date is written, because xlwt turns a date into its serial
    // number while writing.
    RunPython(R"(
import sys, datetime, xlwt
wb = xlwt.Workbook()
wb.dates_1904 = sys.argv[2] == '1'
customers = wb.add_sheet('Customers')
customers.write(0, 0, 'Name'); customers.write(0, 1, 'Balance'); customers.write(0, 2, 'Since')
customers.write(1, 0, 'Acme'); customers.write(1, 1, 1234.5)
customers.write(1, 2, datetime.date(2024, 3, 15), xlwt.easyxf(num_format_str='mm/dd/yyyy'))
wb.add_sheet('Vendors').write(0, 0, 'none')
wb.save(sys.argv[1])
)",
              {file, dates1904 ? "1" : "0"});
    return file;
}

TEST(BinaryWorkbook, OpensReadOnlyWithSheetsValuesAndDates)
{
    ScratchFolder folder;
    for (const bool dates1904 : {false, true})
    {
        const std::string file = BinaryWorkbook(folder, dates1904);
        // Taken before opening, so the comparison at the end covers opening as well as the refused
        // save.
        const std::string before = FileContent(file);
        Workbook workbook = Workbook::Open(file);
        EXPECT_EQ(workbook.Format(), WorkbookFormat::BinaryReadOnly);
        ASSERT_EQ(workbook.SheetCount(), 2u);
        EXPECT_EQ(workbook.Sheet(1).Name(), "Vendors");
        const Worksheet& customers = workbook.Sheet(0);
        EXPECT_EQ(std::get<std::string>(customers.Value({2, 1})), "Acme");
        EXPECT_EQ(std::get<double>(customers.Value({2, 2})), 1234.5);
        // The serial numbers of one day differ by 1462 between the two date systems. The same text
        // comes out in both runs only if the workbook's own system is passed on.
        EXPECT_EQ(FormatValue(customers.Value({2, 3}), workbook.Styles().FormatCodeOf(customers.StyleAt({2, 3})),
                              workbook.Uses1904Dates()),
                  "3/15/2024")
            << (dates1904 ? "1904" : "1900");

        EXPECT_THROW(workbook.Save(file), PackageError);
        EXPECT_EQ(FileContent(file), before) << "saving into a binary workbook writes nothing";
    }
}

TEST(BinaryWorkbook, DamagedOnesFailPlainly)
{
    ScratchFolder folder;
    const std::string whole = FileContent(BinaryWorkbook(folder, false));
    // The cuts leave half the file, all but its last byte, and 600 bytes, which is little more
    // than the 512-byte header of the container.
    for (size_t cut : {whole.size() / 2, whole.size() - 1, size_t{600}})
        EXPECT_THROW(Workbook::Open(folder.Write("cut.xls", whole.substr(0, cut))), PackageError) << cut;
    // Each round starts 97 bytes further on and changes every 211th byte from there to the end.
    // The first 512 bytes stay whole, so the damage lies in what the header leads to. A XOR with a
    // value other than zero changes each chosen byte for certain.
    for (size_t step = 512; step < whole.size(); step += 97)
    {
        std::string damaged = whole;
        for (size_t at = step; at < damaged.size(); at += 211)
            damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        // Either it still reads or it fails with the workbook error; it never takes the process down.
        try
        {
            Workbook::Open(folder.Write("damaged.xls", damaged));
        }
        catch (const PackageError&)
        {
        }
    }
}

TEST(KeptContent, ChartFollowsInsertedRowsAndOpensInLibreOffice)
{
    ScratchFolder folder;
    const std::string file = folder / "chart.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.chart import BarChart, Reference
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Data'
for row in range(1, 6):
    ws.cell(row, 1, 'Item %d' % row); ws.cell(row, 2, row * 3)
chart = BarChart()
chart.add_data(Reference(ws, min_col=2, min_row=1, max_row=5))
chart.set_categories(Reference(ws, min_col=1, min_row=1, max_row=5))
ws.add_chart(chart, 'D2')
wb.save(sys.argv[1])
)",
              {file});
    Workbook workbook = Workbook::Open(file);
    // Two rows go in before row 1, so the chart's values move from B1:B5 to B3:B7.
    ChangeStructure(workbook, 0, StructureChange::InsertRows, 1, 2);
    // The new sheet goes in front of Data, so the chart's sheet is no longer at the index it had
    // when the file was opened.
    workbook.AddSheet("Added", 0);
    const std::string saved = folder / "saved.xlsx";
    workbook.Save(saved);

    const std::string chart = Package::Open(saved).Read("/xl/charts/chart1.xml");
    EXPECT_NE(chart.find("Data!$B$3:$B$7"), std::string::npos) << chart.substr(0, 2000);
    const std::string drawing = Package::Open(saved).Read("/xl/drawings/drawing1.xml");
    // The anchor counts rows from zero: D2 was row 1, and two rows further down it is row 3.
    EXPECT_NE(drawing.find("<row>3</row>"), std::string::npos) << "the anchor moved down with its rows";

    // The converted file is an .xlsx too, so a folder of its own keeps it apart from the one it is
    // made from.
    ScratchFolder converted;
    const std::filesystem::path again = ConvertWithLibreOffice(saved, "xlsx", converted.Path());
    // B7 holds what was in B5, 5 * 3 = 15, which shows that the values moved together with the
    // chart's ranges.
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
print(wb.sheetnames, len(wb['Data']._charts), wb['Data']['B7'].value)
)",
                        {again.string()}),
              "['Added', 'Data'] 1 15\n");
}

} // namespace

namespace
{

TEST(KeptContent, TableTakesInColumnsInsertedIntoIt)
{
    ScratchFolder folder;
    const std::string file = folder / "table.xlsx";
    RunPython(R"(
import openpyxl, sys
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['Name', 'Amount', 'Due'])
ws.append(['Rent', 5, 1])
ws.append(['Fuel', 7, 2])
ws.add_table(Table(displayName='Bills', ref='A1:C3'))
wb.save(sys.argv[1])
)",
              {file});
    Workbook workbook = Workbook::Open(file);
    // The new column lies inside the table, so A1:C3 becomes A1:D3, and the row put in before row
    // 3 makes it A1:D4. The 2 under Due moves from C3 to D4.
    ChangeStructure(workbook, 0, StructureChange::InsertColumns, 2, 1);
    ChangeStructure(workbook, 0, StructureChange::InsertRows, 3, 1);
    // Excel expects the header cell of a table column to hold the column's name, so the empty cell
    // gets the name that the table is expected to list.
    workbook.Sheet(0).SetValue({1, 2}, std::string("Column1"));
    const std::string saved = folder / "saved.xlsx";
    workbook.Save(saved);
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1]).active
table = ws.tables['Bills']
print(table.ref, [c.name for c in table.tableColumns], ws['D4'].value)
)",
                        {saved}),
              "A1:D4 ['Name', 'Column1', 'Amount', 'Due'] 2\n");
}

} // namespace
