// Vendors, items, accounts and vendor items: each from a small file, checked in the company file.

#include "import_fixture.h"

namespace Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ListImport : public ImportTest
{
};

TEST_F(ListImport, VendorsKeepAColonInTheirNameAndMakeTheirTypes)
{
    // Name, Opening Balance, Vendor Type, Vendor Eligible For 1099, Tax ID, Is Inactive
    const std::string csv = m_folder.Write("vendors.csv", "Name,Balance,Type,1099,TaxId,Inactive\n"
                                                          "Parts: East,40.00,Supplies,Y,12-345,Not-Active\n"
                                                          "Bad1099,,,Q,,\n");
    // With error handling 0 a bad field does not cost the row: Bad1099 is stored although its Q is
    // refused, and the refusal is found in the log.
    ASSERT_TRUE(Run(csv, AddMapping(ImportTypes::kVendor, {1, 2, 22, 26, 25, 27}), 3, 0).Succeeded());
    const StoredFile stored = Stored();
    // "Parts: East" loses the space after its colon but stays one vendor. The query lists all
    // vendors, so a separate parent "Parts" would show up as a third name.
    EXPECT_THAT(stored.Column("SELECT full_name FROM names WHERE kind = 1 ORDER BY full_name"),
                ElementsAre("Bad1099", "Parts:East"));
    // Three columns are joined into one text: eligible_1099 is 1 from Y, inactive is 1 from
    // "Not-Active", and the tax id is 12-345, which gives 1112-345.
    EXPECT_EQ(stored.Value("SELECT eligible_1099 || inactive || tax_id FROM names WHERE full_name LIKE 'Parts%'"),
              "1112-345");
    EXPECT_EQ(stored.Value("SELECT full_name FROM vendor_types"), "Supplies");
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("Vendor Eligible For 1099: Invalid Data Format"));
}

TEST_F(ListImport, AccountsNestAndPostTheirOpeningBalance)
{
    // Type, Number, Name, Opening Balance, As Of (Date), Bank Acct. No.
    const std::string csv = m_folder.Write("accounts.csv", "Type,Number,Name,Balance,Date,Bank\n"
                                                           "Bank,1000,Checking,\"1,500.00\",01/31/2024,123456789\n"
                                                           "Expense,6000,Utilities,,,\n"
                                                           "Expense,6010,Utilities:Gas,,,\n"
                                                           "Cash,1,Wallet,,,\n"
                                                           ",2,NoType,,,\n");
    // The balance is quoted in the file because of its thousands comma; unquoted, "1,500.00" would
    // split in two and push the date and bank number one column along. Utilities comes a row
    // before Utilities:Gas, so the parent exists when the child is read.
    ASSERT_TRUE(Run(csv, AddMapping(ImportTypes::kAccount, {1, 2, 3, 6, 7, 5})).Succeeded());
    const StoredFile stored = Stored();
    // The stored type is 0 for Bank, and of the bank number 123456789 the last four digits are
    // kept, 6789.
    EXPECT_EQ(stored.Value("SELECT type || ':' || number || ':' || bank_number FROM accounts WHERE full_name = "
                           "'Checking'"),
              "0:1000:6789");
    EXPECT_EQ(stored.Value("SELECT full_name FROM accounts WHERE number = '6010'"), "Utilities:Gas");
    // Amounts are stored in hundredths: 1,500.00 becomes 150000.
    EXPECT_EQ(stored.Number("SELECT amount FROM lines JOIN accounts a ON a.id = account_id WHERE "
                            "a.full_name = 'Checking'"),
              150000);
    EXPECT_EQ(stored.Value("SELECT date FROM transactions"), "2024-01-31");
    const std::string log = FileContent(LogPath());
    // The two texts tell the last two rows apart: "Cash" is not an account type, while the row for
    // NoType has an empty type cell.
    EXPECT_THAT(log, HasSubstr("Type: Invalid Account Type"));
    EXPECT_THAT(log, HasSubstr("Type: This field cannot be blank."));
}

