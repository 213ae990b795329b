// A report compared with the previous period: the line over its column titles names what each group of columns
// covers, in a new export with and without space between columns and in an update after the books changed, each step
// in a fresh process and read back by other programs.

#include "program.h"
#include "tests/support/files/scratch_folder.h"
#include "wanted_figures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;

namespace
{

/// The first two rows of the sheet: the cells that hold something, then the cells of row 1 underlined thick and
/// those centred across their neighbours.
constexpr const char* kHeading = R"py(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])['Report']
for row in (1, 2):
    print(' | '.join(f'{c.coordinate}={c.value}' for c in sheet[row] if c.value is not None))
print('underlined', ' '.join(c.coordinate for c in sheet[1] if c.border.bottom.style == 'thick'))
print('centred', ' '.join(c.coordinate for c in sheet[1] if c.alignment.horizontal == 'centerContinuous'))
)py";

/// Each file's cells against the books' CSV, from the CSV's line given on, within the report's columns; then whether
/// the cells of the two title rows that hold something are the cells with a column name, each with one of its own.
const std::string kSameFigures = kWantedFigures + R"py(
skip = int(sys.argv[2])
for file in sys.argv[3:]:
    sheet = openpyxl.load_workbook(file, data_only=True)['Report']
    last = max(c.column for c in sheet[2] if c.value is not None)
    cells = [[value(v) for v in row if value(v) is not None] for row in sheet.iter_rows(max_col=last, values_only=True)]
    first = cells.index(wanted[skip]) if wanted[skip] in cells else -1
    print(first == skip and cells[first:first + len(wanted) - skip] == wanted[skip:], end=' ')
book = openpyxl.load_workbook(sys.argv[3])
sheet = book['Report']
local = book.sheetnames.index('Report')
named = [n.attr_text.split('!')[1].replace('$', '') for n in book.defined_names.definedName
         if n.localSheetId == local and n.name.startswith('LH_COLUMN')]
titled = {c.coordinate for row in (1, 2) for c in sheet[row] if c.value is not None}
print(len(named) == len(set(named)) and set(named) == titled)
)py";

const std::vector<std::string> kQuarter = {"profit-and-loss", "--compare", "--from",
                                           "2026-04-01",      "--through", "2026-06-30"};

class ComparedPeriods : public ::testing::Test
{
protected:
    ComparedPeriods() { EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0); }

    ProgramResult Export(const std::vector<std::string>& report, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> arguments = {"export", m_company};
        arguments.insert(arguments.end(), report.begin(), report.end());
        arguments.insert(arguments.end(), {"--to", "book.xlsx", "--sheet", "Report"});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Ledgerhawk(arguments, m_folder.Path());
    }

    /// The report's cells as saved and as LibreOffice calculates them, against the books' CSV of the same report
    /// from its line `skip` on.
    std::string Figures(const std::vector<std::string>& report, int skip = 0)
    {
        std::vector<std::string> toCsv = {"export", m_company};
        toCsv.insert(toCsv.end(), report.begin(), report.end());
        toCsv.insert(toCsv.end(), {"--to", "books.csv"});
        EXPECT_EQ(Ledgerhawk(toCsv, m_folder.Path()).status, 0);
        const std::filesystem::path calculated = RecalculateWithLibreOffice(Book(), m_folder / "lo");
        return RunPython(kSameFigures, {m_folder / "books.csv", std::to_string(skip), Book(), calculated.string()});
    }

    void Edit(const std::string& python)
    {
        RunPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\nsheet = book['Report']\n" +
                      python + "\nbook.save(sys.argv[1])\n",
                  {Book()});
    }

    void ExpectSound() const { ExpectSoundPackage(Book()); }

    /// The row whose title in column B is the text.
    int RowOf(const std::string& title) const
    {
        return std::stoi(RunPython("import sys, openpyxl\nsheet = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                                   "print(next((c.row for c in sheet['B'] if c.value == sys.argv[2]), 0))\n",
                                   {Book(), title}));
    }

    std::string Book() const { return m_folder / "book.xlsx"; }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(ComparedPeriods, ThePeriodsStandOverTheirColumnsUnderlinedAndCentredAcrossThemSpacedOrNot)
{
    struct Case
    {
        const char* spacing;
        const char* heading;
    };
    // "Change" spans both columns of the change, and with spacing the spacer between them; the spacer after a
    // group stays out of its line.
    for (const Case& spaced : {Case{"spacing=on", "C1=Apr - Jun 2026 | E1=12/31/2025 - 03/31/2026 | G1=Change\n"
                                                  "C2=Total | E2=Previous Period | G2=$ Change | I2=% Change\n"
                                                  "underlined C1 E1 G1 H1 I1\ncentred C1 E1 G1 H1 I1\n"},
                               Case{"spacing=off", "C1=Apr - Jun 2026 | D1=12/31/2025 - 03/31/2026 | E1=Change\n"
                                                   "C2=Total | D2=Previous Period | E2=$ Change | F2=% Change\n"
                                                   "underlined C1 D1 E1 F1\ncentred C1 D1 E1 F1\n"}})
    {
        std::filesystem::remove(Book());
        const ProgramResult exported = Export(kQuarter, {"--option", spaced.spacing});
        ASSERT_EQ(exported.status, 0) << exported.err;
        ExpectSound();
        EXPECT_EQ(RunPython(kHeading, {Book()}), spaced.heading) << spaced.spacing;
        EXPECT_EQ(Figures(kQuarter), "True True True\n") << spaced.spacing;
    }
}

