// Space between columns: each report exported with a narrow empty column between its data columns, and such a
// workbook updated after the books changed, each step in a fresh process and read back by other programs.

#include "program.h"
#include "tests/support/files/scratch_folder.h"
#include "wanted_figures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;

namespace
{

/// Compares the report's cells with the books' CSV (whose percentages are hundreds), in the saved file and in each
/// further (recalculated) file: the cells that hold something, row by row, from the CSV's title row on. Columns
/// right of the report are left out.
const std::string kSameFigures = kWantedFigures + R"py(
last = int(sys.argv[3])
for file in sys.argv[4:]:
    sheet = openpyxl.load_workbook(file, data_only=True)[sys.argv[2]]
    cells = [[value(v) for v in row if value(v) is not None]
             for row in sheet.iter_rows(max_col=last, values_only=True)]
    first = cells.index(wanted[0]) if wanted[0] in cells else -1
    print(first >= 0 and cells[first:first + len(wanted)] == wanted, end=' ')
print()
)py";

/// The layout of the report's data columns, found by the names of their titles: their letters; whether the columns
/// between them are 1.5 wide and empty, and when asked whether they are without even a format; whether every formula of
/// the report refers to data columns only (a range across a row may run over spacers between its ends); the filter's
/// fields whose arrows are hidden; and the stored choice of spacing.
constexpr const char* kLayout = R"py(
import re, sys, openpyxl
from openpyxl.utils import column_index_from_string as index, get_column_letter as letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book[sys.argv[2]]
local = book.sheetnames.index(sys.argv[2])
names = {n.name: n.attr_text for n in book.defined_names.definedName if n.localSheetId == local}
columns = sorted({index(re.search(r'\$([A-Z]+)\$', text).group(1))
                  for name, text in names.items() if name.startswith('LH_COLUMN')})
print('columns', ' '.join(letter(c) for c in columns))
spacers = [c for c in range(columns[0], columns[-1] + 1) if c not in columns]
print('spacers', sorted({round(sheet.column_dimensions[letter(c)].width, 2) for c in spacers}),
      all(sheet.cell(r, c).value is None for c in spacers for r in range(1, sheet.max_row + 1)))
if len(sys.argv) > 3:
    # The line over the column titles, above the row of the titles themselves, underlines spacers within a group.
    rows = sorted({int(re.search(r'\$(\d+)$', text).group(1)) for name, text in names.items()
                   if name.startswith('LH_COLUMN')})
    print('unformatted', not any(sheet.cell(r, c).has_style for c in spacers for r in range(1, sheet.max_row + 1)
                                 if r not in rows[:-1]))
formulas = [cell.value for row in sheet.iter_rows() for cell in row
            if isinstance(cell.value, str) and cell.value.startswith('=') and cell.column <= columns[-1]]
touched = {index(m) for f in formulas for m in re.findall(r'\$?([A-Z]+)\$?\d+', f)}
print('formulas', len(formulas) > 0, sorted(letter(c) for c in touched - set(columns)))
ref = sheet.auto_filter.ref
if ref:
    spans = [index(re.match(r'([A-Z]+)', corner).group(1)) for corner in ref.split(':')]
    print('filter', spans == [columns[0], columns[-1]],
          [f.colId for f in sheet.auto_filter.filterColumn if f.hiddenButton])
else:
    print('filter', None)
print('stored', names.get('LHPRESERVESPACE'))
)py";

