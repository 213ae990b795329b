/*
 * Runs customer imports from end to end: a test writes a CSV file, stores a mapping that gives
 * each column a field id, calls Run, and reads the outcome from the company file with SQL and from
 * the text of the log. Where Run gets further numbers, the first is the duplicate setting and the
 * second the error setting. The counts of m_manager are those of the latest run, while stored
 * names stay for the next run in the same test.
 */
#include "import_fixture.h"

namespace Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Name, Opening Balance, Company Name, Phone, Email, Credit Card No., Note, Customer Type
const std::vector<std::uint16_t> kCustomerFields = {1, 2, 4, 10, 14, 36, 49, 25};

class CustomerImport : public ImportTest
{
};

TEST_F(CustomerImport, StoresEachRowAndLogsWhatWentWrong)
{
    // The rows cover a comma inside quotes, doubled quotes, a name below a parent, a bad amount
    // and a blank row. Three are imported and Bolt is the one error, so the blank row counts as
    // neither.
    const std::string csv = m_folder.Write(
        "customers.csv",
        "\xEF\xBB\xBFName,Balance,Company,Phone,Email,Card,Note,Type\r\n"
        "Acme,125.50,\"Acme, Inc.\",555-0100,a@acme.test,4111 1111 1111 1234,\"Says \"\"hi\"\"\",Retail\r\n"
        "Acme:Kitchen,,,,,,,\r\n"
        "Bolt,12x,Bolt Co,,,,,\r\n"
        ",,,,,,,\r\n"
        "\"Quote \"\"Q\"\"\",,\"\",,,,\"\"\"quoted\"\"\",\r\n");
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, kCustomerFields);

    ASSERT_TRUE(Run(csv, mapping).Succeeded());

    EXPECT_EQ(m_manager->GetImportedCount(), 3);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    const StoredFile stored = Stored();
    EXPECT_THAT(stored.Column("SELECT full_name FROM names WHERE kind = 0 ORDER BY full_name"),
                ElementsAre("Acme", "Acme:Kitchen", "Quote \"Q\""));
    EXPECT_EQ(stored.Value("SELECT company_name FROM names WHERE full_name = 'Acme'"), "Acme, Inc.");
    EXPECT_EQ(stored.Value("SELECT note FROM names WHERE full_name = 'Acme'"), "Says \"hi\"");
    EXPECT_EQ(stored.Value("SELECT note FROM names WHERE full_name LIKE 'Quote%'"), "\"quoted\"");
    // Only the last four digits of the card number are stored.
    EXPECT_EQ(stored.Value("SELECT credit_card_number FROM names WHERE full_name = 'Acme'"), "1234");
    EXPECT_EQ(stored.Value("SELECT full_name FROM customer_types"), "Retail");
    // The opening balance went to the books as well as onto the card.
    EXPECT_EQ(stored.Number("SELECT SUM(amount) FROM lines WHERE amount > 0"), 12550);

    const std::string log = FileContent(LogPath());
    EXPECT_THAT(log, HasSubstr("\"Job or Customer Name\",\"Opening Balance\",\"Company Name\""));
    EXPECT_THAT(log, HasSubstr("\"Bolt\",\"12x\",\"Bolt Co\""));
    EXPECT_THAT(log, HasSubstr("Opening Balance: Invalid Amount Format"));
    EXPECT_THAT(log, HasSubstr("\"Not Imported\"\r\n"));
}

