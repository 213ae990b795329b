// An exported workbook that the user edits in another program and updates later, each step in a fresh process, and
// read back by another program.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{

/// Prints a sheet as lines "A1=value" for every cell that holds one, then the widths of the columns that have one,
/// the font and fill of bold cells, and the sheet names.
constexpr const char* kDumpSheet = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book[sys.argv[2]]
print("sheets=" + ",".join(book.sheetnames))
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.coordinate + "=" + str(cell.value))
        if cell.font is not None and cell.font.b and cell.value is not None and cell.fill.fgColor.rgb not in (None, "00000000"):
            print("marked " + cell.coordinate + " " + str(cell.fill.fgColor.rgb))
for letter, dimension in sorted(sheet.column_dimensions.items()):
    if dimension.width and dimension.customWidth:
        print("width " + letter + "=" + str(round(dimension.width)))
)";

/// The row of the first cell in column B or A whose text is the argument.
constexpr const char* kRowOf = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])[sys.argv[2]]
for row in sheet.iter_rows(max_col=2):
    for cell in row:
        if cell.value == sys.argv[3]:
            print(cell.row)
            sys.exit(0)
print(0)
)";

class Update : public ::testing::Test
{
protected:
    // Checks here are EXPECT and not ASSERT, because a fatal assertion returns from its function,
    // which gtest doesn't allow in a constructor. A failed setup is therefore reported while the
    // test body still runs.
    Update()
    {
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
        // With spacing off the figures stand in adjacent columns, and the tests below rely on
        // these letters: December 2025 in C, January 2026 in D, February in E, and the total in P.
        const ProgramResult exported = Ledgerhawk(
            {"export", m_company, "profit-and-loss", "--by", "month", "--to", "book.xlsx", "--option", "spacing=off"},
            m_folder.Path());
        EXPECT_EQ(exported.status, 0) << exported.err;
    }

    /// Rebuilds the report that the sheet stores.
    ProgramResult UpdateBook()
    {
        // Neither report nor period is passed, so this works as long as the sheet still carries
        // its definition. After Edit has saved the book the call is refused, which is why tests
        // that edit go through ExportUpdate.
        return Ledgerhawk({"update", m_company, "book.xlsx", "--sheet", "Sheet1"}, m_folder.Path());
    }

    /// Names the report again: a sheet that went through a program that drops its stored definition (openpyxl
    /// keeps no drawings) is updated this way.
    ProgramResult ExportUpdate()
    {
        // No spacing option is given here. The columns stay side by side all the same, because the
        // choice stored among the sheet's defined names holds over the update's own, and those
        // names survive an openpyxl save.
        return Ledgerhawk({"export", m_company, "profit-and-loss", "--by", "month", "--to", "book.xlsx", "--sheet",
                           "Sheet1", "--update"},
                          m_folder.Path());
    }

    // Runs the statements between loading and saving the book, with `book`, `sheet`, `Font` and
    // `PatternFill` at hand. They must start at the left margin, since they are pasted into the
    // script's top level. The save drops the sheet's stored definition.
    void Edit(const std::string& python)
    {
        RunPython("import sys, openpyxl\nfrom openpyxl.styles import Font, PatternFill\n"
                  "book = openpyxl.load_workbook(sys.argv[1])\nsheet = book['Sheet1']\n" +
                      python + "\nbook.save(sys.argv[1])\n",
                  {Book()});
    }

    // Posts a journal of two lines that cancel out: "250.00" becomes 250.00 on the account and
    // -250.00 on Checking. The amount must come without a sign, as the second line puts a minus in
    // front of it. The date puts the figure into January, column D of the monthly report.
    void Post(const std::string& account, const std::string& amount)
    {
        const ProgramResult posted =
            Ledgerhawk({"post", m_company,
                        m_folder.Write("journal.csv", "number,date,type,name,account,amount,memo\n"
                                                      "J9,2026-01-15,journal,," +
                                                          account + "," + amount +
                                                          ",\nJ9,2026-01-15,journal,,Checking,-" + amount + ",\n")});
        // ASSERT leaves this helper but not the test that called it, so after a failed post the
        // test goes on and its later checks may fail as well.
        ASSERT_EQ(posted.status, 0) << posted.err;
    }

    std::string Book() const { return m_folder / "book.xlsx"; }
    // The book is loaded with its formulas and not their results, so a formula cell prints two
    // equals signs, as in "R11==D11*2". Tests look for parts of this text: "=250" would also match
    // "=2500", so a check that needs the exact value ends in a newline.
    std::string Dump(const std::string& sheet = "Sheet1") const { return RunPython(kDumpSheet, {Book(), sheet}); }
    // The whole text of a cell in column A or B must match, so "Office rent" is not found as
    // "Rent". The first match from the top counts, and 0 means that there is none.
    int RowOf(const std::string& title) const { return std::stoi(RunPython(kRowOf, {Book(), "Sheet1", title})); }
    void ExpectSound() const { ExpectSoundPackage(Book()); }