TEST_F(ComparedPeriods, AnUpdateKeepsTheLineTheTitlesAndTheUsersFormulaAndARenamedPeriodOnlyWhereColumnsAreItsOwn)
{
    struct Case
    {
        std::vector<std::string> report;
        /// The text over Total after the update, which the user renamed "Spring".
        const char* overTotal;
        /// A new account of the books, whose row comes in before Rent's, and the number of its journal entry.
        const char* account;
        const char* number;
    };
    std::vector<std::string> byCustomer = kQuarter;
    byCustomer.insert(byCustomer.begin() + 1, {"--by", "customer"});
    // The periods over a report's own columns follow the report; over customers, whose columns keep their ids,
    // the user's text stays.
    for (const Case& updated :
         {Case{kQuarter, "Apr - Jun 2026", "Advertising", "A1"}, Case{byCustomer, "Spring", "Office Supplies", "A2"}})
    {
        std::filesystem::remove(Book());
        ASSERT_EQ(Export(updated.report).status, 0);
        const std::string total =
            RunPython("import sys, openpyxl\nsheet = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                      "print(next(c.column_letter for c in sheet[2] if c.value == 'Total'))\n",
                      {Book()});
        const std::string column = total.substr(0, total.size() - 1);
        const std::string rent = std::to_string(RowOf("Rent"));
        Edit("sheet['" + column + "1'] = 'Spring'\nsheet['Z" + rent + "'] = '=" + column + rent + "*2'\n");
        const ProgramResult posted = Ledgerhawk(
            {"post", m_company,
             m_folder.Write("more.csv", std::string("number,date,type,name,account,amount,memo\n") + updated.number +
                                            ",2026-05-20,journal,," + updated.account + ",250.00,\n" + updated.number +
                                            ",2026-05-20,journal,,Checking,-250.00,\n")});
        ASSERT_EQ(posted.status, 0) << posted.err;

        const ProgramResult again = Export(updated.report, {"--update"});
        ASSERT_EQ(again.status, 0) << again.err;
        ExpectSound();
        const std::string moved = std::to_string(RowOf("Rent"));
        ASSERT_EQ(std::stoi(moved), std::stoi(rent) + 1) << updated.account;
        EXPECT_EQ(RunPython("import sys, openpyxl\nsheet = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                            "c = sys.argv[2]\n"
                            "print(sheet[c + '1'].value, sheet[c + '1'].border.bottom.style, sheet[c + '2'].value,\n"
                            "      sheet['Z' + sys.argv[3]].value)\n",
                            {Book(), column, moved}),
                  std::string(updated.overTotal) + " thick Total =" + column + moved + "*2\n");
        // The books' new figures below the titles, whose text over Total may be the user's.
        EXPECT_EQ(Figures(updated.report, 1), "True True True\n") << updated.overTotal;
    }
}

TEST_F(ComparedPeriods, AColumnOfTheUsersInsideTheChangeStaysUnderItsLineAfterAnUpdate)
{
    ASSERT_EQ(Export(kQuarter, {"--option", "spacing=off"}).status, 0);
    // Between $ Change (E) and % Change (F) the user keeps notes; the names move along as they would in Excel.
    Edit("import re\n"
         "from openpyxl.utils import column_index_from_string as index, get_column_letter as letter\n"
         "sheet.insert_cols(6)\n"
         "for name in book.defined_names.definedName:\n"
         "    name.attr_text = re.sub(r'\\$([A-Z]+)\\$', lambda m: '$' + letter(index(m.group(1)) + "
         "(index(m.group(1)) >= 6)) + '$', name.attr_text)\n"
         "sheet['F4'] = 'ask'\n");
    const ProgramResult again = Export(kQuarter, {"--option", "spacing=off", "--update"});
    ASSERT_EQ(again.status, 0) << again.err;
    ExpectSound();
    EXPECT_EQ(RunPython(std::string(kHeading) + "print(sheet['F4'].value)\n", {Book()}),
              "C1=Apr - Jun 2026 | D1=12/31/2025 - 03/31/2026 | E1=Change\n"
              "C2=Total | D2=Previous Period | E2=$ Change | G2=% Change\n"
              "underlined C1 D1 E1 F1 G1\ncentred C1 D1 E1 F1 G1\nask\n");
}

} // namespace
