// Items of a company on an extended tax model, whose item list offers "Amounts Include Tax".

#include "import_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::ElementsAre;

namespace
{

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
    Host::ItemRecord kept;
    kept.fullName = "Delivery";
    kept.amountsIncludeTax = true;
    m_company->SaveItem(kept);
    m_folder.Write("more.csv", "Type,Name,Included\nService,Delivery,\n");

    const std::int32_t mapping = AddMapping(ImportTypes::kItem, {1, 2, 29});
    EXPECT_TRUE(Run(csv, mapping, 3, 1).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 2);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_TRUE(Run(m_folder / "more.csv", mapping, 3, 1).Succeeded());

    EXPECT_THAT(Stored().Column("SELECT full_name || ' ' || amounts_include_tax FROM items ORDER BY full_name"),
                ElementsAre("Cleaning 0", "Delivery 1", "Repairs 1"));
}

} // namespace
