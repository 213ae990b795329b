// Targets that can't take a report: each gives one message and exit status 1, an existing file stays byte for byte
// and no new file is left.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

using namespace Testing;

namespace
{

class BadTarget : public ::testing::Test
{
protected:
    // The set-up uses EXPECT because an ASSERT returns from its function, which a constructor
    // doesn't allow.
    BadTarget()
    {
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
        // Enough lines that the list of transactions outgrows the space that a full disk leaves.
        std::ostringstream journal;
        journal << "number,date,type,name,account,amount,memo\n";
        // Two lines share a number and balance: B0 is Rent 10.00 against Checking -10.00. 400
        // rounds give 800 lines.
        for (int i = 0; i < 400; ++i)
            journal << "B" << i << ",2030-02-01,journal,,Rent,10.00,line " << i << "\n"
                    << "B" << i << ",2030-02-01,journal,,Checking,-10.00,\n";
        EXPECT_EQ(Ledgerhawk({"post", m_company, m_folder.Write("more.csv", journal.str())}).status, 0);
    }

    /// Every file in the folder, hidden ones included, with its bytes.
    static std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
    {
        // The map is sorted by path, so two listings compare equal whatever order the directory is
        // read in. A new, missing or changed file makes them differ.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                found[entry.path().lexically_relative(folder).string()] = FileContent(entry.path());
        return found;
    }