TEST_F(CustomerImport, LogsCardNumbersMaskedAndQuotesDoubled)
{
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, 0);
    // The type "Bad::Type" has an empty level between its colons and is refused. Under error
    // setting 0 the row still goes in without it, which the log calls "Partially Imported".
    const std::string csv = m_folder.Write("cards.csv", "Name,B,C,P,E,Card,Note,Type\n"
                                                        "\"Say \"\"x\"\"\",,,,,4111111111111234,,Bad::Type\n");
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, kCustomerFields);
    ASSERT_TRUE(Run(csv, mapping, 3, 0).Succeeded());
    const std::string log = FileContent(LogPath());
    EXPECT_THAT(log, HasSubstr("\"Say \"\"x\"\"\""));
    // Of 16 digits the first twelve are masked. The check below makes sure that the full number
    // isn't in the log in some other place.
    EXPECT_THAT(log, HasSubstr("xxxxxxxxxxxx1234"));
    EXPECT_EQ(log.find("4111111111111234"), std::string::npos);
    EXPECT_THAT(log, HasSubstr("\"Partially Imported\""));

    // The company file's refusal quotes the unknown terms: the log's own quotes around it stay the only ones.
    ASSERT_TRUE(
        Run(m_folder.Write("terms.csv", "Name,Terms\nBolt,Net 99\n"), AddMapping(ImportTypes::kCustomer, {1, 26}), 3, 0)
            .Succeeded());
    // The message ends in a quoted term and a full stop. Inside a quoted log field its own quotes
    // are doubled, and the single quote after the full stop closes the field.
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("\"\"Net 99\"\".\",\"Not Imported\"\r\n"));
}

// The duplicate setting for Run, then the phone, email and error count expected after it.
struct DuplicateCase
{
    int handling;
    const char* phone;
    const char* email;
    long long logged;
};

class CustomerDuplicates : public ImportTest, public ::testing::WithParamInterface<DuplicateCase>
{
};

TEST_P(CustomerDuplicates, FollowTheDuplicateSetting)
{
    Host::NameRecord existing;
    existing.fullName = "Acme";
    existing.phone = "555-0100";
    existing.email = "old@acme.test";
    m_company->SaveName(existing);
    // "acme " differs from the stored "Acme" in case and by a trailing space and must still be
    // taken for the same customer. The row has a new email but no phone, which is what tells the
    // settings apart.
    const std::string csv =
        m_folder.Write("dup.csv", "Name,B,C,Phone,Email,Card,Note,Type\nacme ,,,,new@acme.test,,,\n");
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, kCustomerFields);

    ASSERT_TRUE(Run(csv, mapping, GetParam().handling).Succeeded());

    const StoredFile stored = Stored();
    EXPECT_EQ(stored.Number("SELECT COUNT(*) FROM names"), 1);
    EXPECT_EQ(stored.Value("SELECT phone FROM names"), GetParam().phone);
    EXPECT_EQ(stored.Value("SELECT email FROM names"), GetParam().email);
    EXPECT_EQ(m_manager->GetErrorCount(), GetParam().logged);
}

// Setting 1 keeps the record and logs the row. Setting 2 takes over only values that are present,
// so the email changes and the phone stays. Setting 3 takes over blanks too, so the phone is
// emptied.
INSTANTIATE_TEST_SUITE_P(Settings, CustomerDuplicates,
                         ::testing::Values(DuplicateCase{1, "555-0100", "old@acme.test", 1},
                                           DuplicateCase{2, "555-0100", "new@acme.test", 0},
                                           DuplicateCase{3, "", "new@acme.test", 0}));

TEST_F(CustomerImport, RowsWithErrorsAreSkippedOrImportedWithoutTheBadField)
{
    // "Post" is no valid send method, while "fax" is accepted in lower case.
    const std::string csv = m_folder.Write("errors.csv", "Name,Send\nAcme,Post\nBolt,fax\n");
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 28});

    // Error setting 1 leaves out the whole Acme row, so Bolt alone is stored.
    ASSERT_TRUE(Run(csv, mapping, 3, 1).Succeeded());
    EXPECT_THAT(Stored().Column("SELECT full_name FROM names"), ElementsAre("Bolt"));
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("Error Record: User selected to Skip"));

    // Bolt exists from the first run and is replaced under duplicate setting 3. Acme now goes in
    // without the refused field, so the 2 is what a record holds when no send method was given;
    // Bolt's fax is the 1.
    ASSERT_TRUE(Run(csv, mapping, 3, 0).Succeeded());
    EXPECT_THAT(Stored().Column("SELECT send_method FROM names ORDER BY full_name"), ElementsAre("2", "1"));
    EXPECT_THAT(FileContent(LogPath()), HasSubstr("Preferred Send Method: Invalid Preferred Send Method Type"));
}

