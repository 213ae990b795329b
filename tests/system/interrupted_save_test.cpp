// A save that dies part way, killed or out of room, leaves the user's file as it was; an import that is killed leaves
// a sound company file, with each record either whole or absent.

#include "running_program.h"
#include "tests/support/files/locations.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

using namespace Testing;
namespace fs = std::filesystem;

namespace
{

constexpr std::chrono::milliseconds kSaveWait{20'000};
constexpr std::chrono::milliseconds kImportWait{60'000};
constexpr std::chrono::milliseconds kLookAgain{2};
constexpr int kAttempts = 20;
constexpr std::size_t kSmallDisk = 256 * 1024;
constexpr int kImportedRows = 3000;
constexpr int kCommittedBeforeKill = 100;
constexpr int kJournalEntries = 400;

std::string Program()
{
    return (BuildDirectory() / "bin" / "ledgerhawk").string();
}

ProgramResult Ledgerhawk(std::vector<std::string> arguments, const fs::path& folder)
{
    arguments.insert(arguments.begin(), Program());
    return RunProgram(arguments, folder);
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The hidden file that a save writes beside its target before it takes the target's place.
bool IsTemporaryOf(const std::string& name, const std::string& target)
{
    return name.starts_with("." + target + ".");
}

std::vector<fs::path> TemporaryFiles(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("."))
            found.push_back(entry.path());
    return found;
}

// The moments of a save at which it is killed: as its temporary file appears, and as the first bytes go into it. (The
// moment between its close and its rename is too short to hit.)
constexpr std::array<uint32_t, 2> kMoments{IN_CREATE, IN_MODIFY};

// Runs the command in the working folder once for each moment of a save into `folder`, and kills it then, again when it
// ended first. Before each run `remember` takes note of the files as they are; after a kill that came before the save
// was done, `check` looks at what is left, and the temporary file is cleared away. Returns the moments hit.
int KillsInsideTheSave(const std::vector<std::string>& command, const fs::path& working, const fs::path& folder,
                       const std::function<bool(const std::string&)>& isTemporary,
                       const std::function<void()>& remember, const std::function<void()>& check)
{
    int hit = 0;
    for (const uint32_t moment : kMoments)
        for (int attempt = 0; attempt < kAttempts; ++attempt)
        {
            // A run that the kill reached too late has saved, so the files to keep are those it left.
            remember();
            const FolderWatch watch(folder, moment);
            RunningProgram saving(command, working);
            if (watch.WaitForFile(isTemporary, kSaveWait))
                saving.Kill();
            saving.Wait();
            // A temporary file left behind means the kill came before it took the target's place.
            const std::vector<fs::path> left = TemporaryFiles(folder);
            if (left.empty())
                continue;
            ++hit;
            check();
            for (const fs::path& file : left)
                fs::remove(file);
            break;
        }
    return hit;
}

void ExpectWholeWorkbook(const fs::path& file)
{
    EXPECT_NO_THROW(RunPython("import sys, zipfile, openpyxl\n"
                              "assert zipfile.ZipFile(sys.argv[1]).testzip() is None\n"
                              "openpyxl.load_workbook(sys.argv[1])\n",
                              {file.string()}))
        << file;
}

class InterruptedSave : public ::testing::Test
{
protected:
    InterruptedSave()
    {
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}, m_folder.Path()).status, 0);
        // Enough lines that the transaction detail takes a while to write.
        std::string journal = "number,date,type,name,account,amount,memo\n";
        for (int entry = 0; entry < kJournalEntries; ++entry)
        {
            const std::string number = "J" + std::to_string(entry);
            journal += number + ",2030-01-05,journal,,Rent,12.50,line " + std::to_string(entry) + "\n";
            journal += number + ",2030-01-05,journal,,Checking,-12.50,\n";
        }
        EXPECT_EQ(Ledgerhawk({"post", m_company, m_folder.Write("journal.csv", journal)}, m_folder.Path()).status, 0);
    }

    std::vector<std::string> Export(const std::string& report, const fs::path& book) const
    {
        return {Program(), "export", m_company, report, "--to", book.string()};
    }

    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(InterruptedSave, AKilledExportLeavesTheOldWorkbookWhole)
{
    const fs::path book = m_folder.Path() / "book.xlsx";
    ASSERT_EQ(Ledgerhawk({"export", m_company, "balance-sheet", "--to", book.string()}, m_folder.Path()).status, 0);
    std::string before;

    const int hit = KillsInsideTheSave(
        Export("transaction-detail", book), m_folder.Path(), m_folder.Path(),
        [](const std::string& name) { return IsTemporaryOf(name, "book.xlsx"); }, [&] { before = Bytes(book); },
        [&] {
            EXPECT_EQ(Bytes(book), before);
            ExpectWholeWorkbook(book);
        });
    EXPECT_EQ(hit, static_cast<int>(kMoments.size())) << "an export wasn't caught at each moment of its save";
    // The workbook still takes the next export.
    ASSERT_EQ(Ledgerhawk({"export", m_company, "transaction-detail", "--to", book.string()}, m_folder.Path()).status,
              0);
    ExpectWholeWorkbook(book);
}

TEST_F(InterruptedSave, AKilledLetterSaveLeavesTheLettersBeforeItWhole)
{
    const std::vector<std::string> letters = {Program(),    "letters",    m_company,
                                              "collection", "--template", "Friendly collection"};
    ASSERT_EQ(RunProgram(letters, m_folder.Path()).status, 0);
    const fs::path saved = m_folder.Path() / "Company Letters";
    const auto Files = [&] {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(saved))
            if (!entry.path().filename().string().starts_with("."))
                files[entry.path()] = Bytes(entry.path());
        return files;
    };
    std::map<fs::path, std::string> before = Files();
    ASSERT_EQ(before.size(), 1U);

