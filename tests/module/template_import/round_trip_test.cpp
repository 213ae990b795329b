// A user fills in a template in another program, imports it, corrects the error workbook and imports that; what
// reaches the company file is read back with SQLite itself.

#include "template_fixture.h"

#include "../../host/cli/program.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/stored_values.h"

namespace Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The same customers go through two rounds: the template is filled in and imported, then the row
// with an error is corrected in the error workbook and imported again. The mediator carries the
// file from the spreadsheet to the manager, so each round is shown, marked, named and only then
// imported.
TEST_F(TemplateImport, AFilledTemplateImportsAndItsCorrectedErrorWorkbookImportsAgain)
{
    const std::filesystem::path saved = m_folder / "my customers.xlsx";
    // The callback plays the user and runs while the workbook is shown, so it has to be set before
    // the launch. Bolt's "Robertson" stands in the middle initial's column and is the one error.
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        FillIn(user.WorkingCopy(), "[['Acme', 'Acme Inc.', None, 'Ann', 'Q', 'Archer', '555-0100'],"
                                   " ['Bolt', None, None, 'Bob', 'Robertson', 'Bolt'],"
                                   " ['Cole', None, None, None, None, None, None, None, None, 'cole@cole.test']]");
        // Save alone marks nothing: only Add My Data hands the spreadsheet over.
        EXPECT_EQ(user.Save(saved).saved, saved);
        EXPECT_FALSE(LHExcelMediator::GetInstance()->IsMarkedForImport());
        EXPECT_TRUE(user.AddMyData().problem.empty());
    });
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kCustomers);
    ASSERT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    ASSERT_TRUE(LHExcelMediator::GetInstance()->IsMarkedForImport());
    ASSERT_EQ(ImportedName(), saved.string());

    manager.SetFilePath(Util::TString<char>(ImportedName().c_str()));
    RecordingNotify notify;
    ASSERT_TRUE(manager.Import(&notify).Succeeded());
    EXPECT_EQ(notify.startedWith, ImportTypes::kCustomer);
    // One entry for each row in sheet order: Bolt, the second, is reported as failed. It counts as
    // an error and not as imported, although the checks below find all three names stored.
    EXPECT_THAT(notify.rows, ElementsAre(true, false, true));
    EXPECT_EQ(notify.ended, true);
    EXPECT_EQ(manager.GetImportedCount(), 2);
    EXPECT_EQ(manager.GetErrorCount(), 1);
    {
        // The block ends this reading of the company file before the second import changes it; the
        // later checks read it afresh.
        const StoredFile stored = Stored();
        EXPECT_THAT(stored.Column("SELECT full_name FROM names WHERE kind = 0 ORDER BY full_name"),
                    ElementsAre("Acme", "Bolt", "Cole"));
        EXPECT_EQ(stored.Value("SELECT phone FROM names WHERE full_name = 'Acme'"), "555-0100");
        EXPECT_EQ(stored.Value("SELECT email FROM names WHERE full_name = 'Cole'"), "cole@cole.test");
        // The row with errors was saved without its bad field.
        EXPECT_EQ(stored.Value("SELECT middle_initial FROM names WHERE full_name = 'Bolt'"), "");
    }

    const std::filesystem::path errors = m_folder / "my customers-Errors.xlsx";
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        // Row 1 holds the headings, so row 2 is the first data row. Bolt was the second customer
        // but comes first here, because the error workbook holds the failed row and not the good
        // ones.
        const std::string row = RowOf(user.WorkingCopy(), 2);
        EXPECT_THAT(row, HasSubstr("Bolt|||Bob|Robertson|Bolt"));
        EXPECT_THAT(row, HasSubstr("Middle Initial: "));
        EXPECT_THAT(row, HasSubstr("Partially Imported\""));
        // E2 is the fifth field of that row, the middle initial, and the cell itself must carry a
        // comment.
        EXPECT_EQ(RunPython("import openpyxl, sys\n"
                            "print(openpyxl.load_workbook(sys.argv[1])['Data']['E2'].comment is not None)\n",
                            {user.WorkingCopy().string()}),
                  "True\n");
        FillIn(user.WorkingCopy(), "[['Bolt', None, None, 'Bob', 'R', 'Bolt']]");
        // Add My Data saves over the error workbook itself, so that is the file the next import is
        // given.
        EXPECT_EQ(user.AddMyData().saved, errors);
    });
    manager.ShowErrorWorkbook();
    ASSERT_TRUE(LHExcelMediator::GetInstance()->IsMarkedForImport());
    ASSERT_EQ(ImportedName(), errors.string());

    manager.SetFilePath(Util::TString<char>(ImportedName().c_str()));
    // An import works without anyone to notify, and its counts start again: 1 and 0, not added to
    // the 2 and 1 of the first round.
    ASSERT_TRUE(manager.Import(nullptr).Succeeded());
    EXPECT_EQ(manager.GetImportedCount(), 1);
    EXPECT_EQ(manager.GetErrorCount(), 0);
    const StoredFile stored = Stored();
    // Still three: the corrected row changed the Bolt already stored and did not add a fourth
    // customer.
    EXPECT_EQ(stored.Number("SELECT COUNT(*) FROM names WHERE kind = 0"), 3);
    EXPECT_EQ(stored.Value("SELECT middle_initial FROM names WHERE full_name = 'Bolt'"), "R");
    EXPECT_EQ(stored.Value("SELECT last_name FROM names WHERE full_name = 'Bolt'"), "Bolt");
}