TEST_F(ListImport, ItemsMakeTheirVendorsAndKeepAnInventoryPartsType)
{
    // Widget must be stored as an inventory part before the run, so that its row in the file asks
    // for a change of type. Tools is stored as well, to be the parent that Tools:Hammer names.
    Host::ItemRecord part;
    part.fullName = "Widget";
    part.type = Host::ItemType::InventoryPart;
    m_company->SaveItem(part);
    Host::ItemRecord tools;
    tools.fullName = "Tools";
    m_company->SaveItem(tools);
    // Type, Name, Description, Price, Preferred Vendor, Cost
    const std::string csv = m_folder.Write("items.csv", "Type,Name,Description,Price,Vendor,Cost\n"
                                                        "service,Tools:Hammer,\"Line one, two\",45.00,Acme Tools,\n"
                                                        "NON-INVENTORY PART,Widget,,,,\n"
                                                        "Group,Kit,,,,\n"
                                                        "Widgetish,Thing,,,,\n");
    // The 0 skips the Description column. Its quoted text "Line one, two" still has to be read as
    // one value, or Price, Vendor and Cost would each move one column to the right.
    ASSERT_TRUE(Run(csv, AddMapping(ImportTypes::kItem, {1, 2, 0, 15, 13, 12}), 3, 0).Failed() == false);
    const StoredFile stored = Stored();
    // The row for Widget asks for a non-inventory part and is refused, so the stored type remains
    // 1, the inventory part.
    EXPECT_EQ(stored.Value("SELECT type FROM items WHERE full_name = 'Widget'"), "1");
    // No vendor was saved beforehand: Acme Tools was made from the item's Preferred Vendor column.
    EXPECT_EQ(stored.Value("SELECT full_name FROM names WHERE kind = 1"), "Acme Tools");
    EXPECT_EQ(stored.Value("SELECT price FROM items WHERE full_name = 'Tools:Hammer'"), "45.00");
    const std::string log = FileContent(LogPath());
    EXPECT_THAT(log, HasSubstr("You can't change the item type from Inventory Part to any other item type."));
    // "Group" and "Widgetish" get different texts: the first is a type that this import does not
    // take, the second is no type at all.
    EXPECT_THAT(log, HasSubstr("Type: Unsupported Item Type"));
    EXPECT_THAT(log, HasSubstr("Type: Invalid Item Type"));
}

TEST_F(ListImport, VendorItemsRelateExistingVendorsAndItems)
{
    Host::NameRecord vendor;
    vendor.kind = Host::NameKind::Vendor;
    vendor.fullName = "Acme Tools";
    m_company->SaveName(vendor);
    for (const char* name : {"Widget", "Gadget"})
    {
        Host::ItemRecord item;
        item.fullName = name;
        item.type = Host::ItemType::NonInventoryPart;
        m_company->SaveItem(item);
    }
    // Repair keeps the record's default type, which is neither of the two part types, so its row
    // brings up the item type error.
    Host::ItemRecord service;
    service.fullName = "Repair";
    m_company->SaveItem(service);
    // Vendor Name, Item Name, Item Cost, Vendor Part Number, Vendor Type
    const std::string csv = m_folder.Write("vendor-items.csv", "Vendor,Item,Cost,Part,Type\n"
                                                               "Acme Tools,Widget,\"1,250.00\",W-1,Alternate\n"
                                                               "Acme Tools,Repair,,,\n"
                                                               "Nobody,Gadget,,,\n"
                                                               "Acme Tools,Gadget,3.00,,Preferred\n");
    // With error handling 1 one bad field keeps the entire row out. The last row names a known
    // vendor and item, but its type "Preferred" is refused and no relation is stored for Gadget.
    ASSERT_TRUE(Run(csv, AddMapping(ImportTypes::kVendorItem, {1, 2, 4, 5, 10}), 3, 1).Succeeded());
    const StoredFile stored = Stored();
    // The cost loses its thousands comma, "1,250.00" to 1250.00, and "Alternate" is stored as 1.
    EXPECT_EQ(stored.Value("SELECT cost || ':' || part_number || ':' || alternate FROM vendor_items"), "1250.00:W-1:1");
    // One relation from four rows: the others fail on the item's type, the unknown vendor and the
    // vendor type. Unlike the item import, this one does not make a vendor that it can't find.
    EXPECT_EQ(stored.Number("SELECT COUNT(*) FROM vendor_items"), 1);
    const std::string log = FileContent(LogPath());
    EXPECT_THAT(log, HasSubstr("Item type must be inventory or non-inventory part only."));
    EXPECT_THAT(log, HasSubstr("This vendor is not found in Ledgerhawk."));
    EXPECT_THAT(log, HasSubstr("Invalid vendor type."));
}