    // Must stay above the paths: members are initialised in the order of their declaration, and
    // m_company is built from the folder.
    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

// The user's new title is part of the point: the update can't recognise the row by its text any
// more, and still has to carry title, mark and figures to the same account.
TEST_F(Update, ANewAccountAddsItsRowAndTheUsersTitlesFormatsAndWidthsFollowTheirRows)
{
    const int rent = RowOf("Rent");
    // A row of 0 would turn into addresses such as B0 in the script below, so the test stops here
    // if the title is missing.
    ASSERT_GT(rent, 0);
    // The user renames Rent, marks its January figure and widens the total's column; another sheet holds notes.
    Edit("sheet['B" + std::to_string(rent) +
         "'] = 'Office rent'\n"
         "sheet['D" +
         std::to_string(rent) +
         "'].font = Font(bold=True)\n"
         "sheet['D" +
         std::to_string(rent) +
         "'].fill = PatternFill('solid', fgColor='FFFFFF00')\n"
         "sheet.column_dimensions['P'].width = 30\n"
         "book.create_sheet('Notes')['A1'] = 'Ask about the lease'\n");
    // The account has no row in the report yet, so this post forces the update to insert one and
    // not just to refresh figures.
    Post("Advertising", "250.00");

    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    // On success the program prints the workbook's path as it was given, relative to the folder it
    // ran in, and nothing else on its standard output.
    EXPECT_EQ(updated.out, "book.xlsx\n");
    ExpectSound();
    // Advertising comes before Rent in name order, so every later row moved down by one.
    EXPECT_EQ(RowOf("Advertising"), RowOf("Fuel") - 1);
    const int moved = RowOf("Office rent");
    EXPECT_EQ(moved, rent + 1);
    // The report's own title must not come back beside the user's, neither in the moved row nor in
    // a row of its own.
    EXPECT_EQ(RowOf("Rent"), 0);
    const std::string sheet = Dump();
    EXPECT_THAT(sheet, HasSubstr("marked D" + std::to_string(moved) + " FFFFFF00"));
    // The mark has to move, not to be copied. The space after the row number keeps a longer number
    // from matching: "marked D11 " is not part of "marked D110 ".
    EXPECT_THAT(sheet, Not(HasSubstr("marked D" + std::to_string(rent) + " ")));
    // A new row shifts no column, so the total is still in P and the width is looked for where the
    // user set it.
    EXPECT_THAT(sheet, HasSubstr("width P=30"));
    EXPECT_THAT(sheet, HasSubstr("D" + std::to_string(RowOf("Advertising")) + "=250"));
    EXPECT_THAT(Dump("Notes"), HasSubstr("A1=Ask about the lease"));
}

TEST_F(Update, MonthsAddedAndDroppedAtTheEndKeepTheOtherColumnsAndMoveTheTotal)
{
    // A month's id holds its place among the months, so months come and go at the end of the period here.
    const auto exportMonths = [&](const std::string& through, bool update) {
        // Builds the first export and the updates from the same arguments, so that the end of the
        // period is the one thing that differs between the three runs.
        std::vector<std::string> arguments = {"export",    m_company,    "profit-and-loss", "--by",  "month",
                                              "--from",    "2026-01-01", "--through",       through, "--to",
                                              "book.xlsx", "--option",   "spacing=off"};
        if (update)
            arguments.insert(arguments.end(), {"--sheet", "Sheet1", "--update"});
        return Ledgerhawk(arguments, m_folder.Path());
    };
    // The fixture's book covers other months. This test needs a sheet that starts with January to
    // March in C to E and the total in F.
    std::filesystem::remove(Book());
    ASSERT_EQ(exportMonths("2026-03-31", false).status, 0);
    const std::string rent = std::to_string(RowOf("Rent"));
    ASSERT_THAT(Dump(), HasSubstr("D1=Feb 2026"));
    Edit("sheet['D" + rent + "'].font = Font(bold=True)\nsheet['D" + rent +
         "'].fill = PatternFill('solid', fgColor='FF00FF00')\nsheet['F" + rent + "'].font = Font(bold=True)\nsheet['F" +
         rent + "'].fill = PatternFill('solid', fgColor='FF0000FF')\n");
    // Proves that the total's mark was really set. Without this, the later check that its colour
    // is gone would pass even if the edit had done nothing.
    ASSERT_THAT(Dump(), HasSubstr("marked F" + rent + " FF0000FF"));

    // Two months more: January to May now fill C to G and the total goes from F to H, so F, where
    // the user's blue mark was, becomes April.
    const ProgramResult wider = exportMonths("2026-05-31", true);
    ASSERT_EQ(wider.status, 0) << wider.err;
    ExpectSound();
    const std::string sheet = Dump();
    // No account came or went with the longer period, so the row found at the start serves for the
    // addresses in the rest of the test.
    EXPECT_EQ(std::to_string(RowOf("Rent")), rent);
    EXPECT_THAT(sheet, HasSubstr("D1=Feb 2026"));
    EXPECT_THAT(sheet, HasSubstr("G1=May 2026"));
    EXPECT_THAT(sheet, HasSubstr("H1=Total"));
    EXPECT_THAT(sheet, HasSubstr("marked D" + rent + " FF00FF00"));
    // The total's id holds its place too, so its mark is not carried; it doesn't stay on April either.
    EXPECT_THAT(sheet, Not(HasSubstr("FF0000FF")));
    // The total in an account's row is a plain number here; a formula would print a second equals
    // sign and not match.
    EXPECT_THAT(sheet, HasSubstr("H" + rent + "=5700"));

    // Three months fewer: January and February stay in C and D and the total comes back to E. What
    // stood in F to H has to be emptied, or the old May and the old total would remain beside the
    // report.
    const ProgramResult narrower = exportMonths("2026-02-28", true);
    ASSERT_EQ(narrower.status, 0) << narrower.err;
    ExpectSound();
    const std::string fewer = Dump();
    EXPECT_THAT(fewer, HasSubstr("D1=Feb 2026"));
    EXPECT_THAT(fewer, HasSubstr("E1=Total"));
    EXPECT_THAT(fewer, Not(HasSubstr("F1=")));
    EXPECT_THAT(fewer, HasSubstr("marked D" + rent + " FF00FF00"));
    EXPECT_THAT(fewer, HasSubstr("E" + rent + "=1900"));
}

// With the header on, the company and the report's title take the rows above the column titles.
// The user changes one of these cells and leaves the other, so the test sees both a kept title and
// one that the program supplies.
TEST_F(Update, HeaderCellsKeepTheUsersTitleAndFormat)
{
    std::filesystem::remove(Book());
    const std::vector<std::string> exportHeader = {"export",    m_company,  "profit-and-loss", "--to",
                                                   "book.xlsx", "--option", "header=on"};
    ASSERT_EQ(Ledgerhawk(exportHeader, m_folder.Path()).status, 0);
    ASSERT_THAT(Dump(), HasSubstr("A2=Profit & Loss"));
    Edit("sheet['A2'] = 'Profit and loss for the board'\nsheet['A2'].font = Font(bold=True)\n"
         "sheet['A2'].fill = PatternFill('solid', fgColor='FFFFCC00')\n");
    // The update repeats the first export word for word, header option included, and adds just the
    // sheet and the flag.
    std::vector<std::string> update = exportHeader;
    update.insert(update.end(), {"--sheet", "Sheet1", "--update"});
    const ProgramResult updated = Ledgerhawk(update, m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    // The user didn't touch this cell, so it shows what the program itself writes there.
    EXPECT_THAT(sheet, HasSubstr("A1=Fernhill Garden Supply"));
    EXPECT_THAT(sheet, HasSubstr("A2=Profit and loss for the board"));
    EXPECT_THAT(sheet, HasSubstr("marked A2 FFFFCC00"));
    // The column titles stay below the header.
    EXPECT_THAT(sheet, HasSubstr("C4=Total"));
}

// An update to a shorter period has to take rows away at the end, including their borders and
// formats, which a check of values alone would not notice.
TEST_F(Update, AShorterListOfDetailLinesLeavesNoOldLineBelowIt)
{
    const auto detail = [&](const std::string& through, bool update) {
        std::vector<std::string> arguments = {"export", m_company,    "transaction-detail",
                                              "--from", "2026-01-01", "--through",
                                              through,  "--to",       "book.xlsx"};
        if (update)
            arguments.insert(arguments.end(), {"--sheet", "Sheet1", "--update"});
        return Ledgerhawk(arguments, m_folder.Path());
    };
    std::filesystem::remove(Book());
    ASSERT_EQ(detail("2026-01-31", false).status, 0);
    // Five days in place of the whole month, so the grand total moves up and rows of the old list
    // lie below its new place.
    const ProgramResult shorter = detail("2026-01-05", true);
    ASSERT_EQ(shorter.status, 0) << shorter.err;
    ExpectSound();
    // The last line is the grand total; nothing of the longer list stays under it.
    const std::string last = RunPython(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])["Sheet1"]
rows = [row[0].row for row in sheet.iter_rows() if any(cell.value is not None for cell in row)]
print(sheet.cell(rows[-1], 1).value, len([r for r in rows if r > 1]))
)",
                                       {Book()});
    EXPECT_THAT(last, HasSubstr("TOTAL"));
    // The same short period exported to a new file is the yardstick. Its last visible row is
    // compared with that of the updated sheet, so the test needs no fixed number of lines.
    const ProgramResult fresh = Ledgerhawk({"export", m_company, "transaction-detail", "--from", "2026-01-01",
                                            "--through", "2026-01-05", "--to", "fresh.xlsx"},
                                           m_folder.Path());
    ASSERT_EQ(fresh.status, 0);
    // Cells that show nothing (no value, border, fill, bold or number format) may stay where old rows were.
    constexpr const char* kLastShownRow = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])["Sheet1"]
