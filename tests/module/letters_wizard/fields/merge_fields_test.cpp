/*
 * Checks the catalogue of merge fields against a small company: which fields it holds, and the
 * text or table that a field makes from a name or a collection record. The fixture saves the names
 * and custom fields first, opens a session, and then builds the catalogue and an index by keyword.
 * The tests look fields up in that index, so a field is reached as a letter would name it.
 */
#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/model/vendor_items.h"
#include "include/host/settings/preferences.h"
#include "src/letters/data/collection_info.h"
#include "src/letters/mail_merge_data.h"
#include "src/letters/merge_field_base.h"
#include "src/letters/word_session.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{

class MergeFields : public testing::Test
{
protected:
    MergeFields()
    {
        m_company = Host::Company::Create(m_folder.Path() / "books.lhc", "Books", [](Host::Company& company) {
            Host::NameRecord smith;
            smith.fullName = "Smith";
            // Gaps are left in the address on purpose: the address block has to close up over the
            // empty second, fourth and fifth lines.
            smith.address = {"Ann Smith", "", "12 Elm Street", "", ""};
            // Amounts are in cents, so 150000 reads as 1,500.00.
            smith.creditLimit = 150000;
            company.SaveName(smith);
            for (const char* fullName : {"Smith:Kitchen", "Smith:Kitchen:Phase 2"})
            {
                Host::NameRecord job;
                job.fullName = fullName;
                company.SaveName(job);
            }
            Host::NameRecord vendor;
            vendor.kind = Host::NameKind::Vendor;
            vendor.fullName = "Dray Supply";
            vendor.creditLimit = 50000;
            company.SaveName(vendor);
            Host::NameRecord clerk;
            clerk.kind = Host::NameKind::Employee;
            clerk.fullName = "Lee Clerk";
            company.SaveName(clerk);
            // The two custom fields differ in their flags. The one with flags set enters the
            // catalogue, the one with none stays out, which gives 77 fixed fields plus one.
            company.SaveNameCustomField({4, "Spouse's Name", true, false, true});
            company.SaveNameCustomField({6, "Unused", false, false, false});
        });
        m_session = std::make_unique<Host::Session>(*m_company);
        // The catalogue reads the custom fields of the open company file.
        m_fields = MakeMergeFieldCatalogue();
        for (auto& field : m_fields)
        {
            char keyword[kMergeFieldTextSize];
            // The map's key is a string copied from the buffer, so the buffer can be used again
            // for the next field.
            m_byKeyword[field->GetName(keyword)] = field.get();
        }
    }

    // The name must have been saved by the fixture, because the record is read without a check. An
    // unknown keyword makes at() throw, where operator[] would add an empty entry.
    std::string NameText(const char* keyword, const char* fullName)
    {
        const auto record = m_company->FindName(fullName);
        CName name(static_cast<std::int32_t>(record->id), 1);
        char buffer[kMergeFieldTextSize];
        return m_byKeyword.at(keyword)->GetDataAsText(buffer, &name);
    }

    Testing::ScratchFolder m_folder;
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
    MergeFieldList m_fields;
    // These pointers are borrowed from m_fields, which owns the fields and has to stay as it is
    // while they are used.
    std::map<std::string, LHWordMergeFieldBase*> m_byKeyword;
};

} // namespace

TEST_F(MergeFields, TheCatalogueHoldsTheFixedFieldsInOrderAndTheUsedCustomFields)
{
    constexpr std::size_t kFixedFields = 77;
    ASSERT_EQ(m_fields.size(), kFixedFields + 1);
    char text[kMergeFieldTextSize];
    EXPECT_STREQ(m_fields.front()->GetName(text), "MyCompanyName");
    EXPECT_STREQ(m_fields[kFixedFields - 1]->GetName(text), "EstimateDetailsBordered");
    LHWordMergeFieldBase& custom = *m_fields.back();
    // Index 4 becomes the number 5 in the keyword, and the apostrophe and the space are dropped.
    // The first and third flags make up the letter types, 1 + 4 = 5.
    EXPECT_STREQ(custom.GetName(text), "c5SpousesName");
    EXPECT_STREQ(custom.GetDescription(text), "Spouse's Name");
    EXPECT_EQ(custom.GetLetterTypes(), 5u);
    EXPECT_EQ(m_byKeyword.at("OverdueInvoices")->GetDataSource(), kFromCollectionRecord);
    EXPECT_EQ(m_byKeyword.at("Signature")->GetDataSource(), kFromLetterRequest);
}

TEST_F(MergeFields, NameTextsFollowTheirRules)
{
    struct Case
    {
        const char* keyword;
        const char* name;
        std::string text;
    };
    // Job names are cut at the first colon: "Smith:Kitchen:Phase 2" gives the customer "Smith" and
    // the job "Kitchen:Phase 2", while a customer without a job gives its own name for both. A
    // vendor's limit of 50000 cents comes out negative. Employee fields asked of a customer give
    // an empty text, not an error.
    const Case cases[] = {
        {"AddrBlock", "Smith", "Ann Smith\r12 Elm Street\r"},
        {"JobName", "Smith:Kitchen:Phase 2", "Kitchen:Phase 2"},
        {"JobName", "Smith", "Smith"},
        {"CustomerName", "Smith:Kitchen:Phase 2", "Smith"},
        {"CreditLimit", "Smith", "1,500.00"},
        {"CreditLimit", "Dray Supply", "-500.00"},
        {"Salary", "Smith", ""},
        {"SSN", "Smith", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameText(c.keyword, c.name), c.text) << c.keyword << " of " << c.name;
}

TEST_F(MergeFields, CollectionFieldsNeedARecordWithRows)
{
    CWLCustCollectInfo empty;
    EXPECT_EQ(m_byKeyword.at("InvoiceNumber")->GetDataAsText(&empty), nullptr);
    EXPECT_EQ(m_byKeyword.at("OverdueInvCount")->GetDataAsText(static_cast<CWLCustCollectInfo*>(nullptr)), nullptr);

    CWLCustCollectInfo record;
    const std::int32_t smith = static_cast<std::int32_t>(m_company->FindName("Smith")->id);
    record.m_jobLists[smith].push_back({"1001", 20000, 20030, 12345, 2345});
    record.m_invoiceCount = 1;
    record.m_overdueTotalCents = 2345;
    // The text comes back as a new array that the caller has to free, hence the unique_ptr. A
    // record without rows, or no record, gives nullptr instead.
    const std::unique_ptr<char[]> number(m_byKeyword.at("InvoiceNumber")->GetDataAsText(&record));
    const std::unique_ptr<char[]> total(m_byKeyword.at("OverdueInvTotal")->GetDataAsText(&record));
    EXPECT_STREQ(number.get(), "1001");
    EXPECT_STREQ(total.get(), "23.45");

    std::uint32_t rows = 0, columns = 0;
    // Starting at 9 shows that the call writes the value itself. One invoice in the record makes a
    // table of two rows.
    std::uint8_t bordered = 9;
    ASSERT_TRUE(m_byKeyword.at("OverdueInvoicesBordered")->GetTableInfo(&record, rows, columns, bordered));
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(columns, 5u);
    EXPECT_EQ(bordered, 1u);
    EXPECT_FALSE(m_byKeyword.at("InvoiceNumber")->GetTableInfo(&record, rows, columns, bordered));
}