class Spacing : public ::testing::Test
{
protected:
    Spacing() { EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0); }

    ProgramResult Export(const std::vector<std::string>& report, std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = {"export", m_company};
        arguments.insert(arguments.end(), report.begin(), report.end());
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Ledgerhawk(arguments, m_folder.Path());
    }

    ProgramResult ExportBook(const std::vector<std::string>& report, std::vector<std::string> extra = {},
                             const std::string& sheet = "Report")
    {
        extra.insert(extra.begin(), {"--to", "book.xlsx", "--sheet", sheet});
        return Export(report, extra);
    }

    void Post(const std::string& lines)
    {
        const ProgramResult posted = Ledgerhawk(
            {"post", m_company, m_folder.Write("more.csv", "number,date,type,name,account,amount,memo\n" + lines)});
        ASSERT_EQ(posted.status, 0) << posted.err;
    }

    void Edit(const std::string& python)
    {
        RunPython("import sys, openpyxl\nfrom openpyxl.styles import Font, PatternFill\n"
                  "book = openpyxl.load_workbook(sys.argv[1])\nsheet = book['Report']\n" +
                      python + "\nbook.save(sys.argv[1])\n",
                  {Book()});
    }

    std::string Layout(const std::string& sheet = "Report", bool formats = false) const
    {
        std::vector<std::string> arguments = {Book(), sheet};
        if (formats)
            arguments.push_back("formats");
        return RunPython(kLayout, arguments);
    }

    /// The report's figures as saved and as LibreOffice calculates them against the books' CSV of the same report.
    std::string Figures(const std::vector<std::string>& report, int lastColumn, const std::string& sheet = "Report")
    {
        std::vector<std::string> toCsv = report;
        toCsv.insert(toCsv.end(), {"--to", "books.csv"});
        EXPECT_EQ(Export(toCsv).status, 0);
        const std::filesystem::path calculated = RecalculateWithLibreOffice(Book(), m_folder / "lo");
        return RunPython(kSameFigures,
                         {m_folder / "books.csv", sheet, std::to_string(lastColumn), Book(), calculated.string()});
    }

    /// The row of the report's sheet whose title in column B is the text; 0 when none is.
    int RowOf(const std::string& title) const
    {
        return std::stoi(RunPython("import sys, openpyxl\nsheet = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                                   "print(next((c.row for c in sheet['B'] if c.value == sys.argv[2]), 0))\n",
                                   {Book(), title}));
    }

    void ExpectSound() const { ExpectSoundPackage(Book()); }

    std::string Book() const { return m_folder / "book.xlsx"; }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

const std::vector<std::string> kByMonth = {"profit-and-loss", "--by",      "month",     "--from",
                                           "2026-01-01",      "--through", "2026-06-30"};
const std::vector<std::string> kBalanceSheet = {"balance-sheet", "--by",      "month",     "--from",
                                                "2026-01-01",    "--through", "2026-04-30"};
const std::vector<std::string> kDetail = {"transaction-detail", "--from", "2026-01-01", "--through", "2026-01-31"};

/// A report, the extra options of its export, and its data columns as they stand when spaced.
struct SpacedReport
{
    std::vector<std::string> report;
    std::vector<std::string> options;
    const char* columns;
    const char* hiddenArrows;
};

const SpacedReport kReports[] = {
    // Space between columns is the stored choice unless the user changed it; a list of transactions is exported
    // without it unless asked.
    {kByMonth, {}, "C E G I K M O", "[1, 3, 5, 7, 9, 11]"},
    {{"profit-and-loss", "--compare", "--from", "2026-04-01", "--through", "2026-06-30"}, {}, "C E G I", "[1, 3, 5]"},
    {kBalanceSheet, {}, "C E G I K", "[1, 3, 5, 7]"},
    {kDetail, {"--option", "spacing=on"}, "B D F H J L N P R", "[1, 3, 5, 7, 9, 11, 13, 15]"},
};

/// The last sheet column of the report's columns, from the letters of the layout's first line.
int LastColumnOf(const char* columns)
{
    const std::string letters(columns);
    const std::string last = letters.substr(letters.rfind(' ') + 1);
    int column = 0;
    for (const char c : last)
        column = column * 26 + (c - 'A' + 1);
    return column;
}

TEST_F(Spacing, EachReportHasANarrowEmptyColumnBetweenItsDataColumnsAndTheBooksFigures)
{
    for (const SpacedReport& spaced : kReports)
    {
        std::filesystem::remove(Book());
        std::vector<std::string> options = spaced.options;
        options.insert(options.end(), {"--option", "filter=on"});
        const ProgramResult exported = ExportBook(spaced.report, options);
        ASSERT_EQ(exported.status, 0) << exported.err;
        ExpectSound();
        // A new export leaves the spacers without even a format, so that they cost the sheet nothing.
        EXPECT_EQ(Layout("Report", true),
                  std::string("columns ") + spaced.columns +
                      "\nspacers [2.21] True\nunformatted True\nformulas True []\nfilter True " + spaced.hiddenArrows +
                      "\nstored TRUE\n")
            << spaced.columns;
        EXPECT_EQ(Figures(spaced.report, LastColumnOf(spaced.columns)), "True True \n") << spaced.columns;
    }
}