TEST_F(TemplateImport, ClosingTheSpreadsheetMarksNothingAndKeepsTheUsersTyping)
{
    // The path is kept outside the callback because it is needed after the session has gone.
    std::filesystem::path copy;
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        copy = user.WorkingCopy();
        FillIn(copy, "[['Acme']]");
        EXPECT_TRUE(user.HasUnsavedTyping());
        user.Close();
    });
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kVendors);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    EXPECT_FALSE(LHExcelMediator::GetInstance()->IsMarkedForImport());
    // Dropping the sessions is the moment when an untouched working copy is deleted, so the file
    // is checked after it. This one was typed in and has to stay.
    m_sessions.clear();
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_THAT(RowOf(copy, 2), HasSubstr("Acme"));
}

TEST_F(TemplateImport, TypingThatIsNotSavedMakesTheCentreAskBeforeItCloses)
{
    // The manager is made before the callback, which asks it questions while its own launch is
    // still running.
    TemplateImportManager manager;
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        // An open workbook alone doesn't count; it takes typing that is not saved, and
        // NoticeTyping has to be called for the session to see it.
        EXPECT_FALSE(manager.HasOpenedExcelInstances(false));
        FillIn(user.WorkingCopy(), "[['Acme']]");
        user.NoticeTyping();
        EXPECT_TRUE(manager.HasOpenedExcelInstances(false));
        // Only a call with true asks the user. Answer 1 keeps the centre open and answer 0 lets it
        // close, and exactly two questions show that the calls with false asked nothing.
        m_frontEnd.answers = {1, 0};
        EXPECT_TRUE(manager.HasOpenedExcelInstances(true));
        EXPECT_FALSE(manager.HasOpenedExcelInstances(true));
        EXPECT_THAT(m_frontEnd.asked, ElementsAre(HasSubstr("has not been saved"), HasSubstr("has not been saved")));
        user.Close();
    });
    manager.SetTemplateType(TemplateTypes::kCustomers);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    // The typing was never saved, but a closed workbook no longer holds the centre back.
    EXPECT_FALSE(manager.HasOpenedExcelInstances(false));
}

TEST_F(TemplateImport, AnUntouchedWorkingCopyGoesAwayWithItsWorkbook)
{
    std::filesystem::path copy;
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        copy = user.WorkingCopy();
        user.Close();
    });
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kProducts);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    m_sessions.clear();
    // If the callback had never run, the path would be empty and the check below would pass for
    // nothing.
    EXPECT_FALSE(copy.empty());
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(TemplateImport, TheProgramSaysWhenASpreadsheetHadRowsWithErrors)
{
    const std::string company = m_folder / "program books.lhc";
    const ProgramResult made = Ledgerhawk({"new", company});
    ASSERT_EQ(made.status, 0) << made.err;
    // Bolt's middle initial is too long: the row goes in without it and to the error workbook.
    const std::filesystem::path spreadsheet = m_folder / "people.xlsx";
    MakeDataFile(TemplateTypes::kCustomers, {{"Acme"}, {"Bolt", "", "", "Bob", "Robertson"}}, spreadsheet);
    // The program runs without a user, so this script answers its dialogs in turn: it names the
    // spreadsheet, starts the import, closes the centre and continues past the next dialog.
    const std::string answers = m_folder.Write("centre.answers", R"(dialog 3000
  click "Find It Now"
  set "#112" ")" + spreadsheet.string() + R"("
  click "Add My Data Now"
  click "Close"
dialog 2215
  click Continue
)");
    const ProgramResult run = Ledgerhawk({"--answers", answers, "import", company});
    // Status 3 and not 0 reports the row with errors, although the count below finds both
    // customers stored.
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(StoredValue(company, "SELECT count(*) FROM names WHERE full_name IN ('Acme', 'Bolt')"), "2");
}

} // namespace
} // namespace Testing
