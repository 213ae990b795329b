/*
 * Creates, reopens and refuses company files on disk, checking them through Company and also by
 * SQL on the same path. The fixture only names a path in a scratch folder and creates nothing
 * there, so each test decides what the path holds before Company::Create or Company::Open runs.
 * Refusals are driven by a table of file makers and expected messages, and one parameterized test
 * also checks that the refused file keeps its bytes.
 */
#include "host/company/company.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Host;
using Testing::FileContent;
using ::testing::HasSubstr;
using Testing::ScratchFolder;
using Testing::StoredValue;

namespace
{

class CompanyFile : public ::testing::Test
{
protected:
    ScratchFolder& Folder() { return m_folder; }

private:
    ScratchFolder m_folder;

protected:
    // Built from m_folder, so it must stay declared after it: members are initialized in order of
    // declaration.
    std::string m_file = m_folder / "books.lhc";
};

TEST_F(CompanyFile, NewFileIsOursWithIdentityTermsAndTaxCodes)
{
    const auto company = Company::Create(m_file, "Books");
    EXPECT_EQ(company->Info().name, "Books");
    // The 4 at the start of the third group is the version digit of a random UUID.
    EXPECT_THAT(company->Info().identity, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-.*"));
    EXPECT_EQ(company->FindTerms("net 30")->dueDays, 30);
    EXPECT_TRUE(company->FindTaxCode("TAX")->taxable);
    EXPECT_TRUE(company->FindUser("admin")->administrator);

    // The write-ahead journal mode is recorded in the database file itself, so it can be read back
    // by a query made outside the Company object.
    EXPECT_EQ(StoredValue(m_file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(StoredValue(m_file, "PRAGMA application_id"), std::to_string(0x4C484346));
    EXPECT_EQ(StoredValue(m_file, "SELECT count(*) FROM terms"), "6");
    EXPECT_EQ(StoredValue(m_file, "SELECT identity FROM company"), company->Info().identity);
}

TEST_F(CompanyFile, TwoCompaniesHaveTwoIdentities)
{
    const std::string other = Folder() / "other.lhc";
    EXPECT_NE(Company::Create(m_file, "A")->Info().identity, Company::Create(other, "B")->Info().identity);
}

TEST_F(CompanyFile, NewNeverOverwritesAndAFailedFillLeavesNoFile)
{
    Folder().Write("books.lhc", "the user's own file");
    EXPECT_THROW(Company::Create(m_file, "Books"), CompanyError);
    EXPECT_EQ(FileContent(m_file), "the user's own file");

    const std::string fresh = Folder() / "fresh.lhc";
    // The callback fails while the new company is being filled; the error must reach the caller
    // and the half-made file must go.
    EXPECT_THROW(Company::Create(fresh, "Fresh", [](Company&) { throw CompanyError("stop"); }), CompanyError);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // The one remaining entry is books.lhc, so a temporary or journal file left behind by the
    // failed creation would be noticed too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder().Path()), {}), 1);
}

TEST_F(CompanyFile, AFileOfTheFirstVersionIsBroughtUpToDateAsItOpens)
{
    {
        // The inner scope closes the company before the plain SQLite connection alters its schema.
        const auto company = Company::Create(m_file, "Books");
        ItemRecord item;
        item.fullName = "Hammer";
        company->SaveItem(item);
    }
    sqlite3* database = nullptr;
    sqlite3_open(m_file.c_str(), &database);
    // Takes the file back to version 1 by removing the column that version 2 has and lowering the
    // version number to match.
    EXPECT_EQ(sqlite3_exec(database, "ALTER TABLE items DROP COLUMN amounts_include_tax; PRAGMA user_version = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    const auto company = Company::Open(m_file);
    EXPECT_EQ(StoredValue(m_file, "PRAGMA user_version"), "2");
    // The row saved before the upgrade survives, and the restored column reads 0 for it.
    EXPECT_EQ(StoredValue(m_file, "SELECT full_name || ' ' || amounts_include_tax FROM items"), "Hammer 0");
    ItemRecord taxed = *company->FindItem("hammer");
    taxed.amountsIncludeTax = true;
    company->SaveItem(taxed);
    EXPECT_EQ(StoredValue(m_file, "SELECT amounts_include_tax FROM items"), "1");
}

// One case of the refusal test. The text in what also becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct RefusedFile
{
    const char* what;
    std::function<void(const std::string& file)> make;
    const char* message;
};

// Makes a sound SQLite database that is not a company, so that being readable by SQLite is not
// enough to be accepted.
void MakeForeignDatabase(const std::string& file)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('a')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(database);
}

// A company file whose pages after the header are overwritten.
void MakeDamagedCompany(const std::string& file)
{
    {
        const auto company = Company::Create(file, "Books");
        NameRecord name;
        for (int i = 0; i < 200; ++i)
        {
            // SaveName writes the new id into the record, so without this reset each turn would
            // rename the first customer instead of adding another.
            name.id = kNewRecord;
            name.fullName = "Customer " + std::to_string(i);
            company->SaveName(name);
        }
    }
    std::string bytes = FileContent(file);
    // The first 4096 bytes stay intact, so the file is still recognized as a company file and is
    // reported as damaged rather than as something else.
    for (std::size_t at = 4096; at < bytes.size(); at += 7)
        bytes[at] = '\x5A';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(CompanyFile, AFileThatAnotherProgramHoldsIsSaidToBeInUseNotDamaged)
{
    // The returned company is dropped at once, which closes it before the bytes are read.
    Company::Create(m_file, "Books");
    const std::string before = FileContent(m_file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &other), SQLITE_OK);
    // Setting the name to itself makes the other connection a writer holding the lock without
    // changing any content.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE company SET name = name",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try
    {
        Company::Open(m_file);
        // Unlike FAIL, this does not return from the test, so the rollback and the close below
        // still happen.
        ADD_FAILURE() << "a held file was opened";
    }
    catch (const CompanyError& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("is in use by another program"));
        EXPECT_THAT(error.what(), ::testing::Not(HasSubstr("damaged")));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(FileContent(m_file), before);
}

class RefusedCompanyFile : public CompanyFile, public ::testing::WithParamInterface<RefusedFile>
{
};

TEST_P(RefusedCompanyFile, IsRefusedWithOneMessageAndLeftAsItWas)
{
    GetParam().make(m_file);
    // The "missing" case creates nothing; remembering that lets the test check afterwards that a
    // refused open did not create the file.
    const bool existed = std::filesystem::exists(m_file);
    const std::string before = existed ? FileContent(m_file) : "";
    try
    {
        Company::Open(m_file);
        FAIL() << GetParam().what << " was opened";
    }
    catch (const CompanyError& error)
    {
        // The user must be told both the reason and the path of the file.
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
        EXPECT_THAT(error.what(), HasSubstr(m_file));
    }
    EXPECT_EQ(std::filesystem::exists(m_file), existed);
    if (existed)
    {
        EXPECT_EQ(FileContent(m_file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedCompanyFile,
    ::testing::Values(RefusedFile{"missing", [](const std::string&) {}, "There is no company file"},
                      RefusedFile{"text", [](const std::string& f) { std::ofstream(f) << "a,b\n1,2\n"; },
                                  "is not a company file"},
                      RefusedFile{"empty", [](const std::string& f) { std::ofstream{f}; }, "is not a company file"},
                      RefusedFile{"foreign", MakeForeignDatabase, "is not a company file"},
                      RefusedFile{"damaged", MakeDamagedCompany, "is damaged"}),
    [](const auto& test) { return std::string(test.param.what); });

} // namespace
