/*
 * Exercises the lists of a company: names, accounts, items, vendor items, custom fields, users
 * with their permissions and preferences, and raw records. The tests save through Company, look
 * the result up again and, where the stored form matters, query the file directly with
 * StoredValue. Each test starts from its own newly created company. Saving writes ids and
 * normalized names back into the caller's record, and a refused save throws CompanyError, which
 * ErrorOf turns into text for matching. The last test puts several saves inside one outer
 * transaction.
 */
#include "host/company/company.h"
#include "host/company/sqlite/database.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Host;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Testing::StoredValue;

namespace
{

class Lists : public ::testing::Test
{
protected:
    // Returns the record as SaveName left it, with its id, normalized full name and parent filled
    // in, so callers can compare these without a lookup. A refusal passes through as CompanyError.
    NameRecord Save(NameKind kind, const std::string& fullName)
    {
        NameRecord name;
        name.kind = kind;
        name.fullName = fullName;
        m_company->SaveName(name);
        return name;
    }

    // Gives the message of a refused action. An action that succeeds gives "no error", which
    // contains none of the texts that the tests look for, so an unexpected success fails the
    // match. Other exception types are not caught and fail the test.
    std::string ErrorOf(const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const CompanyError& error)
        {
            return error.what();
        }
        return "no error";
    }

    // The order of these three matters: the path needs the folder and the company needs the path.
    // Destruction runs in reverse, so the company is closed before the folder goes.
    Testing::ScratchFolder m_folder;
    std::string m_file = m_folder / "books.lhc";
    std::unique_ptr<Company> m_company = Company::Create(m_file, "Books");
};

TEST_F(Lists, OneNamespaceForAllNamesIgnoringCaseAndBlanksAroundLevels)
{
    const NameRecord customer = Save(NameKind::Customer, "Acme Supply");
    // The name is split at the colon and each level is trimmed. The first level then finds "Acme
    // Supply" regardless of case, and its stored spelling replaces the one typed here.
    const NameRecord job = Save(NameKind::Customer, "  acme supply :  Roof Repair ");
    EXPECT_EQ(job.fullName, "Acme Supply:Roof Repair") << "the parent's own spelling is kept for the stored name";
    EXPECT_EQ(job.parentId, customer.id);
    EXPECT_EQ(m_company->FindName("ACME SUPPLY:roof repair")->id, job.id);

    // A vendor and an employee collide with a customer and a job, because the kinds share one set
    // of names. The message repeats the name as it was typed.
    EXPECT_THAT(ErrorOf([&] { Save(NameKind::Vendor, "ACME SUPPLY"); }), HasSubstr("already a name \"ACME SUPPLY\""));
    EXPECT_THAT(ErrorOf([&] { Save(NameKind::Employee, "acme supply : roof repair"); }), HasSubstr("already"));
    EXPECT_EQ(StoredValue(m_file, "SELECT count(*) FROM names"), "2");
}

TEST_F(Lists, CaseIsFoldedBeyondAscii)
{
    // SQLite's built-in case folding covers only ASCII letters, so these lookups would fail if
    // they rested on it.
    Save(NameKind::Customer, "Søren Åberg");
    EXPECT_TRUE(m_company->FindName("SØREN ÅBERG"));
    EXPECT_TRUE(m_company->FindName("søren åberg"));
    // Only case is folded; a letter with a mark stays different from the plain letter.
    EXPECT_FALSE(m_company->FindName("Soren Aberg"));
}

TEST_F(Lists, OnlyCustomersHaveJobs)
{
    EXPECT_THAT(ErrorOf([&] { Save(NameKind::Customer, "Nobody:Job"); }), HasSubstr("There is no name \"Nobody\""));
    // For a vendor the colon makes no parent, yet the blanks around it are still removed.
    const NameRecord vendor = Save(NameKind::Vendor, "Smith : Plumbing");
    EXPECT_EQ(vendor.fullName, "Smith:Plumbing");
    EXPECT_FALSE(vendor.parentId) << "a vendor's name is one level, colon and all";
    Save(NameKind::Vendor, "Greenleaf");
    // Here the parent exists but is a vendor, so the refusal differs from the one for a parent
    // that is not found.
    EXPECT_THAT(ErrorOf([&] { Save(NameKind::Customer, "Greenleaf:Job"); }), HasSubstr("only a customer"));
    EXPECT_FALSE(m_company->FindName("Greenleaf:Job")) << "the refused job is not left behind";
    // A level that is empty after trimming is refused wherever it stands: as the whole name, last,
    // first or in the middle.
    for (const char* empty : {"", "  ", "Acme:", ":Job", "a: :b"})
        EXPECT_THAT(ErrorOf([&] { Save(NameKind::Customer, empty); }), HasSubstr("needs a name")) << empty;
}