TEST_F(Spacing, AnUpdateKeepsTheColumnsApartWithTheUsersWorkAndHasTheBooksNewFigures)
{
    struct Sheet
    {
        const char* name;
        const SpacedReport& spaced;
    };
    const Sheet sheets[] = {{"Report", kReports[0]}, {"Balance", kReports[2]}, {"Detail", kReports[3]}};
    for (const Sheet& sheet : sheets)
        ASSERT_EQ(ExportBook(sheet.spaced.report, sheet.spaced.options, sheet.name).status, 0) << sheet.name;
    const int rent = RowOf("Rent");
    ASSERT_GT(rent, 0);
    // The user marks Rent's February figure, doubles its total beside the report and widens March.
    const std::string row = std::to_string(rent);
    Edit("sheet['E" + row + "'].font = Font(bold=True)\nsheet['E" + row +
         "'].fill = PatternFill('solid', fgColor='FFFFFF00')\nsheet['R" + row + "'] = '=O" + row +
         "*2'\nsheet.column_dimensions['G'].width = 20\n");
    // A new account comes in above Rent, and Rent's February grows.
    Post("A1,2026-01-20,journal,,Advertising,250.00,\nA1,2026-01-20,journal,,Checking,-250.00,\n"
         "A2,2026-02-12,journal,,Rent,100.00,\nA2,2026-02-12,journal,,Checking,-100.00,\n");

    // The choice stored with the sheet holds over the update's own.
    for (const Sheet& sheet : sheets)
    {
        std::vector<std::string> update = {"--update", "--option", "spacing=off"};
        const ProgramResult updated = ExportBook(sheet.spaced.report, update, sheet.name);
        ASSERT_EQ(updated.status, 0) << updated.err;
        ExpectSound();
        EXPECT_EQ(Layout(sheet.name), std::string("columns ") + sheet.spaced.columns +
                                          "\nspacers [2.21] True\nformulas True []\nfilter None\nstored TRUE\n")
            << sheet.name;
        EXPECT_EQ(Figures(sheet.spaced.report, LastColumnOf(sheet.spaced.columns), sheet.name), "True True \n")
            << sheet.name;
    }
    const std::string moved = std::to_string(RowOf("Rent"));
    ASSERT_EQ(std::stoi(moved), rent + 1);
    EXPECT_EQ(RunPython("import sys, openpyxl\nsheet = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                        "cells = openpyxl.load_workbook(sys.argv[2], data_only=True)['Report']\n"
                        "row = int(sys.argv[3])\n"
                        "print(sheet.cell(row, 18).value, cells.cell(row, 18).value == 2 * cells.cell(row, 15).value)\n"
                        "print(sheet.cell(row, 5).font.b, sheet.cell(row, 5).fill.fgColor.rgb,\n"
                        "      sheet.cell(row - 1, 5).fill.fgColor.rgb, round(sheet.column_dimensions['G'].width))\n",
                        {Book(), RecalculateWithLibreOffice(Book(), m_folder / "calculated").string(), moved}),
              "=O" + moved + "*2 True\nTrue FFFFFF00 00000000 20\n");
}

TEST_F(Spacing, AnUpdateOfASheetExportedWithoutSpacingLeavesItsColumnsSideBySide)
{
    ASSERT_EQ(ExportBook(kByMonth, {"--option", "spacing=off"}).status, 0);
    Post("A1,2026-03-10,journal,,Advertising,250.00,\nA1,2026-03-10,journal,,Checking,-250.00,\n");
    const char* sideBySide = "columns C D E F G H I\nspacers [] True\nformulas True []\nfilter None\nstored FALSE\n";
    const ProgramResult updated = ExportBook(kByMonth, {"--update", "--option", "spacing=on"});
    ASSERT_EQ(updated.status, 0) << updated.err;
    EXPECT_EQ(Layout(), sideBySide);
    const ProgramResult rebuilt = Ledgerhawk({"update", m_company, "book.xlsx", "--sheet", "Report"}, m_folder.Path());
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    ExpectSound();
    EXPECT_EQ(Layout(), sideBySide);
    EXPECT_EQ(Figures(kByMonth, LastColumnOf("I")), "True True \n");
}

} // namespace