TEST_F(ListImport, AVendorItemTextLongerThanItsFieldIsAFieldError)
{
    Host::NameRecord vendor;
    vendor.kind = Host::NameKind::Vendor;
    vendor.fullName = "Acme";
    m_company->SaveName(vendor);
    for (const char* name : {"Gadget", "Widget"})
    {
        Host::ItemRecord item;
        item.fullName = name;
        item.type = Host::ItemType::InventoryPart;
        m_company->SaveItem(item);
    }
    // A lead time takes 21 characters: a longer figure is refused, not cut to another one.
    const std::string fits = std::string(20, '0') + "7";
    // Gadget gets 20 zeros and a 7, exactly 21 characters. Widget gets one more zero in front, 22
    // characters; cut to 21 it would be all zeros, and a lead time of 7 would turn into 0.
    const std::string csv = "Vendor,Item,Lead\nAcme,Gadget," + fits + "\nAcme,Widget,0" + fits + "\n";
    ASSERT_TRUE(
        Run(m_folder.Write("long.csv", csv), AddMapping(ImportTypes::kVendorItem, {1, 2, 6}), 3, 0).Succeeded());
    // Sorted by item name, Gadget's 21 comes first. Widget's relation is stored too, with an empty
    // lead time: a length of "0" means empty text, since a NULL would come back as "".
    EXPECT_THAT(Stored().Column("SELECT length(r.lead_time) FROM vendor_items r JOIN items i ON i.id = r.item_id "
                                "ORDER BY i.full_name"),
                ElementsAre("21", "0"));
    EXPECT_THAT(FileContent(LogPath()),
                HasSubstr("\"Lead Time: This text is too long for the field.\",\"Partially Imported\""));
}

TEST_F(ListImport, AVendorItemWhoseStoredRelationCannotBeReadIsNotTakenForANewOne)
{
    Host::NameRecord vendor;
    vendor.kind = Host::NameKind::Vendor;
    vendor.fullName = "Acme";
    m_company->SaveName(vendor);
    Host::ItemRecord item;
    item.fullName = "Widget";
    item.type = Host::ItemType::InventoryPart;
    m_company->SaveItem(item);
    Host::VendorItemRecord relation{.vendor = "Acme", .item = "Widget", .cost = "1.00"};
    m_company->SaveVendorItem(relation);
    // Every stored relation fails as it is read, as a damaged page of the company file would.
    m_company->Database().Execute("CREATE TEMP VIEW vendor_items AS SELECT vendor_id, item_id, description, cost, "
                                  "part_number, lead_time, minimum_order, abs(-9223372036854775807 - 1) AS "
                                  "purchase_unit, notes, alternate, name_type FROM main.vendor_items");
    // SQLite looks a bare table name up in the temp schema first, so on this connection the view
    // hides the real vendor_items. Its purchase_unit takes abs() of the smallest 64-bit integer,
    // which has no positive counterpart, and SQLite raises "integer overflow" when the column is
    // read.
    const Util::Status run = Run(m_folder.Write("cost.csv", "Vendor,Item,Cost\nAcme,Widget,2.00\n"),
                                 AddMapping(ImportTypes::kVendorItem, {1, 2, 4}), 3, 0);
    // The status is held in run and checked after the view is gone, because a failing ASSERT_TRUE
    // would leave the test at once with the view still in place.
    m_company->Database().Execute("DROP VIEW temp.vendor_items");

    ASSERT_TRUE(run.Succeeded());
    // The run succeeds although its one row failed: the failure is counted and logged, and the
    // stored cost stays 1.00 instead of becoming 2.00.
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_THAT(Stored().Column("SELECT cost FROM vendor_items"), ElementsAre("1.00"));
    // The row failed on the relation that could not be read, not on a second one that it tried to add.
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("\"integer overflow\",\"Not Imported\""));
}

TEST_F(ListImport, AFifthAlternateVendorIsRefusedButAnExistingOneMayChange)
{
    Host::ItemRecord item;
    item.fullName = "Widget";
    item.type = Host::ItemType::InventoryPart;
    m_company->SaveItem(item);
    std::string csv = "Vendor,Item,Type\n";
    for (int n = 1; n <= 5; ++n)
    {
        Host::NameRecord vendor;
        vendor.kind = Host::NameKind::Vendor;
        vendor.fullName = "Vendor " + std::to_string(n);
        m_company->SaveName(vendor);
        csv += vendor.fullName + ",Widget,alternate\n";
    }
    // By this row the item has its four alternates, Vendor 1 to Vendor 4. Vendor 2 is one of them,
    // so the row changes a relation and adds none; a limit that looked at the count alone would
    // refuse it and make two errors.
    csv += "Vendor 2,Widget,Alternate\n";
    ASSERT_TRUE(
        Run(m_folder.Write("alternates.csv", csv), AddMapping(ImportTypes::kVendorItem, {1, 2, 10}), 3, 1).Succeeded());
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM vendor_items WHERE alternate = 1"), 4);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    // The log repeats the refused row as the file wrote it, with "alternate" in lower case. Both
    // spellings are accepted: Vendor 1 to 4 are stored from the lower-case one, and the last row's
    // "Alternate" raises no error.
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("\"Vendor 5\",\"Widget\",\"alternate\""));
}

} // namespace
} // namespace Testing
