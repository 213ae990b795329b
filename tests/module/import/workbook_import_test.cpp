// Every list imported from workbooks that other programs wrote, an .xlsx and a binary .xls, under each duplicate and
// error setting, and checked in the company file once the run is over.

#include "import_fixture.h"

#include "include/platform/com/automation.h"
#include "office/excel/excel_registration.h"
#include "tests/support/files/programs.h"

#include <cstring>
#include <functional>
#include <tuple>

namespace Testing
{
namespace
{

/// One list: its columns (the element's key, two texts F and G, and a field H that a row gets wrong without
/// losing the row), how an existing element "Old" is made, and where F and G are kept.
struct ListCase
{
    // Becomes part of the test's name, where Describe turns its blanks into underscores.
    const char* name;
    ImportTypeId type;
    std::vector<std::string> header;
    // Field ids in the order of `header`, one for each column.
    std::vector<std::uint16_t> fields;
    /// Cells before the key, such as an item's type; `fields` maps every column, these included.
    std::vector<std::string> lead;
    // Also searched for in the error log, so it must not occur there ahead of the faulty cell, for
    // instance in a heading.
    const char* wrongH;
    const char* rightH;
    // Runs before the import and must leave "Old" with F as "kept" and G as "old", the values the
    // test compares with.
    std::function<void(Host::Company&)> seed;
    /// Reads F or G of an element: the query takes the element's key as ?1.
    const char* fQuery;
    const char* gQuery;
};

// Customers and vendors both keep F in companyName and G in phone, so one function seeds either
// kind.
void SeedName(Host::Company& company, Host::NameKind kind)
{
    Host::NameRecord name;
    name.kind = kind;
    name.fullName = "Old";
    name.companyName = "kept";
    name.phone = "old";
    company.SaveName(name);
}

// In each list the header holds the lead cells and then key, F, G and H. A new list needs only an
// entry here, as the suite below takes its range from the size of this array.
const ListCase kLists[] = {
    {"customers",
     ImportTypes::kCustomer,
     {"Name", "Company", "Phone", "Credit Limit"},
     {1, 4, 10, 34},
     {},
     "lots",
     "100",
     [](Host::Company& company) { SeedName(company, Host::NameKind::Customer); },
     "SELECT company_name FROM names WHERE full_name = ?1",
     "SELECT phone FROM names WHERE full_name = ?1"},
    {"vendors",
     ImportTypes::kVendor,
     {"Name", "Company", "Phone", "1099"},
     {1, 4, 15, 26},
     {},
     "maybe",
     "Yes",
     [](Host::Company& company) { SeedName(company, Host::NameKind::Vendor); },
     "SELECT company_name FROM names WHERE full_name = ?1",
     "SELECT phone FROM names WHERE full_name = ?1"},
    {"items",
     ImportTypes::kItem,
     {"Type", "Name", "Description", "Purchase", "Reimbursable"},
     {1, 2, 4, 10, 3},
     {"Service"},
     "maybe",
     "Yes",
     [](Host::Company& company) {
         Host::ItemRecord item;
         item.fullName = "Old";
         item.description = "kept";
         item.purchaseDescription = "old";
         company.SaveItem(item);
     },
     "SELECT description FROM items WHERE full_name = ?1",
     "SELECT purchase_description FROM items WHERE full_name = ?1"},
    {"accounts",
     ImportTypes::kAccount,
     {"Type", "Name", "Description", "Number", "Reimbursed"},
     {1, 3, 4, 2, 9},
     {"Expense"},
     "maybe",
     "Yes",
     [](Host::Company& company) {
         Host::AccountRecord account;
         account.fullName = "Old";
         account.description = "kept";
         account.number = "old";
         company.SaveAccount(account);
     },
     "SELECT description FROM accounts WHERE full_name = ?1",
     "SELECT number FROM accounts WHERE full_name = ?1"},
    {"vendor items",
     ImportTypes::kVendorItem,
     {"Vendor", "Item", "Description", "Notes", "Part Number"},
     {1, 2, 3, 9, 5},
     {"Acme"},
     "a part number far longer than any the company file keeps",
     "P-100",
     [](Host::Company& company) {
         Host::NameRecord vendor;
         vendor.kind = Host::NameKind::Vendor;
         vendor.fullName = "Acme";
         company.SaveName(vendor);
         // A relation can be imported only between a vendor and an item, so all three keys of the
         // rows exist as items beforehand. Only "Old" gets a relation, which leaves "Fresh" and
         // "Faulty" new to the vendor items.
         for (const char* name : {"Old", "Fresh", "Faulty"})
         {
             Host::ItemRecord item;
             item.fullName = name;
             item.type = Host::ItemType::InventoryPart;
             company.SaveItem(item);
         }
         Host::VendorItemRecord relation;
         relation.vendor = "Acme";
         relation.item = "Old";
         relation.description = "kept";
         relation.notes = "old";
         company.SaveVendorItem(relation);
     },
     "SELECT vendor_items.description FROM vendor_items JOIN items ON items.id = item_id WHERE full_name = ?1",
     "SELECT vendor_items.notes FROM vendor_items JOIN items ON items.id = item_id WHERE full_name = ?1"},
};

enum class Book
{
    Xlsx,
    Xls,
};

using Setting = std::tuple<Book, std::size_t, int, int>;

// Runs one combination of workbook format, list, duplicate setting and error setting. The test
// seeds "Old", has Write make the workbook through Python, imports its sheet and then uses Read to
// compare F and G in the company file.
class WorkbookImport : public ImportTest, public ::testing::WithParamInterface<Setting>
{
protected:
    WorkbookImport()
    {
        // COM has to be initialized on this thread before the Excel server is registered and
        // before an import opens a workbook through it.
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
    }
    ~WorkbookImport() override
    {
        // The manager belongs to the base class and would otherwise be destroyed only after this
        // body, when COM is already shut down. It goes first, then the registration, then COM.
        m_manager.reset();
        m_registration.reset();
        CoUninitialize();
    }