def shows(cell):
    return (cell.value is not None or cell.font.b or cell.border.top.style or cell.border.bottom.style
            or cell.fill.fgColor.rgb not in ("00000000", None) or cell.number_format not in ("General", "@"))
print(max(cell.row for row in sheet.iter_rows() for cell in row if shows(cell)))
)";
    // Both scripts print a single row number. A border or number format left under the total of
    // the updated sheet would make its number the larger one.
    EXPECT_EQ(RunPython(kLastShownRow, {Book()}), RunPython(kLastShownRow, {m_folder / "fresh.xlsx"}));
}

// The chart stands at R2, to the right of the report's last column P, and takes its figures from
// column D of the report itself, so it is tied to cells that the update rewrites.
TEST_F(Update, AChartOnTheSheetAndOtherSheetsSurvive)
{
    Edit("from openpyxl.chart import BarChart, Reference\n"
         "chart = BarChart()\n"
         "chart.add_data(Reference(sheet, min_col=4, min_row=3, max_row=6))\n"
         "sheet.add_chart(chart, 'R2')\n"
         "book.create_sheet('Budget')['B2'] = 1234\n");
    // Brings in a new account, so that the update has to insert a row into a sheet that holds a
    // chart.
    Post("Advertising", "40.00");
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    EXPECT_EQ(RunPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "print(len(book['Sheet1']._charts), book['Budget']['B2'].value)\n",
                        {Book()}),
              "1 1234\n");
}

