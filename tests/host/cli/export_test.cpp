/*
 * Runs the program's export command on a fresh set of sample books and checks the files it leaves,
 * its output and its exit status. The set-up also posts one journal in January 2030, so that a
 * report from that year on has figures known in advance. CSV files are compared as text; workbooks
 * and XML are read back through Python, and some workbooks also go through LibreOffice, which
 * recalculates or prints them. File names are relative to the scratch folder, where the program is
 * started.
 */
#include "program.h"
#include "tests/support/files/scratch_folder.h"
#include "wanted_figures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;
using ::testing::HasSubstr;

namespace
{

class Export : public ::testing::Test
{
protected:
    // An ASSERT can't be used in a constructor, so the outcome of the posting is kept in m_posted.
    // Tests whose expected figures rest on the journal assert it first and stop there instead of
    // failing on every number.
    Export()
    {
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
        // The two J1 lines balance, 900.00 against -900.00. The "&" in the memo has to be escaped
        // in an XML file that shows it, or the file can't be parsed.
        const ProgramResult posted =
            Ledgerhawk({"post", m_company,
                        m_folder.Write("journal.csv", "number,date,type,name,account,amount,memo\n"
                                                      "J1,2030-01-05,journal,,Rent,900.00,January & more\n"
                                                      "J1,2030-01-05,journal,,Checking,-900.00,\n")});
        m_posted = posted.status == 0;
    }

    ProgramResult Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"export", m_company});
        return Ledgerhawk(arguments, m_folder.Path());
    }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
    bool m_posted = false;
};

TEST_F(Export, WritesEachKindOfFileAndNamesIt)
{
    // "--to" names the file; the end of the period is "--through". The first list spells out its
    // type because the element type of the outer braces is deduced from it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"profit-and-loss", "--by", "month", "--to", "report.csv"},
          {"balance-sheet", "--to", "report.xaml"},
          {"transaction-detail", "--from", "2026-01-01", "--to", "report.xml", "--simple"},
          {"profit-and-loss", "--compare", "--from", "2026-04-01", "--through", "2026-06-30", "--to", "summary.xml"}})
    {
        std::vector<std::string> command = {"export", m_company};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ProgramResult result = Ledgerhawk(command, m_folder.Path());
        ASSERT_EQ(result.status, 0) << result.err;
        // The file is the last argument unless "--simple" follows it. With transaction-detail
        // there are 6 arguments ending in "--simple", so the index is 6 - 2 = 4, "report.xml".
        const std::string file = arguments[arguments.size() - (arguments.back() == "--simple" ? 2 : 1)];
        EXPECT_EQ(result.out, file + "\n");
        if (file.ends_with(".csv"))
            continue;
        // ET.parse raises an error on XML that isn't well-formed. The .xaml file is XML too and
        // takes the same check.
        EXPECT_NO_THROW(
            RunPython("import sys, xml.etree.ElementTree as ET\nET.parse(sys.argv[1])\n", {m_folder / file}))
            << file;
    }
    EXPECT_THAT(FileContent(m_folder / "report.csv"), HasSubstr(",Total\r\nIncome,"));
}

