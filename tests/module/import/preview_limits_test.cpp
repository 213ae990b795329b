#include "import_fixture.h"

namespace Testing
{
namespace
{

class PreviewLimits : public ImportTest
{
};

// A preview checks every row before any is saved, so each row alone finds room for one more alternate vendor.
TEST_F(PreviewLimits, APreviewAdmitsNoFifthAlternateVendor)
{
    Host::ItemRecord item;
    item.fullName = "Widget";
    item.type = Host::ItemType::InventoryPart;
    m_company->SaveItem(item);
    std::string first = "Vendor,Item,Type\n";
    std::string second = "Vendor,Item,Type\n";
    for (int n = 1; n <= 5; ++n)
    {
        Host::NameRecord vendor;
        vendor.kind = Host::NameKind::Vendor;
        vendor.fullName = "Vendor " + std::to_string(n);
        m_company->SaveName(vendor);
        (n <= 3 ? first : second) += vendor.fullName + ",Widget,alternate\n";
    }
    const std::int32_t mapping = AddMapping(ImportTypes::kVendorItem, {1, 2, 10});
    ASSERT_TRUE(Run(m_folder.Write("three.csv", first), mapping, 3, 1).Succeeded());

    const std::string file = m_folder.Write("two.csv", second);
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, 1);
    ASSERT_TRUE(m_manager->GeneratePreview(static_cast<std::uint32_t>(mapping)).Succeeded());
    for (std::size_t index = 0; index < m_manager->GetPreviewRecordCount(); ++index)
        m_manager->GetPreviewRecord(index)->Validate(nullptr);
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    ASSERT_TRUE(m_manager->Import(static_cast<std::uint32_t>(mapping)).Succeeded());

    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM vendor_items WHERE alternate = 1"), 4);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
}

} // namespace
} // namespace Testing