// Customers are sorted by name, so a new one can land between two old columns. The column behind
// it has to move with the user's title and mark, although its title no longer says which customer
// it is.
TEST_F(Update, ANewCustomerColumnGoesInAmongTheOthersWhichKeepTheirTitlesAndFormats)
{
    std::filesystem::remove(Book());
    const std::vector<std::string> byCustomer = {"export", m_company,   "profit-and-loss", "--by",       "customer",
                                                 "--to",   "book.xlsx", "--option",        "spacing=off"};
    ASSERT_EQ(Ledgerhawk(byCustomer, m_folder.Path()).status, 0);
    // The next three steps depend on these two neighbours: the new customer must fall exactly
    // between H and I.
    ASSERT_THAT(Dump(), HasSubstr("H1=Harbourview Hotel"));
    ASSERT_THAT(Dump(), HasSubstr("I1=S\u00f8ren \u00c5berg"));
    const std::string design = std::to_string(RowOf("Design Income"));
    Edit("sheet['I1'] = 'Soren (Aberg)'\nsheet['I" + design + "'].font = Font(bold=True)\nsheet['I" + design +
         "'].fill = PatternFill('solid', fgColor='FFFF00FF')\n");
    // Juniper School, with no work so far, comes between the hotel and Søren in name order.
    const ProgramResult posted =
        Ledgerhawk({"post", m_company,
                    m_folder.Write("invoice.csv", "number,date,type,name,account,amount,memo\n"
                                                  "I900,2026-03-02,invoice,Juniper School,Accounts Receivable,500.00,\n"
                                                  "I900,2026-03-02,invoice,Juniper School,Design Income,-500.00,\n")});
    // The invoice has two sides: 500.00 on Accounts Receivable, which is no part of a profit and
    // loss, and -500.00 on Design Income.
    ASSERT_EQ(posted.status, 0) << posted.err;
    std::vector<std::string> update = byCustomer;
    update.insert(update.end(), {"--sheet", "Sheet1", "--update"});
    const ProgramResult updated = Ledgerhawk(update, m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    EXPECT_THAT(sheet, HasSubstr("I1=Juniper School"));
    // Income is posted as a negative amount and shown as a positive one, so the -500.00 of the
    // invoice appears as 500.
    EXPECT_THAT(sheet, HasSubstr("I" + design + "=500"));
    EXPECT_THAT(sheet, HasSubstr("J1=Soren (Aberg)"));
    EXPECT_THAT(sheet, HasSubstr("marked J" + design + " FFFF00FF"));
    // The new column took over the letter I, and must not take over the format that was there.
    EXPECT_THAT(sheet, Not(HasSubstr("marked I" + design)));
    // One column more than before, so the total has moved one to the right as well.
    EXPECT_THAT(sheet, HasSubstr("L1=Total"));
}

TEST_F(Update, AReplacedSheetKeepsNothingOfTheReportBefore)
{
    // A note in R3 lies outside the report, where an update would leave it alone. Replacing the
    // sheet has to remove it too.
    Edit("sheet['R3'] = 'a note of the user'\n");
    const ProgramResult replaced = Ledgerhawk(
        {"export", m_company, "balance-sheet", "--to", "book.xlsx", "--sheet", "Sheet1", "--replace"}, m_folder.Path());
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    ExpectSound();
    const std::string sheet = Dump();
    // The names are joined by commas, so the newline right after Sheet1 shows that it is the one
    // sheet in the book and that no copy of the old one was added.
    EXPECT_THAT(sheet, HasSubstr("sheets=Sheet1\n"));
    EXPECT_THAT(sheet, HasSubstr("C1=Total"));
    // The balance sheet has a single column of figures, so a title in D would be a month left over
    // from the old report.
    EXPECT_THAT(sheet, Not(HasSubstr("D1=")));
    EXPECT_THAT(sheet, Not(HasSubstr("a note of the user")));
    EXPECT_EQ(RowOf("Rent"), 0);
}

// The two updates are compared with each other, not with the first export. The dump includes sheet
// names, widths and marked cells, so a second update that added another sheet or shifted a format
// would show.
TEST_F(Update, ASecondUpdateChangesNothing)
{
    ASSERT_EQ(UpdateBook().status, 0);
    const std::string first = Dump();
    const ProgramResult again = UpdateBook();
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Dump(), first);
    ExpectSound();
}

// The stored definition outlives a save by LibreOffice, unlike one by openpyxl, so the sheet can
// be rebuilt here without naming the report again.
TEST_F(Update, AFileThatLibreOfficeSavedIsUpdated)
{
    const std::filesystem::path converted = ConvertWithLibreOffice(Book(), "xlsx", m_folder / "office");
    // Without the overwrite option copy_file would throw, as the fixture's book already stands at
    // this path.
    std::filesystem::copy_file(converted, Book(), std::filesystem::copy_options::overwrite_existing);
    Post("Advertising", "75.00");
    const ProgramResult updated = UpdateBook();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    EXPECT_THAT(Dump(), HasSubstr("D" + std::to_string(RowOf("Advertising")) + "=75"));
    EXPECT_EQ(RowOf("Advertising"), RowOf("Fuel") - 1);
}