    /// The rows as another program writes them: "Old" again with F blank and G changed, a new "Fresh", and
    /// "Faulty" with H wrong.
    std::string Write(const ListCase& list, Book book)
    {
        std::vector<std::vector<std::string>> rows{list.header};
        // Puts the lead cells before the key, so that an item's row becomes Service, Old, blank,
        // new, blank under its five headings.
        auto row = [&](const char* key, const char* f, const char* g, const char* h) {
            std::vector<std::string> cells = list.lead;
            cells.insert(cells.end(), {key, f, g, h});
            rows.push_back(cells);
        };
        // The blank F tells the two replacing settings apart: one keeps the stored "kept", the
        // other clears it. The changed G tells both from keeping the duplicate.
        row("Old", "", "new", "");
        row("Fresh", "f", "g", "");
        row("Faulty", "f3", "g3", list.wrongH);
        std::string cells;
        for (const auto& each : rows)
        {
            // Each row becomes a Python list such as ['Fresh','f','g','',], where the last comma
            // does no harm. Cells are quoted as they stand, so those in kLists must hold no single
            // quote or backslash.
            cells += "[";
            for (const std::string& cell : each)
                cells += "'" + cell + "',";
            cells += "],";
        }
        const std::string path = m_folder / (book == Book::Xls ? "list.xls" : "list.xlsx");
        // Both scripts leave a blank cell out of the sheet instead of writing an empty text: the
        // first skips it, the second passes None. The sheet is called Data in both, the name the
        // test selects.
        const std::string write =
            book == Book::Xls
                ? "import xlwt\nbook = xlwt.Workbook()\nsheet = book.add_sheet('Data')\n"
                  "for r, cells in enumerate(rows):\n"
                  "    for c, cell in enumerate(cells):\n"
                  "        if cell: sheet.write(r, c, cell)\n"
                  "book.save(sys.argv[1])\n"
                : "import openpyxl\nbook = openpyxl.Workbook()\nsheet = book.active\nsheet.title = 'Data'\n"
                  "for cells in rows: sheet.append([cell or None for cell in cells])\n"
                  "book.save(sys.argv[1])\n";
        // The script's first lines import sys and define rows, which both writers rely on; the
        // path reaches them as sys.argv[1].
        RunPython("import sys\nrows = [" + cells + "]\n" + write, {path});
        return path;
    }