TEST_F(Export, TheCsvHasTheBooksFigures)
{
    ASSERT_TRUE(m_posted);
    // Starting in 2030 leaves J1 as the one entry in the report: Rent 900.00 is the whole expense,
    // there is no income, and Net Income is 0 - 900 = -900.00.
    const ProgramResult result = Run({"profit-and-loss", "--from", "2030-01-01", "--to", "pl.csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(FileContent(m_folder / "pl.csv"),
              ",Total\r\nExpense,\r\nRent,900.00\r\nTotal Expense,900.00\r\nNet Income,-900.00\r\n");
}

TEST_F(Export, WhatCantBeDoneFailsPlainlyAndLeavesNoFile)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    // Status 2 goes with arguments that don't fit together or a file type that isn't known, status
    // 1 with a request that fails later, such as an unknown option or a missing folder. Two cases
    // have no "--to": profit-and-loss gets as far as needing a window, while transaction-detail
    // with "--compare" is refused for the combination before that.
    for (const Case& refused : std::initializer_list<Case>{
             {{"profit-and-loss", "--to", "book.xlsx", "--option", "sparkle=on"}, 1, "there is no option"},
             {{"profit-and-loss"}, 1, "needs a window, but there is no display and no --answers file"},
             {{"profit-and-loss", "--to", "report.pdf"}, 2, "is not a .xlsx"},
             {{"profit-and-loss", "--to", "report.csv", "--sheet", "P&L"}, 2, "for workbooks"},
             {{"transaction-detail", "--by", "month", "--to", "report.csv"}, 2, "neither --by nor --compare"},
             {{"transaction-detail", "--compare"}, 2, "neither --by nor --compare"},
             {{"profit-and-loss", "--to", "missing/report.xml"}, 1, "cannot write"}})
    {
        const ProgramResult result = Run(refused.arguments);
        EXPECT_EQ(result.status, refused.status) << refused.arguments.back();
        EXPECT_THAT(result.err, HasSubstr(refused.message));
        EXPECT_EQ(result.out, "");
    }
    // Two of the refused cases name report.csv, so this shows that neither got as far as creating
    // it.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "report.csv"));
}