TEST_F(Lists, RenamingACustomerRenamesItsJobs)
{
    NameRecord customer = Save(NameKind::Customer, "Acme");
    Save(NameKind::Customer, "Acme:Roof");
    Save(NameKind::Customer, "Acme:Roof:Gutters");
    Save(NameKind::Customer, "Acmeville");
    // The record already carries its id, so saving it again is a rename and not a new name.
    customer.fullName = "Apex";
    m_company->SaveName(customer);
    // The job two levels down is renamed as well, not just the direct child.
    EXPECT_TRUE(m_company->FindName("apex:roof:gutters"));
    EXPECT_FALSE(m_company->FindName("acme:roof"));
    EXPECT_TRUE(m_company->FindName("Acmeville")) << "a name that only begins alike is not a job";
}

TEST_F(Lists, ReferencesMustNameExistingElements)
{
    NameRecord name;
    name.fullName = "Acme";
    // References are matched without regard to case, and what is stored refers to the list's
    // element rather than to the typed text.
    name.terms = "net 30";
    name.taxCode = "Tax";
    m_company->SaveName(name);
    const NameRecord stored = *m_company->FindName("Acme");
    EXPECT_EQ(stored.terms, "Net 30") << "the list's own spelling comes back";
    EXPECT_EQ(stored.taxCode, "Tax");

    NameRecord unknown;
    unknown.fullName = "Bolt";
    unknown.terms = "Net 45";
    EXPECT_THAT(ErrorOf([&] { m_company->SaveName(unknown); }), HasSubstr("There is no terms \"Net 45\""));
    // The bad reference stops the whole save, so no name without terms is left.
    EXPECT_FALSE(m_company->FindName("Bolt"));
}

TEST_F(Lists, RecordsKeepEveryField)
{
    NameRecord name;
    name.fullName = "Acme";
    // The empty fourth line must keep its place; dropping it would move "Country" up.
    name.address = {"Acme Ltd", "1 Main St", "Town", "", "Country"};
    name.creditLimit = 123456;
    name.jobStartDate = Date::FromIso("2026-02-28");
    name.sendMethod = SendMethod::Fax;
    name.inactive = true;
    name.note = "line one\nline two";
    // The last index is used so that a column lost at the end of the custom fields would show.
    name.custom[29] = "last custom field";
    name.kind = NameKind::Employee;
    name.annualSalary = 4800000;
    name.hireDate = Date::FromIso("2021-04-12");
    m_company->SaveName(name);
    const NameRecord stored = *m_company->FindName("acme");
    EXPECT_EQ(stored.address, name.address);
    EXPECT_EQ(stored.creditLimit, 123456);
    EXPECT_EQ(stored.jobStartDate, name.jobStartDate);
    EXPECT_EQ(stored.sendMethod, SendMethod::Fax);
    EXPECT_TRUE(stored.inactive);
    EXPECT_EQ(stored.note, "line one\nline two");
    EXPECT_EQ(stored.custom, name.custom);
    EXPECT_EQ(stored.annualSalary, 4800000);
    // A pay rate that was never set comes back as absent, not as zero.
    EXPECT_FALSE(stored.hourlyPay);
    EXPECT_EQ(stored.hireDate, name.hireDate);
    EXPECT_EQ(StoredValue(m_file, "SELECT credit_limit FROM names"), "123456");
}