    std::string Read(const char* query, const char* key) const
    {
        std::string sql = query;
        // Puts the quoted key in place of the first ?1 only. A query without one would make
        // replace throw, since find then returns npos.
        sql.replace(sql.find("?1"), 2, std::string("'") + key + "'");
        return Stored().Value(sql);
    }

    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
};

TEST_P(WorkbookImport, KeepsOrReplacesDuplicatesAndImportsOrSkipsFaultyRows)
{
    // The names follow the order of Setting, which the generators at the end must keep as well.
    const auto [book, index, duplicates, errors] = GetParam();
    const ListCase& list = kLists[index];
    list.seed(*m_company);
    const std::string file = Write(list, book);
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const Util::TString<char> sheet("Data");
    ASSERT_TRUE(m_manager->SetSheet(&sheet).Succeeded());
    PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, duplicates);
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, errors);
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    const Util::Status run = m_manager->Import(static_cast<std::uint32_t>(AddMapping(list.type, list.fields)));
    ASSERT_TRUE(run.Succeeded()) << run.Text();
    // Puts the log at LogPath, where the second half of the test reads it.
    m_manager->FinishErrorLog(LogPath().c_str());

    const bool replaced = duplicates != kDuplicateKeep;
    EXPECT_EQ(Read(list.gQuery, "Old"), replaced ? "new" : "old");
    // For "Old", keeping gives "kept" and "old", replacing but ignoring blanks gives "kept" and
    // "new", and replacing all gives a blank and "new".
    EXPECT_EQ(Read(list.fQuery, "Old"), duplicates == kDuplicateReplaceAll ? "" : "kept");
    EXPECT_EQ(Read(list.fQuery, "Fresh"), "f");
    EXPECT_EQ(Read(list.gQuery, "Fresh"), "g");
    // A row whose faulty field can be left out goes in without it, unless errors are skipped.
    EXPECT_EQ(Read(list.fQuery, "Faulty"), errors == kErrorsImport ? "f3" : "<none>");
    // A duplicate that is kept is left out, and counts with the faulty row.
    EXPECT_EQ(m_manager->GetErrorCount(), replaced ? 1 : 2);

    // The log, corrected, imports again.
    if (errors != kErrorsSkip || duplicates != kDuplicateReplaceAll)
        return;
    // With faulty rows skipped and duplicates replaced, only "Faulty" was refused, so it is the
    // one row the log has to bring back.
    std::string log = FileContent(LogPath());
    const std::size_t wrong = log.find(list.wrongH);
    ASSERT_NE(wrong, std::string::npos) << log;
    // Only the wrong figure changes; headings and other cells stay as the run logged them, which
    // shows that the log can be imported as it is written.
    log.replace(wrong, std::strlen(list.wrongH), list.rightH);
    const std::string corrected = m_folder.Write("corrected.csv", log);
    const Util::TString<char> again(corrected.c_str());
    ASSERT_TRUE(m_manager->SetFile(&again).Succeeded());
    m_manager->SetImportSettings(&settings);
    // The same manager and settings now read a text file, so no sheet is chosen. "Faulty" was
    // absent after the first run, so finding "f3" below proves that this run stored it.
    ASSERT_TRUE(m_manager->Import(static_cast<std::uint32_t>(AddMapping(list.type, list.fields, "Log"))).Succeeded());
    EXPECT_EQ(m_manager->GetErrorCount(), 0);
    EXPECT_EQ(Read(list.fQuery, "Faulty"), "f3");
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, so all four parameters go in. The vendor items from an .xls start with
// "xls_vendor_items_duplicates".
std::string Describe(const ::testing::TestParamInfo<Setting>& info)
{
    const auto [book, index, duplicates, errors] = info.param;
    std::string name = std::string(book == Book::Xls ? "xls_" : "xlsx_") + kLists[index].name + "_duplicates" +
                       std::to_string(duplicates) + "_errors" + std::to_string(errors);
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

// Two formats, five lists, three duplicate settings and two error settings make 60 tests. Range
// leaves out its end, so the last index is that of the last list.
INSTANTIATE_TEST_SUITE_P(
    Lists, WorkbookImport,
    ::testing::Combine(::testing::Values(Book::Xlsx, Book::Xls), ::testing::Range(std::size_t{0}, std::size(kLists)),
                       ::testing::Values(kDuplicateKeep, kDuplicateReplaceIgnoringBlanks, kDuplicateReplaceAll),
                       ::testing::Values(kErrorsImport, kErrorsSkip)),
    Describe);

} // namespace
} // namespace Testing
