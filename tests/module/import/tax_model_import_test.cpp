// Items of a company on an extended tax model: the fields its item list offers, and "Amounts Include Tax".

#include "import_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::ElementsAre;

namespace
{

// Imports items into a company that is on the extended tax model with CA as its country. The
// constructor saves both before a test body runs. One test imports two files and reads the tax
// flag back from the items table. The other overwrites the preference and the country case by case
// and looks at which fields a newly made item list offers.
class TaxModelImport : public ImportTest
{
protected:
    TaxModelImport()
    {
        m_company->SetPreference(0, "EXTENDED_TAX_MODEL", "1");
        Host::CompanyInfo info = m_company->Info();
        info.country = "CA";
        m_company->SaveInfo(info);
    }
};

TEST_F(TaxModelImport, AmountsIncludeTaxIsStoredWithTheItem)
{
    // Type, Name, Amounts Include Tax; a blank leaves the stored value alone.
    const std::string csv = m_folder.Write("items.csv", "Type,Name,Included\n"
                                                        "Service,Repairs,Yes\n"
                                                        "Service,Cleaning,no\n"
                                                        "Service,Design,maybe\n");
    // Delivery starts with the flag set and is named only in more.csv, where its third column is
    // blank. If that blank were read as a no, the last check would find "Delivery 0".
    Host::ItemRecord kept;
    kept.fullName = "Delivery";
    kept.amountsIncludeTax = true;
    m_company->SaveItem(kept);
    m_folder.Write("more.csv", "Type,Name,Included\nService,Delivery,\n");

    const std::int32_t mapping = AddMapping(ImportTypes::kItem, {1, 2, 29});
    EXPECT_TRUE(Run(csv, mapping, 3, 1).Succeeded());
    // Repairs and Cleaning go in. "maybe" is no valid answer, so Design counts as the one error
    // and is missing from the stored items below.
    EXPECT_EQ(m_manager->GetImportedCount(), 2);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_TRUE(Run(m_folder / "more.csv", mapping, 3, 1).Succeeded());

    EXPECT_THAT(Stored().Column("SELECT full_name || ' ' || amounts_include_tax FROM items ORDER BY full_name"),
                ElementsAre("Cleaning 0", "Delivery 1", "Repairs 1"));
}

TEST_F(TaxModelImport, ItemFieldsFollowTheCountryAndTheUnitsOnlyOutsideTheModel)
{
    constexpr std::uint16_t kUnitSet = 30;
    constexpr std::uint16_t kIncludesTax = 29;
    m_company->SetPreference(0, "UnitsOfMeasure", "2");
    struct Case
    {
        const char* extendedTax;
        const char* country;
        bool unitSet;
        bool includesTax;
    };
    for (const Case& given : {Case{"1", "US", false, false}, Case{"1", "UK", false, true}, Case{"1", "CA", false, true},
                              Case{"0", "CA", true, false}})
    {
        m_company->SetPreference(0, "EXTENDED_TAX_MODEL", given.extendedTax);
        Host::CompanyInfo info = m_company->Info();
        info.country = given.country;
        m_company->SaveInfo(info);
        // The list is made anew in each round, after the preference and country are saved, because
        // its fields depend on them. The two CA cases differ only in the preference: "1" gives
        // field 29 without 30, "0" gives 30 without 29.
        std::unique_ptr<ImportType> items;
        ASSERT_TRUE(ImportType::CreateImportType(ImportTypes::kItem, &items).Succeeded());
        EXPECT_EQ(items->GetFieldById(kUnitSet) != nullptr, given.unitSet) << given.country << given.extendedTax;
        EXPECT_EQ(items->GetFieldById(kIncludesTax) != nullptr, given.includesTax) << given.country;
    }
}

} // namespace