// A refusal must come before anything is written: each case compares the whole file byte by byte,
// not just the cells of the sheet.
TEST_F(Update, RefusalsLeaveTheFileAsItWas)
{
    // Made from the same sample as the first company, so the two files hold like books and the
    // refusal can't rest on a difference in their accounts.
    ASSERT_EQ(Ledgerhawk({"new", m_folder / "other.lhc", "--sample"}).status, 0);
    ASSERT_EQ(ExportUpdate().status, 0);
    const std::string before = FileContent(Book());
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    const std::string company = m_company;
    // The element type is spelled out because nested braces alone give the compiler nothing to
    // deduce it from. Each case breaks one condition of an update: the company, the sheet, the
    // workbook, the report, and the length of the name, where 42 letters exceed Excel's limit of
    // 31.
    for (const Case& refused : std::initializer_list<Case>{
             {{"update", m_folder / "other.lhc", "book.xlsx", "--sheet", "Sheet1"}, "another company file"},
             {{"update", company, "book.xlsx", "--sheet", "Nowhere"}, "no worksheet of that name"},
             {{"export", company, "profit-and-loss", "--to", "none.xlsx", "--sheet", "Sheet1", "--update"},
              "no workbook none.xlsx to update"},
             {{"export", company, "balance-sheet", "--to", "book.xlsx", "--sheet", "Sheet1", "--update"},
              "different report"},
             {{"export", company, "profit-and-loss", "--to", "book.xlsx", "--sheet", std::string(42, 'S'), "--update"},
              "the sheet's name is too long"},
         })
    {
        const ProgramResult result = Ledgerhawk(refused.arguments, m_folder.Path());
        EXPECT_EQ(result.status, 1) << refused.message;
        EXPECT_THAT(result.err, HasSubstr(refused.message));
        // An update that succeeds prints the workbook's path, so an empty output shows that none
        // was announced.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(FileContent(Book()), before) << refused.message;
    }
    // A sheet that the user protected can't be updated.
    Edit("sheet.protection.sheet = True\n");
    // Read again, because the edit has just rewritten the file and its bytes no longer equal those
    // taken before the cases.
    const std::string locked = FileContent(Book());
    const ProgramResult protectedSheet = ExportUpdate();
    EXPECT_EQ(protectedSheet.status, 1);
    EXPECT_THAT(protectedSheet.err, HasSubstr("Excel update failed."));
    EXPECT_EQ(FileContent(Book()), locked);
}

// With Fuel in row 9 and Insurance in row 10, the user's swap puts Insurance in row 9, where D9 is
// marked and R9 holds "=D9*2". The update moves Insurance back to row 10, so the mark must end up
// in D10 and R10 must read "=D10*2".
TEST_F(Update, RowsTheUserReorderedGoBackToTheReportsOrderWithTheirFormatsAndFormulas)
{
    const std::string fuel = std::to_string(RowOf("Fuel"));
    const std::string insurance = std::to_string(RowOf("Insurance"));
    // The script swaps exactly these two rows, and the checks expect the report's own order to put
    // them next to each other.
    ASSERT_EQ(std::stoi(insurance), std::stoi(fuel) + 1);
    // The user moves Insurance above Fuel (the names move with the cells, as in Excel), marks what is now the first
    // of the two rows and doubles its January figure beside the report.
    Edit("a, b = " + fuel + ", " + insurance +
         "\n"
         "for column in range(1, 17):\n"
         "    upper, lower = sheet.cell(a, column), sheet.cell(b, column)\n"
         "    upper.value, lower.value = lower.value, upper.value\n"
         "for name in book.defined_names.definedName:\n"
         "    name.attr_text = {'Sheet1!$B$%d' % a: 'Sheet1!$B$%d' % b, 'Sheet1!$B$%d' % b: 'Sheet1!$B$%d' % a}"
         ".get(name.attr_text, name.attr_text)\n"
         "sheet.cell(a, 4).font = Font(bold=True)\n"
         "sheet.cell(a, 4).fill = PatternFill('solid', fgColor='FF00FFFF')\n"
         "sheet.cell(a, 18).value = '=D%d*2' % a\n");
    // Shows that the swap took place. If it had not, the sheet would already be in the report's
    // order and the checks below would prove nothing about moving rows back.
    ASSERT_EQ(RowOf("Insurance"), std::stoi(fuel));
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    EXPECT_EQ(std::to_string(RowOf("Fuel")), fuel);
    EXPECT_EQ(std::to_string(RowOf("Insurance")), insurance);
    const std::string sheet = Dump();
    EXPECT_THAT(sheet, HasSubstr("marked D" + insurance + " FF00FFFF"));
    EXPECT_THAT(sheet, Not(HasSubstr("marked D" + fuel + " ")));
    EXPECT_THAT(sheet, HasSubstr("R" + insurance + "==D" + insurance + "*2\n"));
    // The formula stands beside the report in the user's own column, and has to leave its old row
    // as the mark does.
    EXPECT_THAT(sheet, Not(HasSubstr("R" + fuel + "=")));
}

// After the swap February is in D and January in E. The mark on D belongs to February and must go
// to E, while the formula "=E11/2" refers to January and must become "=D11/2". The formula's own
// cell in column R stays where it is.
TEST_F(Update, ColumnsTheUserReorderedGoBackToTheReportsOrderWithTheirFormatsAndFormulas)
{
    const std::string rent = std::to_string(RowOf("Rent"));
    ASSERT_THAT(Dump(), HasSubstr("D1=Jan 2026\nE1=Feb 2026\n"));
    // The user swaps January and February (the names move with the cells), marks what is now the first of the two
    // and refers to the second.
    Edit("for row in range(1, sheet.max_row + 1):\n"
         "    left, right = sheet.cell(row, 4), sheet.cell(row, 5)\n"
         "    left.value, right.value = right.value, left.value\n"
         "for name in book.defined_names.definedName:\n"
         "    name.attr_text = {'Sheet1!$D$1': 'Sheet1!$E$1', 'Sheet1!$E$1': 'Sheet1!$D$1'}"
         ".get(name.attr_text, name.attr_text)\n"
         "sheet['D" +
         rent + "'].font = Font(bold=True)\nsheet['D" + rent +
         "'].fill = PatternFill('solid', fgColor='FFFF8000')\nsheet['R" + rent + "'] = '=E" + rent + "/2'\n");
    // Confirms the swapped order before the update, so that the checks after it can't pass on an
    // untouched sheet.
    ASSERT_THAT(Dump(), HasSubstr("D1=Feb 2026\nE1=Jan 2026\n"));
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    EXPECT_THAT(sheet, HasSubstr("D1=Jan 2026\nE1=Feb 2026\n"));
    EXPECT_THAT(sheet, HasSubstr("marked E" + rent + " FFFF8000"));
    EXPECT_THAT(sheet, Not(HasSubstr("marked D" + rent + " ")));
    EXPECT_THAT(sheet, HasSubstr("R" + rent + "==D" + rent + "/2\n"));
}