// A new record's insert binds only the columns that new records have set so far, and writes the others as constants.
// Whichever way a column goes in, the stored row must be the same.
TEST_F(Lists, AFieldLeftUnsetIsStoredAlikeWhetherOrNotAnEarlierRecordSetIt)
{
    // Reads a whole row as one string. The inner query builds the column list from the table
    // itself: columns a and b give quote(a) || '|' || quote(b). Because quote() writes NULL, ''
    // and 0 differently, a changed default is visible. The id and the two name columns are left
    // out, since they differ between the compared records.
    const auto storedRow = [&](const std::string& table, const std::string& fullName) {
        const std::string columns = StoredValue(m_file, "SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') "
                                                        "FROM pragma_table_info('" +
                                                            table +
                                                            "') "
                                                            "WHERE name NOT IN ('id', 'full_name', 'full_key')");
        return StoredValue(m_file, "SELECT " + columns + " FROM " + table + " WHERE full_name = '" + fullName + "'");
    };
    // "Before" is inserted while no record has set the optional fields, and "After" once "Every"
    // has set many of them. The two records hold the same values but take different insert paths.
    Save(NameKind::Customer, "Before");
    NameRecord every;
    every.fullName = "Every";
    every.companyName = "Every Ltd";
    every.address[2] = "Town";
    every.terms = "Net 30";
    every.creditLimit = 5000;
    every.openingBalance = 1;
    every.jobStartDate = Date::FromIso("2026-02-28");
    every.sendMethod = SendMethod::Fax;
    every.inactive = true;
    every.custom[29] = "last";
    m_company->SaveName(every);
    Save(NameKind::Customer, "After");
    EXPECT_EQ(storedRow("names", "Before"), storedRow("names", "After"));
    EXPECT_THAT(storedRow("names", "Before"), StartsWith("0|NULL|0|0|NULL|''|''")) << "kind, parent, flags, balance";

    AccountRecord before{kNewRecord, "Before", {}, AccountType::Expense};
    m_company->SaveAccount(before);
    // Plays the part of "Every" for accounts: it sets the number, description, tax code and date
    // that the other two leave alone.
    AccountRecord set{kNewRecord, "Set", {}, AccountType::Bank, "1000", "Cheques"};
    set.taxCode = "Tax";
    set.openingBalanceDate = Date::FromIso("2026-01-01");
    m_company->SaveAccount(set);
    AccountRecord after{kNewRecord, "After", {}, AccountType::Expense};
    m_company->SaveAccount(after);
    EXPECT_EQ(storedRow("accounts", "Before"), storedRow("accounts", "After"));
}

TEST_F(Lists, AccountsByNameOrNumberAndItemsWithAccounts)
{
    AccountRecord utilities{kNewRecord, "Utilities", {}, AccountType::Expense, "6100"};
    m_company->SaveAccount(utilities);
    // The parent is typed in lower case, and the stored name takes its spelling: "Utilities:Gas".
    AccountRecord gas{kNewRecord, "utilities:Gas", {}, AccountType::Expense, "6110"};
    m_company->SaveAccount(gas);
    // FindAccount accepts the number as well as the full name.
    EXPECT_EQ(m_company->FindAccount("6110")->fullName, "Utilities:Gas");
    EXPECT_EQ(m_company->FindAccount("UTILITIES : GAS")->parentId, utilities.id);
    // The name is new, but the number belongs to Gas already, and numbers are unique across
    // accounts.
    AccountRecord sameNumber{kNewRecord, "Water", {}, AccountType::Expense, "6110"};
    EXPECT_THROW(m_company->SaveAccount(sameNumber), CompanyError);

    ItemRecord item;
    item.fullName = "Gas Fitting";
    // The number finds the account in FindAccount, yet it is not accepted as a reference from an
    // item.
    item.expenseAccount = "6110";
    EXPECT_THROW(m_company->SaveItem(item), CompanyError) << "an item names its account by full name";
    item.expenseAccount = "Utilities:Gas";
    m_company->SaveItem(item);
    EXPECT_EQ(m_company->FindItem("gas fitting")->expenseAccount, "Utilities:Gas");
}

TEST_F(Lists, VendorItemsRelateAVendorToAnItem)
{
    Save(NameKind::Vendor, "Greenleaf");
    Save(NameKind::Customer, "Acme");
    ItemRecord item;
    item.fullName = "Boxwood";
    item.type = ItemType::InventoryPart;
    m_company->SaveItem(item);
    VendorItemRecord relation{"greenleaf", "BOXWOOD", "Shrub", "14.00", "GL-1", "5", "10"};
    m_company->SaveVendorItem(relation);
    relation.cost = "15.00";
    // The vendor and item together identify the relation, so the second save replaces the cost and
    // the list keeps one entry.
    m_company->SaveVendorItem(relation);
    EXPECT_EQ(m_company->FindVendorItem("Greenleaf", "Boxwood")->cost, "15.00");
    EXPECT_EQ(m_company->VendorItems().size(), 1u);
    // Acme exists as a name but is a customer, so existence alone is not enough.
    relation.vendor = "Acme";
    EXPECT_THAT(ErrorOf([&] { m_company->SaveVendorItem(relation); }), HasSubstr("is not a vendor"));
}

