// The user's own formulas through an update: added in another program beside, inside and below an exported report,
// carried to where their rows and columns went in a fresh process, and read back by another program.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{

/// Opens the book for the edit that follows. openpyxl moves cells when a row is inserted but not the names that
/// point to them, so `insert_row` moves those as Excel would.
constexpr const char* kEditHeader = R"py(
import re, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book["Report"]
def insert_row(at):
    sheet.insert_rows(at)
    for name in book.defined_names.definedName:
        name.attr_text = re.sub(r"\$(\d+)", lambda m: "$" + str(int(m.group(1)) + (int(m.group(1)) >= at)), name.attr_text)
)py";

/// Prints each named cell of the sheet as "A1=content" (empty when it holds nothing), with its number format.
constexpr const char* kCells = R"py(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book[sys.argv[2]]
for address in sys.argv[3:]:
    cell = sheet[address]
    print(address + "=" + ("" if cell.value is None else str(cell.value)) + " " + cell.number_format)
)py";

/// Prints the sheets with their state, then each note of the sheet named by the suffix with its cell's fill.
constexpr const char* kNotes = R"py(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(" ".join(name + ":" + book[name].sheet_state for name in book.sheetnames))
for name in book.sheetnames:
    if name.endswith(sys.argv[2]):
        for row in book[name].iter_rows():
            for cell in row:
                if cell.comment:
                    print(cell.coordinate, cell.fill.fgColor.indexed, "|", cell.comment.text.replace("\n", "/"))
)py";

/// Every cell of the report sheet with its content and number format.
constexpr const char* kWholeSheet = R"py(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])["Report"]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.coordinate, cell.value, cell.number_format)
)py";

class UpdateFormulas : public ::testing::Test
{
protected:
    UpdateFormulas() { EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0); }

    /// The profit and loss by month into the sheet "Report", new or updated, its columns side by side.
    ProgramResult Export(std::vector<std::string> extra, bool update)
    {
        std::vector<std::string> arguments = {"export", m_company, "profit-and-loss", "--by",     "month",      "--to",
                                              m_book,   "--sheet", "Report",          "--option", "spacing=off"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        if (update)
            arguments.push_back("--update");
        return Ledgerhawk(arguments, m_folder.Path());
    }

    void Edit(const std::string& python) { RunPython(kEditHeader + python + "\nbook.save(sys.argv[1])\n", {m_book}); }

    std::string Cells(const std::vector<std::string>& addresses, const std::string& sheet = "Report")
    {
        std::vector<std::string> arguments = {m_book, sheet};
        arguments.insert(arguments.end(), addresses.begin(), addresses.end());
        return RunPython(kCells, arguments);
    }

    void ExpectSound() const { ExpectSoundPackage(m_book); }

    void Post(const std::string& lines)
    {
        const ProgramResult posted = Ledgerhawk(
            {"post", m_company, m_folder.Write("more.csv", "number,date,type,name,account,amount,memo\n" + lines)});
        ASSERT_EQ(posted.status, 0) << posted.err;
    }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
    std::string m_book = m_folder / "book.xlsx";
};