TEST_F(Export, AWorkbookHasTheFiguresAndLiveTotals)
{
    ASSERT_TRUE(m_posted);
    const ProgramResult result = Run({"profit-and-loss", "--from", "2030-01-01", "--to", "book.xlsx"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "book.xlsx\n");
    // Adds a second sheet to the workbook just made; the first export named no sheet and got
    // "Sheet1".
    const ProgramResult again = Run({"transaction-detail", "--from", "2030-01-01", "--to", "book.xlsx", "--sheet",
                                     "Detail", "--option", "freeze=on"});
    ASSERT_EQ(again.status, 0) << again.err;
    // The workbook is loaded twice, for the formulas and, with data_only, for the results stored
    // beside them. openpyxl calculates nothing, so the results must have been saved by the export.
    // In Detail, J4 is 0 - 900 = -900, J7 is 900 - 0 = 900, and row 8 adds them up: 900, 900 and a
    // difference of 0. In Sheet1, C5 turns the 900 of expenses into -900.
    EXPECT_EQ(
        RunPython("import sys, openpyxl\n"
                  "book = openpyxl.load_workbook(sys.argv[1])\n"
                  "values = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                  "print(sorted(book.sheetnames))\n"
                  "for sheet in book.sheetnames:\n"
                  "    for row in book[sheet].iter_rows():\n"
                  "        for cell in row:\n"
                  "            if isinstance(cell.value, str) and cell.value.startswith('='):\n"
                  "                print(sheet, cell.coordinate, cell.value, values[sheet][cell.coordinate].value)\n",
                  {m_folder / "book.xlsx"}),
        "['Detail', 'Sheet1']\n"
        "Detail H4 =H3 0\nDetail I4 =I3 900\nDetail J4 =ROUND((H4-I4),5) -900\n"
        "Detail H7 =H6 900\nDetail I7 =I6 0\nDetail J7 =ROUND((H7-I7),5) 900\n"
        "Detail H8 =ROUND(H4+H7,5) 900\nDetail I8 =ROUND(I4+I7,5) 900\nDetail J8 =ROUND((H8-I8),5) 0\n"
        "Sheet1 C4 =C3 900\nSheet1 C5 =-C4 -900\n");
}

TEST_F(Export, TheWorkbookKeepsWhatTheReportComparesAndTheDatesItCovers)
{
    ASSERT_TRUE(m_posted);
    // The workbook carries these settings as defined names. A date is stored as quoted text,
    // 2030-01-01 as "20300101" with the quotes included. The script looks names up with get, so a
    // missing one prints None and fails the comparison instead of ending the script.
    const ProgramResult result =
        Run({"profit-and-loss", "--compare", "--from", "2030-01-01", "--through", "2030-12-31", "--to", "book.xlsx"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(RunPython("import sys, openpyxl\n"
                        "book = openpyxl.load_workbook(sys.argv[1])\n"
                        "names = {n.name: n.attr_text for n in book.defined_names.definedName}\n"
                        "for name in ('LHREPORTCOMPARECOL_PREVPERIOD', 'LHREPORTCOMPARECOL_PPDIFF',\n"
                        "             'LHREPORTCOMPARECOL_YTD', 'LHSTARTDATE', 'LHENDDATE'):\n"
                        "    print(name, names.get(name))\n",
                        {m_folder / "book.xlsx"}),
              "LHREPORTCOMPARECOL_PREVPERIOD TRUE\nLHREPORTCOMPARECOL_PPDIFF TRUE\nLHREPORTCOMPARECOL_YTD FALSE\n"
              "LHSTARTDATE \"20300101\"\nLHENDDATE \"20301231\"\n");
}

// kWantedFigures goes in front of the script and has to supply wanted, value and the imports. For
// the saved and for the recalculated workbook, the script finds the first row equal to wanted[0]
// and compares as many rows as wanted has, leaving out empty cells. The third True says that the
// saved workbook has formulas at all, since plain numbers would match as well.
TEST_F(Export, EachReportsCellsAreTheBooksFiguresAsSavedAndAsLibreOfficeCalculatesThem)
{
    // The figures of the CSV are the books' own; the workbook's totals are formulas over its cells.
    const std::string compare = kWantedFigures + R"(
formulas = sum(1 for sheet in openpyxl.load_workbook(sys.argv[2]) for row in sheet.iter_rows()
               for cell in row if isinstance(cell.value, str) and cell.value.startswith('='))
for file in sys.argv[2:]:
    book = openpyxl.load_workbook(file, data_only=True)
    cells = [[value(v) for v in row if value(v) is not None]
             for sheet in book for row in sheet.iter_rows(values_only=True)]
    first = cells.index(wanted[0])
    print(cells[first:first + len(wanted)] == wanted, end=' ')
print(formulas > 0)
)";
    for (const std::vector<std::string>& report :
         {std::vector<std::string>{"profit-and-loss", "--by", "month"},
          {"profit-and-loss", "--compare", "--from", "2026-04-01", "--through", "2026-06-30"},
          {"balance-sheet", "--by", "month"},
          {"transaction-detail"}})
    {
        // Both exports start from the same arguments, so a difference in figures can only come
        // from the format.
        std::vector<std::string> toCsv = report, toBook = report;
        toCsv.insert(toCsv.end(), {"--to", "books.csv"});
        toBook.insert(toBook.end(), {"--to", "report.xlsx", "--option", "spacing=off"});
        // Without this the second report would meet the workbook of the first instead of starting
        // a new one.
        std::filesystem::remove(m_folder / "report.xlsx");
        ASSERT_EQ(Run(toCsv).status, 0) << report[0];
        const ProgramResult drawn = Run(toBook);
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        // Goes to a folder of its own, so the file as saved is still there to be compared beside
        // the recalculated one.
        const std::filesystem::path calculated = RecalculateWithLibreOffice(m_folder / "report.xlsx", m_folder / "lo");
        EXPECT_EQ(RunPython(compare, {m_folder / "books.csv", m_folder / "report.xlsx", calculated}),
                  "True True True\n")
            << report[0] << " " << report[1];
    }
}

TEST_F(Export, TheAutomaticOutlineGroupsTheRowsOfEachTotal)
{
    for (const char* report : {"profit-and-loss", "balance-sheet", "transaction-detail"})
    {
        std::filesystem::remove(m_folder / "outlined.xlsx");
        // Level 0 means not grouped and level 1 grouped once, so "0 1" is the heading in row 2
        // outside the group and the first line in row 3 inside it.
        ASSERT_EQ(Run({report, "--to", "outlined.xlsx", "--option", "outline=on"}).status, 0) << report;
        // The first section's lines stand in rows 3 on, under its heading, and are grouped under their total.
        EXPECT_EQ(RunPython("import openpyxl, sys\nsheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                            "print(sheet.row_dimensions[2].outline_level, sheet.row_dimensions[3].outline_level)\n",
                            {m_folder / "outlined.xlsx"}),
                  "0 1\n")
            << report;
    }
}

TEST_F(Export, TheTotalsColumnsAreWideEnoughForTheirFormattedTotals)
{
    // openpyxl may describe neighbouring columns by one entry with a first and last column, so the
    // script spreads the width over that range. A total of 1234.5 counts as "1,234.50", 8
    // characters. At least one total must reach 10 characters, as "100,000.00" does, so that the
    // check meets a long number; the last list names columns that are too narrow and has to be
    // empty.
    ASSERT_EQ(Run({"transaction-detail", "--to", "detail.xlsx"}).status, 0);
    // Each total as its "#,##0.00" shows it, against its column's width in characters; the grand total is the widest.
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet, values = book.active, openpyxl.load_workbook(sys.argv[1], data_only=True).active
widths = {get_column_letter(c): d.width for d in sheet.column_dimensions.values() for c in range(d.min, d.max + 1)}
totals = [(cell.column_letter, f'{values[cell.coordinate].value:,.2f}') for row in sheet.iter_rows() for cell in row
          if isinstance(cell.value, str) and cell.value.startswith('=')]
print(sorted({column for column, _ in totals}), max(len(text) for _, text in totals) >= 10,
      [(column, text, widths[column]) for column, text in totals if widths[column] < len(text)])
)",
                        {m_folder / "detail.xlsx"}),
              "['H', 'I', 'J'] True []\n");
}

