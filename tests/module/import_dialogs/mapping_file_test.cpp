/*
 * Writes a company's import mappings to a file and reads them back in another company, checking
 * the bytes on the way and what the user is told. Each test adds mappings through the fixture,
 * exports them, and usually swaps the company underneath before importing. The messages in
 * m_frontEnd.asked build up over a test, so tests that read several files clear the list or expect
 * its whole contents. Damaged files, refused writes and targets that can't be written must leave
 * both the stored mappings and the user's files as they were.
 */
#include "../import/import_fixture.h"
#include "refused_mappings.h"
#include "src/import/dialogs/mapping_file.h"

#include <filesystem>
#include <fstream>

namespace Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Name, Company Name, Phone
const std::vector<std::uint16_t> kCustomerFields = {1, 4, 10};

class MappingFile : public ImportTest
{
protected:
    // Choice 0 exports all the mappings; another value picks one by its id. The target is the same
    // carried.map each time, a name that a later test relies on to read the file again.
    std::string Export(std::int32_t choice = 0)
    {
        const std::string file = m_folder / "carried.map";
        EXPECT_TRUE(ImportMappingsExporter().Export(Util::TString<char>(file.c_str()), Mappings(), choice));
        return file;
    }

    ImportMappingMgr& Mappings() { return *m_manager->GetMappingMgr(); }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Reading comes before the walk, so the names include what an import has just stored.
        // First and Next share one position inside the manager, so two walks can't be nested.
        Mappings().ReadMappings();
        for (ImportMapping* mapping = Mappings().GetFirstMapping(); mapping != nullptr;
             mapping = Mappings().GetNextMapping())
            names.emplace_back(mapping->GetName());
        return names;
    }

    /// Leaves this company for a new one, as a user opens another file.
    void OpenAnotherCompany()
    {
        // The manager goes before the session, and the session before the company it was built on;
        // the new ones are made in the opposite order. The counter gives each company its own file
        // (other1.lhc, other2.lhc), so that a test may call this repeatedly and start from an
        // empty company each time.
        m_manager.reset();
        m_session.reset();
        m_company = Host::Company::Create(m_folder / ("other" + std::to_string(++m_opened) + ".lhc"), "Other Books");
        m_session = std::make_unique<Host::Session>(*m_company);
        m_manager = std::make_unique<ImportManager>();
    }

    static std::string Bytes(const std::string& file) { return FileContent(file); }

    int m_opened = 0;
};

TEST_F(MappingFile, CarriesMappingsToAnotherCompanyWhereTheyImport)
{
    AddMapping(ImportTypes::kCustomer, kCustomerFields, "Shop customers");
    AddMapping(ImportTypes::kAccount, {1, 2, 3}, "Chart");
    const std::string file = Export();
    EXPECT_EQ(Bytes(file).substr(0, 18), "~~~Mapping File~~~");
    // An 18-byte signature, a 4-byte count, 336 bytes for each of the two mappings and 70 for each
    // of their 3 + 3 fields: 18 + 4 + 672 + 420 = 1114 bytes.
    EXPECT_EQ(Bytes(file).size(), 18u + 4 + 2 * 336 + 6 * 70);

    OpenAnotherCompany();
    // The same name for a different list: the clash is judged by name alone, and the import still
    // counts as a success.
    AddMapping(ImportTypes::kVendor, {1}, "Chart");
    ImportMappingsImporter importer;
    ASSERT_TRUE(importer.Read(Util::TString<char>(file.c_str())).Succeeded());
    ASSERT_EQ(importer.GetMappingCount(), 2);
    ASSERT_TRUE(importer.Import(Mappings(), 0).Succeeded());

    // "Chart" exists here already: it stays the vendor mapping, and the user is told once.
    EXPECT_THAT(Names(), ElementsAre("Chart", "Shop customers"));
    ASSERT_EQ(m_frontEnd.asked.size(), 1u);
    EXPECT_EQ(m_frontEnd.asked.front(), "Mapping Chart and others already exist and will not be imported.");

    // The mapping is looked up by name because Run needs the id it got in this company, which
    // needn't be the one it had where it was exported.
    std::int32_t carried = 0;
    for (ImportMapping* mapping = Mappings().GetFirstMapping(); mapping != nullptr;
         mapping = Mappings().GetNextMapping())
        if (std::string(mapping->GetName()) == "Shop customers")
            carried = static_cast<std::int32_t>(mapping->GetId());
    // Who and Firm are not field names, so the values can only arrive through the carried mapping:
    // the first column goes to the name, the second to the company name and the third to the
    // phone.
    const std::string csv = m_folder.Write("shop.csv", "Who,Firm,Phone\nAcme,Acme Inc.,555-0100\n");
    ASSERT_TRUE(Run(csv, carried).Succeeded());
    EXPECT_EQ(Stored().Value("SELECT phone FROM names WHERE full_name = 'Acme'"), "555-0100");
    EXPECT_EQ(Stored().Value("SELECT company_name FROM names WHERE full_name = 'Acme'"), "Acme Inc.");
}