TEST_F(Update, AColumnOfTheUsersBeforeTheMonthsKeepsItsWidthAndTheFrozenTitlesFollowTheMonths)
{
    // Gives the first cell that scrolls: C2 means that columns A and B and the title row stay in
    // view.
    const auto panes = [&] {
        return RunPython("import sys, openpyxl\nprint(openpyxl.load_workbook(sys.argv[1])['Sheet1'].freeze_panes)\n",
                         {Book()});
    };
    ASSERT_EQ(panes(), "C2\n");
    // The user inserts a column of notes in front of the months; the names move along as they would in Excel.
    Edit("import re\n"
         "from openpyxl.utils import column_index_from_string as index, get_column_letter as letter\n"
         "sheet.insert_cols(3)\n"
         "for name in book.defined_names.definedName:\n"
         "    name.attr_text = re.sub(r'\\$([A-Z]+)\\$', lambda m: '$' + letter(index(m.group(1)) + "
         "(index(m.group(1)) >= 3)) + '$', name.attr_text)\n"
         "sheet['C3'] = 'ask'\n"
         "sheet.column_dimensions['C'].width = 40\n");
    // A row is inserted by this update as well, so the user's column is tested while cells around
    // it move.
    Post("Advertising", "30.00");
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    EXPECT_THAT(sheet, HasSubstr("C3=ask\n"));
    // The first month stood in C before the user's column came in, and has to be written one
    // column further on and not over the notes.
    EXPECT_THAT(sheet, HasSubstr("D1=Dec 2025\n"));
    EXPECT_THAT(sheet, HasSubstr("width C=40\n"));
    // The frozen part has grown by the user's column: A to C stay in view and the months start to
    // scroll at D.
    EXPECT_EQ(panes(), "D2\n");
}

/// Inserts a column of the user's before sheet column `at`; the names move along as they would in Excel.
std::string InsertColumn(int at)
{
    // Called with 5, the script leaves $D$1 alone, as D is column 4, and turns $E$1 into $F$1,
    // since the comparison counts as 1 when it holds. Names of rows point to column B and stay as
    // they are. The result ends in a newline, so a caller can append statements of its own.
    const std::string column = std::to_string(at);
    return "import re\n"
           "from openpyxl.utils import column_index_from_string as index, get_column_letter as letter\n"
           "sheet.insert_cols(" +
           column +
           ")\n"
           "for name in book.defined_names.definedName:\n"
           "    name.attr_text = re.sub(r'\\$([A-Z]+)\\$', lambda m: '$' + letter(index(m.group(1)) + "
           "(index(m.group(1)) >= " +
           column + ")) + '$', name.attr_text)\n";
}

// The figures in the new column run from the first income account down to the row of the total, so
// a sum that took in a neighbouring column, or wrote its own formula into this one, would be found
// out.
TEST_F(Update, TotalsLeaveOutAColumnOfTheUsersAmongTheMonths)
{
    const int first = RowOf("Design Income");
    const int total = RowOf("Total Income");
    ASSERT_GT(total, first);
    // Between January (D) and February (E) the user keeps figures of their own, which no total may take in.
    Edit(InsertColumn(5) + "for row in range(" + std::to_string(first) + ", " + std::to_string(total + 1) +
         "):\n    sheet.cell(row, 5).value = 1000\n");
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    // Puts together the formula expected in a month's column. With accounts in rows 3 to 6 and the
    // total in row 7, the line for January would read "D7==ROUND(SUM(D3:D6),5)".
    const std::string rows = std::to_string(first) + ":";
    const std::string last = std::to_string(total - 1) + "),5)\n";
    EXPECT_THAT(sheet, HasSubstr("D1=Jan 2026\nF1=Feb 2026\n"));
    EXPECT_THAT(sheet, HasSubstr("D" + std::to_string(total) + "==ROUND(SUM(D" + rows + "D" + last));
    // The user's figure in the row of the total stays a plain number; the report puts no sum of
    // its own there.
    EXPECT_THAT(sheet, HasSubstr("E" + std::to_string(total) + "=1000\n"));
    EXPECT_THAT(sheet, HasSubstr("F" + std::to_string(total) + "==ROUND(SUM(F" + rows + "F" + last));
}

