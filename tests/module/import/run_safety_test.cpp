// What the run owes the company file and the user's disk: a commit that fails stops the run and counts nothing of
// it, a row with a bad opening balance stays out after a preview as well, and the data file's temporary copy is
// new and private.

#include "import_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Testing;
using ::testing::ElementsAre;

namespace
{

class RunSafety : public ImportTest
{
};

TEST_F(RunSafety, AFailedCommitFailsTheRunAndCountsNoneOfItsRows)
{
    std::string csv = "Name\n";
    for (int row = 1; row <= 30; ++row)
        csv += (row == 3 ? std::string("Doomed") : "Customer " + std::to_string(row)) + "\n";
    const std::string file = m_folder.Write("customers.csv", csv);
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1});
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    // The company file takes the rows but refuses their commit, as it does a constraint that only the commit checks.
    m_company->Database().Execute("CREATE TEMP TABLE wanted (id INTEGER PRIMARY KEY)");
    m_company->Database().Execute(
        "CREATE TEMP TABLE wanting (id INTEGER REFERENCES wanted (id) DEFERRABLE INITIALLY DEFERRED)");
    m_company->Database().Execute("CREATE TEMP TRIGGER refuse_commit AFTER INSERT ON main.names "
                                  "WHEN NEW.full_name = 'Doomed' BEGIN INSERT INTO wanting VALUES (1); END");

    const Util::Status run = m_manager->Import(static_cast<std::uint32_t>(mapping));
    EXPECT_TRUE(run.Failed());
    EXPECT_EQ(m_manager->GetImportedCount(), 0);
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM names"), 0);
}

/// The company file takes the named row but refuses the commit that holds it, as it does a constraint that only the
/// commit checks.
void RefuseTheCommitOf(Host::Company& company, const std::string& fullName)
{
    company.Database().Execute("CREATE TEMP TABLE wanted (id INTEGER PRIMARY KEY)");
    company.Database().Execute(
        "CREATE TEMP TABLE wanting (id INTEGER REFERENCES wanted (id) DEFERRABLE INITIALLY DEFERRED)");
    company.Database().Execute("CREATE TEMP TRIGGER refuse_commit AFTER INSERT ON main.names WHEN NEW.full_name = '" +
                               fullName + "' BEGIN INSERT INTO wanting VALUES (1); END");
}

TEST_F(RunSafety, ACommitFollowsEveryTwentyFifthRowReadBlankAndFaultyOnesIncluded)
{
    // Rows 1 to 25 are read before the first commit: 22 customers, two blank rows and one that fails its check.
    std::string csv = "Name,Balance\n";
    for (int row = 1; row <= 30; ++row)
        csv += row == 5 || row == 10 ? std::string("\n")
               : row == 7            ? std::string("Faulty,12x\n")
               : row == 26           ? std::string("Doomed,1.00\n")
                                     : "Customer " + std::to_string(row) + ",1.00\n";
    RefuseTheCommitOf(*m_company, "Doomed");

    const Util::Status run = Run(m_folder.Write("customers.csv", csv), AddMapping(ImportTypes::kCustomer, {1, 2}));
    EXPECT_TRUE(run.Failed());
    EXPECT_EQ(m_manager->GetImportedCount(), 22);
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM names"), 22);
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM names WHERE full_name IN ('Customer 25', 'Customer 27')"), 1);
}

TEST_F(RunSafety, InMultiUserModeEachRowStandsAlone)
{
    m_folder.Write("ledgerhawk-data.ini", "[HOST]\nMULTIUSER=1\n");
    std::string csv = "Name\n";
    for (int row = 1; row <= 30; ++row)
        csv += (row == 3 ? std::string("Doomed") : "Customer " + std::to_string(row)) + "\n";
    RefuseTheCommitOf(*m_company, "Doomed");

    // No transaction holds the rows together: the refused one is logged, and the others are stored.
    EXPECT_TRUE(Run(m_folder.Write("customers.csv", csv), AddMapping(ImportTypes::kCustomer, {1})).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 29);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM names"), 29);
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM names WHERE full_name = 'Doomed'"), 0);
}

/// A list whose second row has a bad figure in the field that keeps a row out.
struct BlockingCase
{
    ImportTypeId type;
    std::vector<std::uint16_t> fields;
    const char* file;
    const char* stored;
};

class BlockingField : public ImportTest, public ::testing::WithParamInterface<BlockingCase>
{
};

TEST_P(BlockingField, KeepsTheRowOutAfterAPreviewChecked)
{
    const BlockingCase given = GetParam();
    Host::NameRecord vendor;
    vendor.kind = Host::NameKind::Vendor;
    vendor.fullName = "Acme";
    m_company->SaveName(vendor);
    for (const char* name : {"Nails", "Screws"})
    {
        Host::ItemRecord item;
        item.fullName = name;
        item.type = Host::ItemType::InventoryPart;
        m_company->SaveItem(item);
    }
    const std::string file = m_folder.Write("rows.csv", given.file);
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const std::int32_t mapping = AddMapping(given.type, given.fields);
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, kErrorsImport);
    ASSERT_TRUE(m_manager->GeneratePreview(static_cast<std::uint32_t>(mapping)).Succeeded());
    // The preview's list checks every record.
    for (std::size_t index = 0; index < m_manager->GetPreviewRecordCount(); ++index)
        m_manager->GetPreviewRecord(index)->Validate(nullptr);

    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    ASSERT_TRUE(m_manager->Import(static_cast<std::uint32_t>(mapping)).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 1);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_THAT(Stored().Column(given.stored), ElementsAre("1"));
}

INSTANTIATE_TEST_SUITE_P(Lists, BlockingField,
                         ::testing::Values(BlockingCase{ImportTypes::kCustomer,
                                                        {1, 2},
                                                        "Name,Balance\nBolt,5.00\nCrane,5x\n",
                                                        "SELECT count(*) FROM names WHERE kind = 0"},
                                           BlockingCase{ImportTypes::kVendorItem,
                                                        {1, 2, 4},
                                                        "Vendor,Item,Cost\nAcme,Nails,1.00\n"
                                                        "Acme,Screws,1x\n",
                                                        "SELECT count(*) FROM vendor_items"}));

TEST_F(RunSafety, TheTemporaryCopyOfTheDataFileIsNewAndForTheUserAlone)
{
    const std::string temporary = m_folder / "tmp";
    std::filesystem::create_directory(temporary);
    const char* previous = std::getenv("TMP");
    const std::string kept = previous != nullptr ? previous : "";
    setenv("TMP", temporary.c_str(), 1);
    const std::string file = m_folder.Write("customers.csv", "Name\nAcme\n");
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    ASSERT_TRUE(
        m_manager->GeneratePreview(static_cast<std::uint32_t>(AddMapping(ImportTypes::kCustomer, {1}))).Succeeded());

    // While the preview reads the file, its copy is there, readable and writable by its owner only.
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary))
        if (entry.is_regular_file())
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename().string().rfind("LHImport", 0), 0u);
    EXPECT_EQ(std::filesystem::status(copies[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FileContent(copies[0]), "Name\nAcme\n");
    m_manager->ResetPreview();
    EXPECT_FALSE(std::filesystem::exists(copies[0]));
    kept.empty() ? unsetenv("TMP") : setenv("TMP", kept.c_str(), 1);
}

} // namespace
