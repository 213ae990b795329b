// "export" without a file: the user chooses in the export dialog, here answered from a script, and the report goes
// where the dialog says. Targets that can't take the report give one message and stay as they were.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;
using ::testing::HasSubstr;

namespace
{

class ExportFromDialog : public ::testing::Test
{
protected:
    ExportFromDialog() { EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0); }

    /// Runs "export" on the books with the dialog answered by the script.
    ProgramResult Answered(const std::string& script, const std::string& report = "profit-and-loss")
    {
        // The script has the same name on each call, so a test can run several scripts one after
        // the other. Its ending keeps it out of what Written lists.
        const std::string answers = m_folder.Write("dialog.answers", script);
        return Ledgerhawk({"--answers", answers, "export", m_company, report}, m_folder.Path());
    }

    std::string Sheets(const std::string& file)
    {
        // Prints the sheet names in their order in the workbook, then the title of the sheet that
        // is shown on opening. The two can differ, as with a tips sheet that stands first but
        // isn't the active one.
        return RunPython("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                         "print(book.sheetnames, book.active.title)\n",
                         {file});
    }

    /// The workbooks and other files that an export could have written.
    std::vector<std::string> Written() const
    {
        // Looks at the top level of the folder and at three endings. The company file and the
        // script are there after any run and must not count as output.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            if (const std::string extension = entry.path().extension().string();
                extension == ".xlsx" || extension == ".xls" || extension == ".csv")
                found.push_back(entry.path().filename().string());
        return found;
    }

    ScratchFolder m_folder;
    // Built from m_folder, so it has to stay declared after it.
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(ExportFromDialog, ANewWorkbookIsSavedWhereTheUserSaysWithTheTipsInFront)
{
    // The script gives the full path, and the program prints the path as it was given. That is why
    // the expected output is the whole path and not just "pl.xlsx".
    const std::string book = m_folder / "pl.xlsx";
    const ProgramResult result = Answered("dialog \"Send Report to Excel\"\n  click \"Export\"\n"
                                          "dialog \"Save Workbook As\"\n  file \"" +
                                          book + "\"\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, book + "\n");
    EXPECT_EQ(Sheets(book), "['Ledgerhawk Desktop Export Tips', 'Sheet1'] Sheet1\n");
}

TEST_F(ExportFromDialog, AReplacedWorksheetsWorkbookIsOfferedAgainNextTime)
{
    const std::string book = m_folder / "book.xlsx";
    // Made directly from the command line, so that the dialog runs below find a workbook with a
    // sheet "Data" to replace. The three runs after it build on each other and on the same company
    // file.
    ASSERT_EQ(Ledgerhawk({"export", m_company, "balance-sheet", "--to", book, "--sheet", "Data"}).status, 0);
    const ProgramResult first = Answered("dialog \"Send Report to Excel\"\n"
                                         "  click \"Replace an existing worksheet\"\n"
                                         "  set \"Select workbook\" \"" +
                                         book +
                                         "\"\n"
                                         "  set \"Worksheet\" \"Data\"\n"
                                         "  click \"Export\"\n"
                                         "dialog \"Replace the Worksheet\"\n  click \"Replace\"\n");
    ASSERT_EQ(first.status, 0) << first.err;
    // The workbook is remembered for the report: choosing the sheet is enough.
    const ProgramResult again = Answered("dialog \"Send Report to Excel\"\n"
                                         "  click \"Replace an existing worksheet\"\n"
                                         "  set \"Worksheet\" \"Data\"\n"
                                         "  click \"Export\"\n"
                                         "dialog \"Replace the Worksheet\"\n  click \"Replace\"\n");
    ASSERT_EQ(again.status, 0) << again.err;
    // The second script names no workbook, so this path can come from nowhere but the choice kept
    // from the first run.
    EXPECT_EQ(again.out, book + "\n");
    EXPECT_EQ(RunPython("import openpyxl, sys\nsheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
                        "print(any(c.value == 'Net Income' for c in sheet['A']))\n",
                        {book}),
              "True\n");
    // Declining to replace the worksheet's content leaves the workbook as it was.
    const std::string before = FileContent(book);
    // The same script as before except for the last answer, so the refusal to replace is the one
    // thing that can make the outcome differ.
    const ProgramResult declined = Answered("dialog \"Send Report to Excel\"\n"
                                            "  click \"Replace an existing worksheet\"\n"
                                            "  set \"Worksheet\" \"Data\"\n"
                                            "  click \"Export\"\n"
                                            "dialog \"Replace the Worksheet\"\n  click \"Cancel\"\n");
    EXPECT_EQ(declined.status, 1);
    EXPECT_EQ(declined.out, "");
    // Compares bytes, not cells: even saving the workbook again with the same content could show
    // up here.
    EXPECT_EQ(FileContent(book), before);
}

TEST_F(ExportFromDialog, ACommaSeparatedFileIsWrittenByTheHost)
{
    // This choice leads to "Create Disk File" for the name, where a new workbook leads to "Save
    // Workbook As".
    const std::string csv = m_folder / "pl.csv";
    const ProgramResult result = Answered("dialog \"Send Report to Excel\"\n"
                                          "  click \"Create a comma separated values (.csv) file\"\n"
                                          "  click \"Export\"\n"
                                          "dialog \"Create Disk File\"\n  file \"" +
                                          csv + "\"\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // The header row starts with an empty cell over the row titles, and lines end in CR LF.
    EXPECT_THAT(FileContent(csv), HasSubstr(",Total\r\nIncome,"));
}

TEST_F(ExportFromDialog, ACancelledOrRefusedDialogWritesNothing)
{
    // The first script cancels at once. The second asks for an update without choosing a workbook,
    // is told that one has to be specified, and then cancels. Its Cancel belongs to the export
    // dialog's own block, not to the message's, which is answered with OK.
    for (const char* script : {"dialog \"Send Report to Excel\"\n  click \"Cancel\"\n",
                               "dialog \"Send Report to Excel\"\n"
                               "  click \"Update an existing worksheet\"\n"
                               "  click \"Export\"\n"
                               "  click \"Cancel\"\n"
                               "dialog \"You have to specify the Excel data file.\"\n  click \"OK\"\n"})
    {
        const ProgramResult result = Answered(script);
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_THAT(result.err, HasSubstr("the export was cancelled; nothing was written.")) << script;
        EXPECT_EQ(result.out, "");
    }
    // Looks once after both scripts, so a file from either run fails the test.
    EXPECT_TRUE(Written().empty());
}

} // namespace
