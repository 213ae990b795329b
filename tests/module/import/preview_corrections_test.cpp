// A vendor item corrected in the preview is checked against the item and vendor that it now names, as the dialog
// does it: the value changes, what the checks found is forgotten, and the row is checked again.

#include "import_fixture.h"

namespace Testing
{
namespace
{

using ::testing::ElementsAre;

// Vendor Name, Item Name, Purchase U/M, Vendor Type
const std::vector<std::uint16_t> kFields = {1, 2, 8, 10};
constexpr std::size_t kItemAt = 1;
constexpr std::size_t kUnitAt = 2;

class PreviewCorrections : public ImportTest
{
protected:
    PreviewCorrections()
    {
        m_company->SetPreference(0, "UnitsOfMeasure", "1");
        for (const char* name : {"Acme", "Vendor 1", "Vendor 2", "Vendor 3", "Vendor 4"})
        {
            Host::NameRecord vendor;
            vendor.kind = Host::NameKind::Vendor;
            vendor.fullName = name;
            m_company->SaveName(vendor);
        }
        // A widget comes by the box and has all the alternate vendors it may; a gadget comes by the piece.
        for (const auto& [name, unit] : {std::pair{"Widget", "Box"}, std::pair{"Gadget", "Each"}})
        {
            Host::ItemRecord item;
            item.fullName = name;
            item.type = Host::ItemType::InventoryPart;
            item.unit = unit;
            m_company->SaveItem(item);
        }
        for (int n = 1; n <= 4; ++n)
        {
            Host::VendorItemRecord relation;
            relation.vendor = "Vendor " + std::to_string(n);
            relation.item = "Widget";
            relation.alternate = true;
            m_company->SaveVendorItem(relation);
        }
    }

    /// Previews the one row and checks it, as the preview's list does.
    ImportRecord* Preview(const std::string& row)
    {
        const std::string file = m_folder.Write("relations.csv", "Vendor,Item,Unit,Type\n" + row + "\n");
        const Util::TString<char> name(file.c_str());
        EXPECT_TRUE(m_manager->SetFile(&name).Succeeded());
        m_mapping = static_cast<std::uint32_t>(AddMapping(ImportTypes::kVendorItem, kFields));
        EXPECT_TRUE(m_manager->GeneratePreview(m_mapping).Succeeded());
        ImportRecord* record = m_manager->GetPreviewRecord(0);
        record->Validate(nullptr);
        return record;
    }
    static bool Correct(ImportRecord* record, std::size_t field, const char* text)
    {
        record->GetFieldAt(field)->SetValue(Util::TString<char>(text));
        record->ForgetFindings();
        return record->Validate(nullptr);
    }
    void Import()
    {
        PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, kErrorsImport);
        GetImportSettings settings;
        m_manager->SetImportSettings(&settings);
        ASSERT_TRUE(m_manager->Import(m_mapping).Succeeded());
    }

    std::uint32_t m_mapping = 0;
};

TEST_F(PreviewCorrections, AnItemCorrectedToOneWithRoomAndThatUnitIsImported)
{
    ImportRecord* record = Preview("Acme,Widget,Each,alternate");
    EXPECT_TRUE(record->HasErrors());
    EXPECT_TRUE(Correct(record, kItemAt, "Gadget"));
    Import();
    EXPECT_EQ(m_manager->GetErrorCount(), 0);
    EXPECT_THAT(Stored().Column("SELECT i.full_name || ' ' || r.alternate || ' ' || (r.purchase_unit <> 0) "
                                "FROM vendor_items r JOIN items i ON i.id = r.item_id JOIN names n "
                                "ON n.id = r.vendor_id WHERE n.full_name = 'Acme'"),
                ElementsAre("Gadget 1 1"));
}

TEST_F(PreviewCorrections, AnItemCorrectedToOneWithoutThatUnitIsRefused)
{
    ImportRecord* record = Preview("Acme,Gadget,Each,");
    EXPECT_FALSE(record->HasErrors());
    EXPECT_FALSE(Correct(record, kItemAt, "Widget"));
    EXPECT_EQ(ImportErrorMgr::GetErrorId(record->FindField(8)->GetStatus()), ImportError::kSameUnit);
    Import();
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM vendor_items"), 4);
}

TEST_F(PreviewCorrections, AUnitCorrectedAloneIsCheckedAgainstTheRowsItem)
{
    ImportRecord* record = Preview("Acme,Gadget,Box,");
    EXPECT_TRUE(record->HasErrors());
    EXPECT_TRUE(Correct(record, kUnitAt, "Each"));
    Import();
    EXPECT_EQ(m_manager->GetErrorCount(), 0);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM vendor_items WHERE purchase_unit <> 0"), 1);
}

} // namespace
} // namespace Testing