TEST_F(Lists, CustomFieldsOfNamesSayWhichKindsUseThem)
{
    m_company->SaveNameCustomField({3, "Referred By", true, true, false});
    // The same position, 3, is saved again: the label and the kinds are replaced and no second
    // field appears.
    m_company->SaveNameCustomField({3, "Referrer", true, false, false});
    const std::vector<NameCustomFieldRecord> fields = m_company->NameCustomFields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].label, "Referrer");
    EXPECT_FALSE(fields[0].forVendors);
    // Index 29 is the last custom field of a name, so 30 is the first position out of range.
    EXPECT_THROW(m_company->SaveNameCustomField({30, "Too far"}), CompanyError);

    CompanyInfo info = m_company->Info();
    info.phone = "541-555-0190";
    info.webSite = "www.example.com";
    m_company->SaveInfo(info);
    EXPECT_EQ(m_company->Info().phone, "541-555-0190");
    EXPECT_EQ(m_company->Info().webSite, "www.example.com");
    // Saving changed details must leave the company's identity as it was.
    EXPECT_EQ(m_company->Info().identity, info.identity);
}

TEST_F(Lists, PermissionsPreferencesAndRecords)
{
    UserRecord clerk{kNewRecord, "Clerk", false};
    m_company->SaveUser(clerk);
    const std::int64_t admin = m_company->FindUser("Admin")->id;
    // The administrator is permitted without a grant, while the clerk needs one.
    EXPECT_TRUE(m_company->IsPermitted(admin, PermissionArea::Feature, 53, 0));
    EXPECT_FALSE(m_company->IsPermitted(clerk.id, PermissionArea::Feature, 53, 0));
    m_company->Grant(clerk.id, PermissionArea::Feature, 53, 0);
    EXPECT_TRUE(m_company->IsPermitted(clerk.id, PermissionArea::Feature, 53, 0));
    // A grant holds for its own area only; the same numbers under Report stay refused.
    EXPECT_FALSE(m_company->IsPermitted(clerk.id, PermissionArea::Report, 53, 0));
    m_company->Revoke(clerk.id, PermissionArea::Feature, 53, 0);
    EXPECT_FALSE(m_company->IsPermitted(clerk.id, PermissionArea::Feature, 53, 0));

    m_company->SetPreference(clerk.id, "Mapping", "7");
    EXPECT_EQ(m_company->Preference(clerk.id, "Mapping"), "7");
    // Preferences belong to one user, and one that was never set is absent rather than empty.
    EXPECT_FALSE(m_company->Preference(admin, "Mapping"));

    // The length is given because the bytes contain a zero; without it the string would end after
    // "a". The record must come back with all four bytes.
    const std::string bytes("a\0b\xFF", 4);
    m_company->WriteRecord(1, 36, static_cast<std::int32_t>(clerk.id), bytes);
    EXPECT_EQ(m_company->ReadRecord(1, 36, static_cast<std::int32_t>(clerk.id)), bytes);
    EXPECT_EQ(m_company->RecordNumbers(1, 36), std::vector<std::int32_t>{static_cast<std::int32_t>(clerk.id)});
}

} // namespace

namespace
{

TEST_F(Lists, SavesInsideAGroupOfChangesStandOrFallTogether)
{
    {
        // The saves below join this transaction. Leaving the scope without Commit rolls them back,
        // including those that succeeded.
        Sqlite::Transaction group(m_company->Database());
        Save(NameKind::Customer, "Acme");
        EXPECT_THROW(Save(NameKind::Vendor, "ACME"), CompanyError) << "the failed save undoes only itself";
        // This save succeeds after the refused one, which shows that the refusal did not end the
        // outer transaction.
        Save(NameKind::Vendor, "Bolt");
    }
    EXPECT_FALSE(m_company->FindName("Acme")) << "the group was not committed";
    {
        Sqlite::Transaction group(m_company->Database());
        Save(NameKind::Customer, "Acme");
        group.Commit();
    }
    // Just the committed name is there, so nothing of the first group, Bolt included, reached the
    // file.
    EXPECT_EQ(StoredValue(m_file, "SELECT group_concat(full_name) FROM names"), "Acme");
}

} // namespace