    // The letters already saved are untouched, and nothing half written has a letter's name.
    const int hit = KillsInsideTheSave(
        letters, m_folder.Path(), saved, [](const std::string& name) { return name.starts_with(".Collections_"); },
        [&] { before = Files(); },
        [&] {
            const std::map<fs::path, std::string> after = Files();
            for (const auto& [file, bytes] : before)
                EXPECT_EQ(after.at(file), bytes) << file;
            for (const auto& [file, bytes] : after)
            {
                if (!before.contains(file))
                {
                    EXPECT_NO_THROW(RunPython("import sys, docx\ndocx.Document(sys.argv[1])\n", {file.string()}))
                        << file;
                }
            }
        });
    EXPECT_EQ(hit, static_cast<int>(kMoments.size())) << "letters weren't caught at each moment of their save";
}

TEST_F(InterruptedSave, AFullDiskFailsTheSaveAndLeavesTheOldFileWhole)
{
    const fs::path out = m_folder.Path() / "out";
    const SmallDisk disk(out, kSmallDisk);
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system can't be mounted here";

    const fs::path book = out / "book.xlsx";
    ASSERT_EQ(Ledgerhawk({"export", m_company, "balance-sheet", "--to", book.string()}, m_folder.Path()).status, 0);
    const std::string before = Bytes(book);
    disk.Fill();

    const ProgramResult full =
        Ledgerhawk({"export", m_company, "transaction-detail", "--to", book.string()}, m_folder.Path());
    EXPECT_NE(full.status, 0) << "a save that found no room was reported as done";
    EXPECT_FALSE(full.err.empty());
    EXPECT_EQ(Bytes(book), before);
    EXPECT_TRUE(TemporaryFiles(out).empty()) << "a failed save leaves no temporary file";

    // Letters that find no room fail too, and leave no half-written letter behind.
    const SmallDisk letters(m_folder.Path() / "Company Letters", kSmallDisk);
    ASSERT_TRUE(letters.Mounted());
    letters.Fill();
    const ProgramResult unwritten =
        Ledgerhawk({"letters", m_company, "collection", "--template", "Friendly collection"}, m_folder.Path());
    EXPECT_NE(unwritten.status, 0) << "letters that found no room were reported as written";
    for (const auto& entry : fs::directory_iterator(m_folder.Path() / "Company Letters"))
        EXPECT_EQ(entry.path().filename(), "filler") << "left behind: " << entry.path();
}

TEST(InterruptedImport, LeavesASoundCompanyFileWithWholeRecordsOnly)
{
    const ScratchFolder folder;
    const std::string company = folder / "books.lhc";
    ASSERT_EQ(Ledgerhawk({"new", company, "--sample"}, folder.Path()).status, 0);
    std::string rows = "Job or Customer Name,Company Name,Phone,Opening Balance\r\n";
    for (int row = 0; row < kImportedRows; ++row)
        rows += "Imported " + std::to_string(row) + ",Company " + std::to_string(row) + ",555-" + std::to_string(row) +
                "," + std::to_string(row) + ".25\r\n";
    const std::string file = folder.Write("customers.csv", rows);
    const std::string countImported = "SELECT count(*) FROM names WHERE full_name LIKE 'Imported %'";

    RunningProgram importing({Program(), "import", company, "customers", file}, folder.Path());
    bool killed = false;
    for (const auto end = std::chrono::steady_clock::now() + kImportWait;
         !killed && std::chrono::steady_clock::now() < end;)
    {
        try
        {
            const std::string committed = StoredValue(company, countImported);
            killed = !committed.empty() && std::stoi(committed) >= kCommittedBeforeKill;
        }
        catch (const std::exception&)
        {
            // The writer may hold the file for a moment; look again.
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    ASSERT_TRUE(killed) << "the import never committed " << kCommittedBeforeKill << " records";
    importing.Kill();
    importing.Wait();

    EXPECT_EQ(StoredValue(company, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(StoredValue(company, "SELECT count(*) FROM pragma_foreign_key_check"), "0");
    const int imported = std::stoi(StoredValue(company, countImported));
    EXPECT_LT(imported, kImportedRows) << "the import ended before the kill";
    // Every record that went in has all its fields: each row's own name, company, phone and balance, in cents.
    EXPECT_EQ(StoredValue(company, "SELECT count(*) FROM names WHERE full_name LIKE 'Imported %' AND NOT ("
                                   "company_name = 'Company ' || substr(full_name, 10) AND "
                                   "phone = '555-' || substr(full_name, 10) AND "
                                   "opening_balance = CAST(substr(full_name, 10) AS INTEGER) * 100 + 25)"),
              "0");

    // The program takes the company file again, lists what went in and imports more.
    const ProgramResult listed = Ledgerhawk({"list", company, "customers"}, folder.Path());
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("Imported 0"), std::string::npos);
    const std::string more =
        folder.Write("more.csv", "Job or Customer Name,Company Name\r\nLatecomer,Latecomer Ltd\r\n");
    const ProgramResult again = Ledgerhawk({"import", company, "customers", more}, folder.Path());
    EXPECT_EQ(again.status, 0) << again.err;
}

} // namespace