TEST_F(Export, TheHeaderOnTheSheetIsCentredOverTheRowTitlesOnlyWhenTheyAreWideEnoughToHoldIt)
{
    const char* alignment = "import openpyxl, sys\nsheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                            "print([sheet.cell(r, c).alignment.horizontal for r in (1, 3) for c in (1, 2, 3)])\n";
    // Ends with "--to" so that a run only has to append its file's name.
    const std::vector<std::string> report = {"profit-and-loss", "--from",   "2026-01-01", "--through",
                                             "2026-06-30",      "--option", "header=on",  "--to"};
    // The longest header line, the period, is wider than the row titles of the sample books.
    std::vector<std::string> narrow = report;
    narrow.push_back("narrow.xlsx");
    ASSERT_EQ(Run(narrow).status, 0);
    EXPECT_EQ(RunPython(alignment, {m_folder / "narrow.xlsx"}), "[None, None, None, None, None, None]\n");

    // An account with a long name widens them.
    ASSERT_EQ(Ledgerhawk({"import", m_company, "accounts",
                          m_folder.Write("accounts.csv", "Type,Name\nExpense,Landscaping Equipment Repairs and "
                                                         "Maintenance\n")})
                  .status,
              0);
    // The account has to be imported before this entry can name it. The date lies within the
    // reported half-year, so the long name appears among the row titles.
    ASSERT_EQ(Ledgerhawk({"post", m_company,
                          m_folder.Write("long.csv", "number,date,type,name,account,amount,memo\n"
                                                     "J2,2026-02-05,journal,,Landscaping Equipment Repairs and "
                                                     "Maintenance,90.00,\nJ2,2026-02-05,journal,,Checking,-90.00,\n")})
                  .status,
              0);
    std::vector<std::string> wide = report;
    wide.push_back("wide.xlsx");
    ASSERT_EQ(Run(wide).status, 0);
    // centerContinuous centres a text across neighbouring cells that share it. Columns A and B
    // hold the row titles, so the header spans these two, and column C, with the figures, stays as
    // it was.
    EXPECT_EQ(RunPython(alignment, {m_folder / "wide.xlsx"}),
              "['centerContinuous', 'centerContinuous', None, 'centerContinuous', 'centerContinuous', None]\n");
}

