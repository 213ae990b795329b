// Mappings in the company file: a change is stored whole or not at all, and memory follows only what was stored.

#include "import_fixture.h"

#include <sqlite3.h>

#include <exception>

namespace Testing
{
namespace
{

constexpr int kMappingFields = 53;

/// What another reader of the company file finds: each used mapping's name and its fields as id=column.
std::vector<std::string> StoredMappings()
{
    ImportMappingMgr mappings;
    std::vector<std::string> found;
    for (ImportMapping* mapping = mappings.GetFirstMapping(); mapping != nullptr; mapping = mappings.GetNextMapping())
    {
        std::string text = mapping->GetName();
        for (ImportMappingFld* field = mapping->GetFirstMappingFld(); field != nullptr;
             field = mapping->GetNextMappingFld())
            text += " " + std::to_string(field->GetFieldId()) + "=" + std::to_string(field->GetExternalFieldIndex());
        found.push_back(text);
    }
    return found;
}

/// The company file refuses every write of a mapping's fields, as a full disk would after its header went in.
void RefuseFieldWrites(const std::filesystem::path& company)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(company.c_str(), &database), SQLITE_OK);
    const std::string trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.type = " + std::to_string(kMappingFields) +
        " BEGIN SELECT RAISE(FAIL, 'disk full'); END";
    EXPECT_EQ(sqlite3_exec(database, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

/// Whether a change was refused, by its status or by the company file's error, which the dialogs turn into one.
template <class Change>
bool Refused(Change change)
{
    try
    {
        return change().Failed();
    }
    catch (const std::exception&)
    {
        return true;
    }
}

class MappingStore : public ImportTest
{
};

TEST_F(MappingStore, AChangeWhoseFieldsCannotBeStoredLeavesTheMappingAsItWas)
{
    AddMapping(ImportTypes::kCustomer, {1, 10}, "Customers");
    RefuseFieldWrites(m_company->File());
    ImportMappingMgr* mappings = m_manager->GetMappingMgr();

    ImportMapping changed(*mappings->GetMapping(1));
    changed.SetName("Renamed");
    EXPECT_TRUE(Refused([&] { return mappings->UpdateMapping(changed); }));
    EXPECT_TRUE(Refused([&] { return mappings->DeleteMapping(1); }));
    ImportMapping added;
    added.SetImportType(ImportTypes::kVendor);
    added.SetName("Vendors");
    added.SetFieldCount(1);
    added.GetMappingFldAt(0)->SetFieldId(1);
    EXPECT_TRUE(Refused([&] { return mappings->AddMapping(added, nullptr); }));

    EXPECT_STREQ(mappings->GetMapping(1)->GetName(), "Customers");
    EXPECT_EQ(mappings->GetMappingCount(), 1);
    EXPECT_THAT(StoredMappings(), ::testing::ElementsAre("Customers 1=0 10=1"));
}

TEST_F(MappingStore, AMappingAssignedToItselfKeepsItsFields)
{
    ImportMapping mapping(*m_manager->GetMappingMgr()->GetMapping(AddMapping(ImportTypes::kCustomer, {1, 10})));
    ImportMapping& same = mapping;
    mapping = same;
    ASSERT_NE(mapping.GetMappingFldAt(1), nullptr);
    EXPECT_EQ(mapping.GetMappingFldAt(1)->GetFieldId(), 10);
    EXPECT_EQ(mapping.GetMappingFldAt(1)->GetExternalFieldIndex(), 1);
}

} // namespace
} // namespace Testing