TEST_F(MappingFile, AFileThatIsNotWholeOffersNothing)
{
    AddMapping(ImportTypes::kCustomer, kCustomerFields, "Shop customers");
    const std::string good = Bytes(Export());
    const std::string badType = [&] {
        std::string bytes = good;
        // Byte 24 is the third byte of the first mapping's header, after the signature and the
        // count. The length stays right, so only the value 9 can make the file unacceptable.
        bytes[18 + 4 + 2] = 9;
        return bytes;
    }();
    // Each case breaks one thing. Cutting 30 bytes leaves the last 70-byte field incomplete, and
    // 100 bytes of a 336-byte header are too few. The false signature keeps its length, so that
    // everything after it stays in place.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside the fields", good.substr(0, good.size() - 30)},
        {"cut inside the header", good.substr(0, 18 + 4 + 100)},
        {"no records", good.substr(0, 18) + std::string(4, '\0')},
        {"an unknown list", badType},
        {"no signature", "~~~Napping File~~~" + good.substr(18)},
    };
    for (const auto& bad : cases)
    {
        // A good file read first must not be what OK then imports.
        ImportMappingsImporter importer;
        ASSERT_TRUE(importer.Read(Util::TString<char>((m_folder / "carried.map").c_str())).Succeeded());
        const std::string file = m_folder.Write("bad.map", bad.bytes);
        m_frontEnd.asked.clear();
        EXPECT_TRUE(importer.Read(Util::TString<char>(file.c_str())).Failed()) << bad.what;
        EXPECT_EQ(importer.GetMappingCount(), 0) << bad.what;
        EXPECT_THAT(m_frontEnd.asked, ElementsAre("Incorrect mapping file format.")) << bad.what;
        // The first company holds "Shop customers" itself, so only an empty one can show that the
        // importer brings nothing in.
        OpenAnotherCompany();
        EXPECT_TRUE(importer.Import(Mappings(), 0).Succeeded());
        EXPECT_TRUE(Names().empty()) << bad.what;
    }
}

TEST_F(MappingFile, AMappingThatCannotBeStoredIsReportedAndTheOthersGoIn)
{
    AddMapping(ImportTypes::kCustomer, kCustomerFields, "Shop customers");
    AddMapping(ImportTypes::kAccount, {1, 2, 3}, "Chart");
    AddMapping(ImportTypes::kVendor, {1}, "Suppliers");
    const std::string file = Export();
    OpenAnotherCompany();
    // Refusal starts only once the new company is open, and only for headers whose data contains
    // "Chart".
    RefuseMappingWrites(m_company->File(), "Chart");

    ImportMappingsImporter importer;
    ASSERT_TRUE(importer.Read(Util::TString<char>(file.c_str())).Succeeded());
    // Choice 2 takes Chart alone, the second mapping added, so nothing is stored. Choice 0 then
    // tries all three: it fails as a whole, yet the two others stay in. Each call reports Chart
    // once, hence two messages.
    EXPECT_TRUE(importer.Import(Mappings(), 2).Failed());
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(importer.Import(Mappings(), 0).Failed());
    EXPECT_THAT(Names(), ElementsAre("Shop customers", "Suppliers"));
    EXPECT_THAT(m_frontEnd.asked,
                ElementsAre(HasSubstr("Mapping Chart could not be stored. The company file refused it: disk full"),
                            HasSubstr("Mapping Chart could not be stored.")));
}

TEST_F(MappingFile, ACompanyWithoutMappingsExportsAFileOfNone)
{
    const std::string file = Export();
    EXPECT_EQ(Bytes(file), std::string("~~~Mapping File~~~") + std::string(4, '\0'));
    EXPECT_TRUE(m_frontEnd.asked.empty());
    // Such a file carries nothing, and another company is told so when it reads it.
    EXPECT_TRUE(ImportMappingsImporter().Read(Util::TString<char>(file.c_str())).Failed());
    EXPECT_THAT(m_frontEnd.asked, ElementsAre("Incorrect mapping file format."));
}

TEST_F(MappingFile, AReadOnlyFileIsRead)
{
    AddMapping(ImportTypes::kCustomer, kCustomerFields, "Shop customers");
    const std::string file = Export();
    // The permissions are replaced, not added to, so the owner loses the right to write. Opening
    // the file for reading and writing would then be refused.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    ImportMappingsImporter importer;
    EXPECT_TRUE(importer.Read(Util::TString<char>(file.c_str())).Succeeded());
    EXPECT_EQ(importer.GetMappingCount(), 1);
}

TEST_F(MappingFile, AFailedExportSaysSoAndLeavesTheTargetAlone)
{
    AddMapping(ImportTypes::kCustomer, kCustomerFields, "Shop customers");
    const std::string kept = m_folder.Write("kept.map", "the user's own file");
    const std::filesystem::path folder = m_folder / "folder.map";
    std::filesystem::create_directory(folder);
    // One target lies in a folder that doesn't exist; the other is itself a folder. Both must give
    // the same message.
    for (const std::string& target : {m_folder / "missing/x.map", folder.string()})
    {
        m_frontEnd.asked.clear();
        EXPECT_FALSE(ImportMappingsExporter().Export(Util::TString<char>(target.c_str()), Mappings(), 0)) << target;
        EXPECT_THAT(m_frontEnd.asked, ElementsAre("Cannot open file for writing, it may be in use.")) << target;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // No partial file may stay behind next to the target when the export fails.
    EXPECT_FALSE(std::filesystem::exists(folder.string() + ".part"));
    // A mapping id that doesn't exist writes nothing over the user's file.
    EXPECT_FALSE(ImportMappingsExporter().Export(Util::TString<char>(kept.c_str()), Mappings(), 77));
    EXPECT_EQ(FileContent(kept), "the user's own file");
}

} // namespace
} // namespace Testing