TEST_F(Export, AnUpdatedReportKeepsItsTextsBlackAndItsCopySaysWhatItIs)
{
    ASSERT_EQ(Run({"profit-and-loss", "--to", "book.xlsx"}).status, 0);
    // The update first copies the sheet to "Sheet1_Original" and puts a warning row on top, so row
    // 3 of the copy corresponds to row 2 of Sheet1. The colour check passes over empty cells and
    // colours not given as RGB.
    const ProgramResult updated = Ledgerhawk({"update", m_company, "book.xlsx", "--sheet", "Sheet1"}, m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    // A colour carried from the old sheet to the new cells is the one the text had: none of them turns white.
    EXPECT_EQ(RunPython("import openpyxl, sys\nsheet = openpyxl.load_workbook(sys.argv[1])['Sheet1']\n"
                        "print(sorted({c.font.color.rgb for row in sheet.iter_rows() for c in row\n"
                        "              if c.value is not None and c.font.color is not None\n"
                        "              and c.font.color.type == 'rgb'}))\n",
                        {m_folder / "book.xlsx"}),
              "['FF000000']\n");
    // The copy of the sheet before the update says so in a yellow first row; the alert sheet stands hidden.
    EXPECT_EQ(RunPython("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "copy = book['Sheet1_Original']\n"
                        "print(book.sheetnames, book['Alert'].sheet_state)\n"
                        "print(copy['A1'].value, copy['A1'].font.b, copy['A1'].fill.fgColor.rgb)\n"
                        "print(copy['A3'].value == book['Sheet1']['A2'].value)\n",
                        {m_folder / "book.xlsx"}),
              "['Alert', 'Sheet1_Original', 'Sheet1'] hidden\n"
              "If you make any changes to this worksheet, you will lose them the next time you update. True FFFFFF00\n"
              "True\n");
}

TEST_F(Export, APrintedReportIsNumberedAndEndsWithItsLastRow)
{
    ASSERT_EQ(Run({"profit-and-loss", "--to", "book.xlsx"}).status, 0);
    const std::filesystem::path printed = ConvertWithLibreOffice(m_folder / "book.xlsx", "pdf", m_folder.Path());
    const ProgramResult info = RunProgram({"pdfinfo", printed.string()});
    // The line break after the 1 matters: without it, 10 or more pages would match too. One page
    // also means that no empty pages follow the last row.
    EXPECT_THAT(info.out, ::testing::ContainsRegex("Pages: +1\n"));
    const ProgramResult text = RunProgram({"pdftotext", "-layout", printed.string(), "-"});
    EXPECT_THAT(text.out, HasSubstr("Page 1 of 1"));
}

TEST_F(Export, AFileThatCantBeReplacedStaysAsItWas)
{
    const std::string kept = m_folder.Write("kept.csv", "mine");
    // A folder already has the target's name, so the export can't put its file there.
    std::filesystem::create_directory(m_folder / "report.xaml");
    EXPECT_EQ(Run({"profit-and-loss", "--to", "report.xaml"}).status, 1);
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "report.xaml"));
    EXPECT_EQ(FileContent(kept), "mine");
    // Counts entries at the top level; the empty braces are the end iterator. A temporary file
    // left by the failed export would make it 6. The count also covers what the fixture creates,
    // so a file added to the set-up changes it.
    const std::size_t files =
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}));
    EXPECT_EQ(files, 5u); // the books, the journal, the letter templates, kept.csv and the folder
}

} // namespace