TEST_F(UpdateFormulas, FollowTheirRowsBesideInsideAndBelowTheReportAndASecondUpdateChangesNothing)
{
    // The sheet: titles in row 1, Fuel at row 9, Insurance 10, Rent 11, the last row 21; months in C to O, the
    // total in P.
    ASSERT_EQ(Export({}, false).status, 0);
    Edit(R"py(
insert_row(12)
sheet["D12"] = "=D11*0.1"
sheet["R12"] = "=P11*2"
sheet["R5"] = "Check = ok"
sheet["R1"] = "=P11"
sheet["R10"] = "=P10+1"
sheet["S9"] = "=D9+D10"
sheet["S3"] = '=LOG10(P3)&" P3: "&P3+Other!P3'
sheet["P25"] = "=SUM(P3:P6)"
sheet["P25"].number_format = "0.0"
book.create_sheet("Other")
)py");
    // Advertising comes in above Fuel, Office Supplies between Insurance and Rent.
    Post("A1,2026-03-10,journal,,Advertising,250.00,\nA1,2026-03-10,journal,,Checking,-250.00,\n"
         "A2,2026-04-10,journal,,Office Supplies,80.00,\nA2,2026-04-10,journal,,Checking,-80.00,\n");

    const ProgramResult updated = Export({"--option", "backup=off"}, true);
    ASSERT_EQ(updated.status, 0) << updated.err;

    ExpectSound();
    // The last report row keeps its format below the inserted row; what lies below the report is general.
    EXPECT_EQ(Cells({"B13", "R1", "D14", "R14", "R11", "S10", "S3", "R5", "P24", "P27", "P25", "B14"}),
              "B13=Rent @\n"
              "R1==P13 General\n"
              "D14==D13*0.1 General\n"
              "R14==P13*2 General\n"
              "R11==P11+1 General\n"
              "S10==D10+D11 General\n"
              "S3==LOG10(P3)&\" P3: \"&P3+Other!P3 General\n"
              "R5=Check = ok General\n"
              "P24==ROUND(P7-P18-P22,5) #,##0.00;-#,##0.00\n"
              "P27==SUM(P3:P6) 0.0\n"
              "P25= General\n"
              "B14= General\n");
    // Nothing needed a note, so neither copy of the old sheet stays; the update's hidden alert sheet does.
    EXPECT_EQ(RunPython(kNotes, {m_book, "_Log"}), "Alert:hidden Report:visible Other:visible\n");

    const std::string first = RunPython(kWholeSheet, {m_book});
    ASSERT_EQ(Export({"--option", "backup=off"}, true).status, 0);
    ExpectSound();
    EXPECT_EQ(RunPython(kWholeSheet, {m_book}), first);
}

TEST_F(UpdateFormulas, ReferencesToDataThatIsGoneAreDroppedAndNotedOnTheOldSheetsCopy)
{
    // January to June in C to H and the total in I; then the period ends in May, so June and this total go.
    ASSERT_EQ(Export({"--from", "2026-01-01", "--through", "2026-06-30"}, false).status, 0);
    Edit(R"py(
sheet["K4"] = "=H4+C4"
sheet["K5"] = "=SUM(H3:H6)"
sheet["K6"] = "=C6*2"
sheet["K6"].comment = openpyxl.comments.Comment("Checked with the bank", "Ann")
sheet["K7"] = "=I7/12"
sheet["K7"].comment = openpyxl.comments.Comment("Average", "Ann")
)py");
    const ProgramResult updated =
        Export({"--from", "2026-01-01", "--through", "2026-05-31", "--option", "backup=off"}, true);
    ASSERT_EQ(updated.status, 0) << updated.err;
    ExpectSound();

    // The column that went takes the user's column one to the left. The dropped first reference leaves its
    // operator; a formula with nothing left is given up.
    EXPECT_EQ(Cells({"J4", "J5", "J6", "J7", "K4"}),
              "J4==+C4 General\nJ5= General\nJ6==C6*2 General\nJ7= General\nK4= General\n");
    // The notes stand at the formulas' old cells; fills 3 (given up) and 6 (changed) are the file's 10 and 13.
    const std::string notes = RunPython(kNotes, {m_book, "_Log"});
    EXPECT_THAT(notes, HasSubstr("Alert:visible Report_Log:visible Report_Original:visible Report:visible"));
    // The alert sheet that explains the notes is the one shown; the copy of the old sheet warns above its content.
    EXPECT_EQ(RunPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                        "copy = book['Report_Original']\n"
                        "print(book.active.title, copy['A1'].value, copy['A1'].font.b, copy['C2'].value)\n",
                        {m_book}),
              "Alert If you make any changes to this worksheet, you will lose them the next time you update. True "
              "Jan 2026\n");
    EXPECT_THAT(notes, HasSubstr("K4 13 | Location: H4/The report column of this cell is no longer in the report"));
    EXPECT_THAT(notes, HasSubstr("K5 10 | None of the cells that this formula refers to are in the updated report./"
                                 "/ ** Details of deleted data in the formula ** //Location: H3/"));
    EXPECT_THAT(notes, HasSubstr("K7 10 | Average//None of the cells that this formula refers to"));
    // The user's own note on a formula that came over stays as it was.
    EXPECT_THAT(notes, HasSubstr("| Checked with the bank\n"));
    EXPECT_THAT(notes, Not(HasSubstr("Checked with the bank/")));
}

} // namespace