TEST_F(CustomerImport, ACorrectedLogImportsAgain)
{
    const std::string csv = m_folder.Write("first.csv", "Name,Balance\nAcme,10.00\nBolt,12x\n");
    ASSERT_TRUE(Run(csv, AddMapping(ImportTypes::kCustomer, {1, 2})).Succeeded());
    std::string log = FileContent(LogPath());
    const std::size_t bad = log.find("12x");
    ASSERT_NE(bad, std::string::npos);
    // The log is itself a CSV file with a header row, and its first columns are the mapped ones.
    // With the amount mended it can be read with the same field ids, and its further columns stay
    // unmapped.
    log.replace(bad, 3, "12.00");
    const std::string corrected = m_folder.Write("corrected.csv", log);

    ASSERT_TRUE(Run(corrected, AddMapping(ImportTypes::kCustomer, {1, 2}, "Log")).Succeeded());
    // Acme went in the first time and isn't in the log, so Bolt is the only row.
    EXPECT_EQ(m_manager->GetImportedCount(), 1);
    EXPECT_EQ(m_manager->GetErrorCount(), 0);
    EXPECT_EQ(Stored().Number("SELECT opening_balance FROM names WHERE full_name = 'Bolt'"), 1200);
}

TEST_F(CustomerImport, AByteOrderMarkIsNoPartOfTheFirstValue)
{
    const Util::TString<char> headed(m_folder.Write("headed.csv", "\xEF\xBB\xBFName\r\nAcme\r\n").c_str());
    ASSERT_TRUE(m_manager->SetFile(&headed).Succeeded());
    ImportExternalFieldMgr* columns = nullptr;
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());
    ASSERT_NE(columns, nullptr);
    EXPECT_STREQ(columns->GetFirstField()->GetName().c_str(), "Name");

    // Without a header the first line is data, so the mark sits in front of a value and not of a
    // column name.
    m_manager->SetHasHeaderRow(false);
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // B of "Bolt" would become part of \xBF. The N of "Name" above is no hex digit and needs no
    // split.
    ASSERT_TRUE(Run(m_folder.Write("bare.csv", "\xEF\xBB\xBF"
                                               "Bolt\r\n"),
                    AddMapping(ImportTypes::kCustomer, {1}))
                    .Succeeded());
    EXPECT_THAT(Stored().Column("SELECT full_name FROM names"), ElementsAre("Bolt"));
}

TEST_F(CustomerImport, BlankTemplateRowsWithDefaultsAreNotRecords)
{
    // "Is Inactive" is mapped to no column and takes its default: that alone doesn't make a row.
    ImportMapping mapping;
    mapping.SetImportType(ImportTypes::kCustomer);
    mapping.SetName("Defaults");
    mapping.SetFieldCount(2);
    mapping.GetMappingFldAt(0)->SetFieldId(1);
    mapping.GetMappingFldAt(1)->SetFieldId(48);
    mapping.GetMappingFldAt(1)->SetExternalFieldIndex(kNoColumn);
    std::int32_t id = 0;
    ASSERT_TRUE(m_manager->GetMappingMgr()->AddMapping(mapping, &id).Succeeded());
    // After the header come an empty line and one with just a comma. Neither may count as imported
    // or as an error, which leaves Acme as the one record.
    const std::string csv = m_folder.Write("blank.csv", "Name\n\n,\nAcme\n");

    ASSERT_TRUE(Run(csv, id).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 1);
    EXPECT_EQ(m_manager->GetErrorCount(), 0);
}

} // namespace
} // namespace Testing
