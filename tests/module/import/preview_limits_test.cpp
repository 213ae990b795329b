// What a preview holds back from: a fifth alternate vendor, and rows beyond what the memory can take.

#include "import_fixture.h"

#include "platform/windows/memory_faults.h"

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

// Memory is asked before each row and once more at the end; five rows make six questions.
TEST_F(PreviewLimits, StopsWithNoPreviewWhenMemoryRunsShort)
{
    constexpr std::uint64_t kBelowFloor = 0x1FFFFF;
    constexpr unsigned kNever = 0;
    const std::string file = m_folder.Write("five.csv", "Name\nA\nB\nC\nD\nE\n");
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const auto mapping = static_cast<std::uint32_t>(AddMapping(ImportTypes::kCustomer, {1}));
    for (const unsigned shortFrom : {1U, 4U, 6U, kNever})
    {
        if (shortFrom != kNever)
            Platform::MemoryFaults::MakeShort(shortFrom, kBelowFloor);
        const Util::Status preview = m_manager->GeneratePreview(mapping);
        Platform::MemoryFaults::Clear();
        const bool ranShort = shortFrom != kNever;
        EXPECT_EQ(m_manager->ErrorIDFromUtilStatus(preview), ranShort ? ImportError::kLowMemory : 0) << shortFrom;
        EXPECT_EQ(m_manager->IsPreviewGenerated(), !ranShort) << shortFrom;
        EXPECT_EQ(m_manager->GetPreviewRecordCount(), ranShort ? 0U : 5U) << shortFrom;
    }
    // The preview that stood is the one imported.
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    ASSERT_TRUE(m_manager->Import(mapping).Succeeded());
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 5);
}

} // namespace
} // namespace Testing