// The texts of a line lie in neighbouring columns until the user's column parts them. Each has to
// be written under its own title and not simply in the next cell to the right.
TEST_F(Update, TheDetailsTextsStayInTheirColumnsBesideAColumnOfTheUsers)
{
    std::filesystem::remove(Book());
    std::vector<std::string> detail = {"export",     m_company,    "transaction-detail",
                                       "--from",     "2026-01-01", "--through",
                                       "2026-01-31", "--to",       "book.xlsx"};
    ASSERT_EQ(Ledgerhawk(detail, m_folder.Path()).status, 0);
    ASSERT_THAT(Dump(), HasSubstr("D1=Num\nE1=Name\nF1=Memo\n"));
    // A column of notes between the number and the name.
    Edit(InsertColumn(5) + "sheet['E3'] = 'call back'\n");
    detail.insert(detail.end(), {"--sheet", "Sheet1", "--update"});
    const ProgramResult updated = Ledgerhawk(detail, m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string sheet = Dump();
    // The dump goes from left to right, so a title written into the user's column would appear as
    // E1 between these lines and break the match.
    EXPECT_THAT(sheet, HasSubstr("D1=Num\nF1=Name\nG1=Memo\n"));
    // One string covers four cells in a row: the number, the user's note, and the name and memo
    // that moved one column on.
    EXPECT_THAT(sheet, HasSubstr("D3=B-0001\nE3=call back\nF3=Oakmont Properties\nG3=Yard and office rent\n"));
}

// Three cases in one update. Fonts were stored as off, and the update's "on" is ignored; the
// colour choice is gone from the sheet, so the update's "off" counts; row height was stored as on,
// and the update's "off" is ignored. Hence FALSE, FALSE and TRUE.
TEST_F(Update, TheKeepFormatChoicesStoredInTheSheetWinOverTheUpdatesOwn)
{
    std::filesystem::remove(Book());
    std::vector<std::string> exported = {"export",    m_company,  "profit-and-loss", "--to",
                                         "book.xlsx", "--option", "fonts=off"};
    ASSERT_EQ(Ledgerhawk(exported, m_folder.Path()).status, 0);
    // The stored colour choice is lost; the update's own choice then holds.
    Edit("book.defined_names.definedName = [n for n in book.defined_names.definedName if n.name != "
         "'LHPRESERVECOLOR']\n");
    const ProgramResult updated =
        Ledgerhawk({"export", m_company, "profit-and-loss", "--to", "book.xlsx", "--sheet", "Sheet1", "--update",
                    "--option", "fonts=on", "--option", "colors=off", "--option", "row-height=off"},
                   m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    EXPECT_EQ(RunPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "stored = {n.name: n.attr_text for n in book.defined_names.definedName\n"
                        "          if n.localSheetId == book.sheetnames.index('Sheet1')}\n"
                        "print(*(stored.get('LHPRESERVE' + name) for name in ('FONT', 'COLOR', 'ROWHEIGHT')))\n",
                        {Book()}),
              "FALSE FALSE TRUE\n");
}

// The added names point to Z90, far outside the report. If one of them won over the first name
// with its id, January's column or Fuel's row would be looked for there and the user's formula
// would lose its place.
TEST_F(Update, NamesThatRepeatAnIdOrAreDamagedAreSkippedAndEveryOtherOldNameIsStillRead)
{
    const std::string fuel = std::to_string(RowOf("Fuel"));
    // A second name for January's column and one for Fuel's row, as a copy and paste between workbooks can leave,
    // and names whose cells were deleted or lie on another sheet.
    Edit("from openpyxl.workbook.defined_name import DefinedName\n"
         "names = {n.name: n.attr_text for n in book.defined_names.definedName}\n"
         "for name in [n for n in names if n.startswith('LH_') and names[n] in ('Sheet1!$D$1', 'Sheet1!$B$" +
         fuel +
         "')]:\n"
         "    book.defined_names.append(DefinedName(name + '_again', localSheetId=0, attr_text='Sheet1!$Z$90'))\n"
         "for name, cells in (('LH_ROW_77', 'Sheet1!#REF!'), ('LH_DATA_9', 'Sheet1!$40:$40,Sheet1!#REF!'),\n"
         "                    ('LH_COLUMN_88', 'Other!$A$1')):\n"
         "    book.defined_names.append(DefinedName(name, localSheetId=0, attr_text=cells))\n"
         "sheet['R" +
         fuel + "'] = '=D" + fuel + "*2'\n");
    // Makes sure that both second names exist, one for the column and one for the row. A search
    // that found nothing to copy would leave the test without its subject.
    ASSERT_EQ(RunPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "print(sum(n.name.endswith('_again') for n in book.defined_names.definedName))\n",
                        {Book()}),
              "2\n");
    Post("Advertising", "250.00");
    const ProgramResult updated = ExportUpdate();
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    const std::string moved = std::to_string(RowOf("Fuel"));
    ASSERT_EQ(std::stoi(moved), std::stoi(fuel) + 1);
    // The formula can follow from the old row to the new one just when Fuel's original name was
    // still read, in spite of the damaged names around it.
    EXPECT_THAT(Dump(), HasSubstr("R" + moved + "==D" + moved + "*2\n"));
    // No old name stays behind on the sheet (its copy keeps them): each cell of the report has one name again.
    EXPECT_EQ(RunPython("import sys, collections, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "names = [n for n in book.defined_names.definedName\n"
                        "         if n.localSheetId == book.sheetnames.index('Sheet1')]\n"
                        "cells = collections.Counter(n.attr_text for n in names\n"
                        "                            if n.name.startswith(('LH_ROW', 'LH_COLUMN')))\n"
                        "print(len(cells) > 20, [cell for cell, count in cells.items() if count > 1],\n"
                        "      [n.name for n in names if n.name.endswith('_again')])\n",
                        {Book()}),
              "True [] []\n");
}

// A comparison may be updated by naming it again or from its stored definition, and both ways are
// tried in turn. The same report without its comparison counts as a different one.
TEST_F(Update, AComparisonWithThePreviousPeriodIsUpdatedAsItselfAndIsNoOtherReport)
{
    std::filesystem::remove(Book());
    const std::vector<std::string> compared = {"export",    m_company, "profit-and-loss",
                                               "--compare", "--to",    "book.xlsx"};
    ASSERT_EQ(Ledgerhawk(compared, m_folder.Path()).status, 0);
    Post("Advertising", "60.00");
    std::vector<std::string> update = compared;
    update.insert(update.end(), {"--sheet", "Sheet1", "--update"});
    const ProgramResult updated = Ledgerhawk(update, m_folder.Path());
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();
    // The current period is the first column of figures, so it is in C with or without space
    // between the columns.
    EXPECT_THAT(Dump(), HasSubstr("C" + std::to_string(RowOf("Advertising")) + "=60"));
    // Possible here because the book has been read by openpyxl but not saved by it, so the
    // definition is still in the sheet.
    const ProgramResult rebuilt = UpdateBook();
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;

    // Without the comparison the columns differ: the sheet holds another report.
    const std::string before = FileContent(Book());
    const ProgramResult plain =
        Ledgerhawk({"export", m_company, "profit-and-loss", "--to", "book.xlsx", "--sheet", "Sheet1", "--update"},
                   m_folder.Path());
    EXPECT_EQ(plain.status, 1);
    EXPECT_THAT(plain.err, HasSubstr("different report"));
    EXPECT_EQ(FileContent(Book()), before);
}

TEST_F(Update, ASheetWithoutAStoredReportOrNoWorksheetAtAllIsRefused)
{
    // openpyxl keeps the cells and names but not the hidden definition; a chart sheet holds no report at all.
    Edit("book.create_chartsheet('Chart1')\n");
    const std::string before = FileContent(Book());
    // std::pair turns both literals into plain character pointers, so the two elements have the
    // same type although their texts differ in length, as the list needs. Sheet1 exists but has
    // lost its definition; Chart1 exists too, but is reported as missing because it is no
    // worksheet.
    for (const auto& [sheet, message] : {std::pair{"Sheet1", "stored definition is missing or damaged"},
                                         std::pair{"Chart1", "no worksheet of that name"}})
    {
        const ProgramResult result = Ledgerhawk({"update", m_company, "book.xlsx", "--sheet", sheet}, m_folder.Path());
        EXPECT_EQ(result.status, 1) << sheet;
        EXPECT_THAT(result.err, HasSubstr(message));
        EXPECT_EQ(FileContent(Book()), before) << sheet;
    }
    // Named on the command line, the report is checked against the chart sheet before anything is drawn.
    const ProgramResult chart = Ledgerhawk(
        {"export", m_company, "profit-and-loss", "--by", "month", "--to", "book.xlsx", "--sheet", "Chart1", "--update"},
        m_folder.Path());
    EXPECT_EQ(chart.status, 1);
    EXPECT_THAT(chart.err, HasSubstr("could not open the specified worksheet Chart1"));
    EXPECT_EQ(FileContent(Book()), before);
}

// The stored length is changed to values around and far from the true 66, and each must be refused
// with the file left alone. At the end the true length goes in by the same route and must be
// accepted.
TEST_F(Update, AStoredDefinitionOfTheWrongLengthIsNeverRebuilt)
{
    // The length stands beside the definition; the definition itself is 66 bytes long.
    constexpr const char* kSetLength = R"(
import sys, zipfile, re
source = sys.argv[1]
with zipfile.ZipFile(source) as book:
    parts = {name: book.read(name) for name in book.namelist()}
text = parts["xl/workbook.xml"].decode()
text = re.sub(r'(name="LHMETADATASIZE"[^>]*>)[^<]*<', lambda m: m.group(1) + sys.argv[2] + "<", text)
parts["xl/workbook.xml"] = text.encode()
with zipfile.ZipFile(source, "w", zipfile.ZIP_DEFLATED) as book:
    for name, data in parts.items():
        book.writestr(name, data)
)";
    const std::string original = FileContent(Book());
    // Zero and a negative number, one byte too few and one too many, two numbers that don't fit
    // into 16 bits (cut to that size they would be 0 and 4464), and a text that is no number.
    for (const char* length : {"0", "-1", "65", "67", "65536", "70000", "many"})
    {
        std::filesystem::remove(Book());
        // Each round starts again from the exported bytes, so no round depends on what the one
        // before left behind.
        m_folder.Write("book.xlsx", original);
        // The script changes this one value inside the package and copies the other parts
        // unchanged. A save by openpyxl would drop the definition, and each round would then be
        // refused for that reason and not for its length.
        RunPython(kSetLength, {Book(), length});
        const std::string before = FileContent(Book());
        const ProgramResult result = UpdateBook();
        EXPECT_EQ(result.status, 1) << length;
        EXPECT_THAT(result.err, HasSubstr("missing or damaged")) << length;
        EXPECT_EQ(FileContent(Book()), before) << length;
    }
    std::filesystem::remove(Book());
    m_folder.Write("book.xlsx", original);
    // The counterpart to the refusals: the package is repacked in the same way but with the right
    // length, which shows that it was the number that was refused and not the repacking.
    RunPython(kSetLength, {Book(), "66"});
    EXPECT_EQ(UpdateBook().status, 0);
}

} // namespace