    /// The workbook files in the folder, with their bytes.
    std::map<std::string, std::string> Workbooks() const
    {
        // Limited to .xlsx so that a change to the company file, which lies in the same folder,
        // doesn't count as damage to a target. A folder with that ending isn't a regular file and
        // is left out.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path()))
            if (entry.is_regular_file() && entry.path().extension() == ".xlsx")
                found[entry.path().lexically_relative(m_folder.Path()).string()] = FileContent(entry.path());
        return found;
    }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(BadTarget, GivesOneMessageAndLeavesEveryFileAsItWas)
{
    const std::string ledgerhawk = (BuildDirectory() / "bin" / "ledgerhawk").string();
    // A disk that holds the company file's journal but not the workbook.
    const auto onAFullDisk = [&](const std::vector<std::string>& arguments) {
        // The limit counts blocks of 512 bytes, so no file may grow past 64 * 512 = 32768 bytes.
        // Going past it normally kills the process with SIGXFSZ; the empty trap ignores the
        // signal, which stays ignored across exec, and the write fails with an error that the
        // program can report. With exec the shell is replaced, and the exit status is the
        // program's own.
        std::string command = "trap '' XFSZ; ulimit -f 64; exec \"" + ledgerhawk + "\"";
        // Double quotes keep an argument with spaces in one piece. The shell still interprets $,
        // backquotes and double quotes inside them, so the cases must not contain these.
        for (const std::string& argument : arguments)
            command += " \"" + argument + "\"";
        return RunProgram({"sh", "-c", command}, m_folder.Path());
    };
    const auto plainly = [&](const std::vector<std::string>& arguments) {
        return Ledgerhawk(arguments, m_folder.Path());
    };
    // Made without the limit, because the last case needs an existing workbook to add a sheet to.
    ASSERT_EQ(plainly({"export", m_company, "transaction-detail", "--to", "kept.xlsx"}).status, 0);
    RunPython("import openpyxl, sys\nbook = openpyxl.Workbook()\nbook.active.title = 'Data'\n"
              "book.active['A1'] = 'mine'\nbook.active.protection.sheet = True\nbook.save(sys.argv[1])\n",
              {m_folder / "protected.xlsx"});
    // Starts as a zip file does, and so as a real .xlsx does, but nothing readable follows. The
    // length of 4 is given so that just these bytes are taken.
    m_folder.Write("damaged.xlsx", std::string("PK\x03\x04", 4) + " not a workbook at all");
    std::filesystem::create_directory(m_folder / "folder.xlsx");

    struct Case
    {
        const char* what;
        std::vector<std::string> arguments;
        std::function<ProgramResult(const std::vector<std::string>&)> run;
        /// The one message, all of standard error.
        std::string message;
    };
    const std::string notAWorkbook = "Excel could not open the data file.\n";
    // The arguments of a case are appended to "export", the company file and the report's name.
    // Paths are relative to the scratch folder, where both runners start the program.
    const Case cases[] = {
        {"a folder that isn't there",
         {"--to", "missing/book.xlsx"},
         plainly,
         "ledgerhawk export: cannot make missing/book.xlsx.\n"},
        {"a folder in the file's place", {"--to", "folder.xlsx"}, plainly, notAWorkbook},
        {"a damaged workbook", {"--to", "damaged.xlsx"}, plainly, notAWorkbook},
        {"a protected worksheet",
         {"--to", "protected.xlsx", "--replace", "--sheet", "Data"},
         plainly,
         "Excel does not permit exporting to a protected or shared worksheet or adding a sheet to a protected "
         "workbook. \nUse the Excel Tools menu to change the workbook or worksheet settings and then try to export "
         "the report again.\n"},
        {"a full disk, new file", {"--to", "new.xlsx"}, onAFullDisk, "ledgerhawk export: cannot save new.xlsx.\n"},
        {"a full disk, existing file",
         {"--to", "kept.xlsx", "--sheet", "Again"},
         onAFullDisk,
         "ledgerhawk export: cannot save kept.xlsx.\n"},
    };
    // Taken after the targets are prepared and not renewed in the loop. It holds kept.xlsx,
    // protected.xlsx and damaged.xlsx, so a leftover new.xlsx would show up as an extra entry.
    const auto before = Workbooks();
    for (const Case& target : cases)
    {
        std::vector<std::string> arguments = {"export", m_company, "transaction-detail"};
        arguments.insert(arguments.end(), target.arguments.begin(), target.arguments.end());
        const ProgramResult result = target.run(arguments);
        EXPECT_EQ(result.status, 1) << target.what << "\n" << result.err;
        // Compares the whole of standard error, so a second message or an added line fails as
        // well.
        EXPECT_EQ(result.err, target.message) << target.what;
        EXPECT_EQ(result.out, "") << target.what;
        EXPECT_EQ(Workbooks(), before) << target.what;
    }
}

TEST_F(BadTarget, ReadOnlyOrHeldFilesAreRefusedAsTheSystemRefusesThem)
{
    // Read-only means that no one may write, whoever runs the export; a lock file beside a file means that another
    // program has it open.
    const std::filesystem::path targets = m_folder.Path() / "targets";
    // A folder of its own keeps the company file out of the comparison, so FilesIn can take in
    // every file here, lock files and leftovers included.
    std::filesystem::create_directory(targets);
    // These exports have to succeed, so they come before the permissions and the lock files that
    // make the same targets refuse.
    for (const char* book : {"p.xlsx", "held.xlsx"})
        ASSERT_EQ(Ledgerhawk({"export", m_company, "balance-sheet", "--to", book, "--sheet", "BS"}, targets).status, 0);
    for (const char* other : {"q.csv", "q.xml", "q.xaml", "held.csv"})
        m_folder.Write("targets/" + std::string(other), "the user's own\n");
    // By default permissions() replaces the whole mode, so the files end up as 0444, with no write
    // bit for anyone.
    for (const char* readOnly : {"p.xlsx", "q.csv", "q.xml", "q.xaml"})
        std::filesystem::permissions(targets / readOnly, std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
    // Two ways of naming a lock file are covered: ".~lock.", the name and "#", as LibreOffice does
    // it, and "~$" before the name, as Excel does it.
    m_folder.Write("targets/.~lock.held.xlsx#", "someone,host,2024");
    m_folder.Write("targets/~$held.csv", "someone");

    struct Case
    {
        std::vector<std::string> arguments;
        /// The one message, all of standard error.
        std::string message;
    };
    const std::string unsaved = "ledgerhawk export: cannot save ";
    const std::string unwritten = "ledgerhawk export: cannot write ";
    // Workbooks are refused with "cannot save", the other formats with "cannot write". The
    // read-only workbook is tried with a new sheet, a replaced one and an updated one, since a
    // refusal in one mode doesn't prove the others.
    const Case cases[] = {
        {{"--to", "p.xlsx", "--sheet", "Again"}, unsaved + "p.xlsx.\n"},
        {{"--to", "p.xlsx", "--sheet", "BS", "--replace"}, unsaved + "p.xlsx.\n"},
        {{"--to", "p.xlsx", "--sheet", "BS", "--update"}, unsaved + "p.xlsx.\n"},
        {{"--to", "held.xlsx", "--sheet", "Again"}, unsaved + "held.xlsx.\n"},
        {{"--to", "q.csv"}, unwritten + "q.csv.\n"},
        {{"--to", "held.csv"}, unwritten + "held.csv.\n"},
        {{"--to", "q.xml"}, unwritten + "q.xml.\n"},
        {{"--to", "q.xml", "--simple"}, unwritten + "q.xml.\n"},
        {{"--to", "q.xaml"}, unwritten + "q.xaml.\n"},
    };
    // Includes the two lock files, so an export that removed one would fail the comparison too.
    const auto before = FilesIn(targets);
    for (const Case& target : cases)
    {
        std::vector<std::string> arguments = {"export", m_company, "balance-sheet"};
        arguments.insert(arguments.end(), target.arguments.begin(), target.arguments.end());
        // Labels a failure with the first two arguments, such as "--to p.xlsx", so a case has to
        // begin with "--to" and the file. The three cases for p.xlsx share a label; the message
        // printed with it helps to tell where the loop stood.
        const std::string what = target.arguments[0] + " " + target.arguments[1];
        const ProgramResult result = Ledgerhawk(arguments, targets);
        EXPECT_EQ(result.status, 1) << what << "\n" << result.err;
        EXPECT_EQ(result.err, target.message) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_EQ(FilesIn(targets), before) << what;
    }
}

} // namespace
