/*
 * Tests the business objects against a real company file in a scratch folder. An object comes from
 * a static Create, is changed through setters and reaches the file in Save; the tests then mostly
 * read the company or its database, not the object, to see what was stored. The objects are not
 * handed the company, so the fixture opens a session on it before making any. Several tests turn
 * on what a refused save leaves behind, both in the file and in the object.
 */
#include "host/company/company.h"
#include "host/company/sqlite/database.h"
#include "host/settings/session.h"
#include "include/host/model/accounts.h"
#include "include/host/model/application.h"
#include "include/host/model/names.h"
#include "include/host/model/types.h"
#include "include/host/model/vendor_items.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace
{

using Brov::EDLCustomer;

class BusinessObjects : public ::testing::Test
{
protected:
    BusinessObjects()
        : m_company(Host::Company::Create(m_folder / "books.lhc", "Objects")),
          m_session(std::make_unique<Host::Session>(*m_company))
    {
    }

    // Create hands back a raw pointer that the caller owns, so it is wrapped at once. The customer
    // has a name but is not stored until the test saves it.
    std::unique_ptr<EDLCustomer> NewCustomer(const char* name)
    {
        EDLCustomer* made = nullptr;
        EXPECT_TRUE(EDLCustomer::Create(&made, Brov::kNewElementId, nullptr).Succeeded());
        std::unique_ptr<EDLCustomer> customer(made);
        customer->SetName(name);
        return customer;
    }

    // The order of these members matters: the file needs the folder and the session needs the
    // company. Destruction runs backwards, so the session closes first and the folder goes last.
    Testing::ScratchFolder m_folder;
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
};

TEST_F(BusinessObjects, ValidatorsAreGenerousAndNameValidatorsRefuseEmptyText)
{
    struct Case
    {
        Util::Status (*validator)(Brov::Text*, const Brov::Text&);
        std::string text;
        bool valid;
    };
    // The pairs sit on the edges of the rules: a note may have 4000 characters but not 4001, a
    // name of blanks counts as empty, and "Acme::Kitchen" fails for the empty part between its
    // colons.
    const Case cases[] = {
        {&Brov::EDLBaseListElement::ValidateName, std::string(100, 'n'), true},
        {&Brov::EDLBaseListElement::ValidateName, "", false},
        {&Brov::EDLBaseListElement::ValidateName, "   ", false},
        {&Brov::EDLBaseListElement::ValidateFullyQualifiedName, "Acme: Kitchen", true},
        {&Brov::EDLBaseListElement::ValidateFullyQualifiedName, "Acme::Kitchen", false},
        {&EDLCustomer::ValidateNote, std::string(4000, 'x'), true},
        {&EDLCustomer::ValidateNote, std::string(4001, 'x'), false},
        {&EDLCustomer::ValidateNote, "", true},
        {&Brov::EDLName::ValidateFirstName, "", true},
        {&Brov::EDLName::ValidateMiddleInitial, "ABCDEF", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.validator(nullptr, each.text.c_str()).Succeeded(), each.valid) << each.text.substr(0, 20);
    // A limit counts characters, not bytes.
    std::string umlauts;
    // Each of these letters takes two bytes in UTF-8, so the note is 8000 bytes long but just at
    // the limit of 4000 characters.
    for (int i = 0; i < 4000; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_TRUE(EDLCustomer::ValidateNote(nullptr, umlauts.c_str()).Succeeded());
}

TEST_F(BusinessObjects, CancelDropsThePendingEditAndSaveCommitsIt)
{
    std::unique_ptr<EDLCustomer> customer = NewCustomer("Acme");
    ASSERT_TRUE(customer->Save(0).Succeeded());
    EDLCustomer* opened = nullptr;
    // A name in place of kNewElementId opens the stored customer, and "ACME" finds "Acme" because
    // the lookup ignores case.
    ASSERT_TRUE(EDLCustomer::Create(&opened, "ACME", nullptr).Succeeded());
    std::unique_ptr<EDLCustomer> again(opened);
    again->BeginEdit();
    again->SetEmail("new@acme.test");
    // A type can be made and saved while the customer's edit is open.
    Brov::EDLCustomerType* madeType = nullptr;
    ASSERT_TRUE(Brov::EDLCustomerType::Create(&madeType, Brov::kNewElementId, nullptr).Succeeded());
    std::unique_ptr<Brov::EDLCustomerType> type(madeType);
    type->SetName("Retail");
    // The type has to be stored before a customer that refers to it is saved, since a save refuses
    // references it can't find.
    ASSERT_TRUE(type->Save(0).Succeeded());
    again->SetCustomerType("Retail");
    again->CancelEdit();
    // A save after a cancel still succeeds, but has no pending edit to write, so the e-mail stays
    // empty.
    ASSERT_TRUE(again->Save(0).Succeeded());
    EXPECT_EQ(m_company->FindName("Acme")->email, "");
    again->BeginEdit();
    again->SetEmail("new@acme.test");
    // Set again, because the cancel dropped the type together with the e-mail.
    again->SetCustomerType("Retail");
    ASSERT_TRUE(again->Save(0).Succeeded());
    EXPECT_EQ(m_company->FindName("Acme")->customerType, "Retail");
}

TEST_F(BusinessObjects, SavesRefuseUnknownReferencesAndAFullList)
{
    std::unique_ptr<EDLCustomer> customer = NewCustomer("Acme");
    // No such terms exist, so the save fails. The object stays usable: correcting the one field is
    // enough for the next save.
    customer->SetTerms("Net 999");
    EXPECT_TRUE(customer->Save(0).Failed());
    customer->SetTerms("Net 30");
    ASSERT_TRUE(customer->Save(0).Succeeded());

    // Set only after the first customer is stored, so that one name already fills the list. The
    // save is refused with kListFull in the status attribute, which callers can tell from other
    // failures.
    m_company->SetPreference(0, "LIST_LIMIT", "1");
    std::unique_ptr<EDLCustomer> second = NewCustomer("Bolt");
    const Util::Status full = second->Save(0);
    EXPECT_TRUE(full.Failed());
    EXPECT_EQ(full.GetLongAttribute("HRESULT"), Brov::kListFull);
    // One namespace for all names: a vendor can't take a customer's name, whatever its case.
    Brov::EDLVendor* madeVendor = nullptr;
    Brov::EDLVendor::Create(&madeVendor, Brov::kNewElementId, nullptr);
    std::unique_ptr<Brov::EDLVendor> vendor(madeVendor);
    vendor->SetName("ACME");
    EXPECT_TRUE(vendor->Save(0).Failed());
}

TEST_F(BusinessObjects, ASaveRefusedAfterTheInsertKeepsTheEditForAnotherTry)
{
    // The opening balance's journal entry takes a number that is in use, after the name itself is inserted.
    Host::Sqlite::Statement next(m_company->Database(), "SELECT coalesce(max(id), 0) + 1 FROM names");
    ASSERT_TRUE(next.Step());
    // Predicts the number that the opening entry will take from the id the name is about to get;
    // with no names stored, coalesce gives 1 and the number is OB-C1. If the prediction were off,
    // the first save would not collide and the test would fail.
    const std::string number = "OB-C" + std::to_string(next.Integer(0));
    Host::Sqlite::Statement taken(
        m_company->Database(), "INSERT INTO transactions (type, number, date, amount) VALUES (1, ?1, '2025-01-01', 0)");
    taken.Bind(1, std::string_view(number)).Run();

    std::unique_ptr<EDLCustomer> customer = NewCustomer("Acme");
    customer->SetEmail("ap@acme.test");
    customer->SetOpeningBalance(BalType{500});
    ASSERT_TRUE(customer->Save(0).Failed());
    // The name was already inserted when the journal entry failed, so its absence shows that the
    // save undid both.
    EXPECT_FALSE(m_company->FindName("Acme"));

    Host::Sqlite::Statement freed(m_company->Database(), "DELETE FROM transactions WHERE number = ?1");
    freed.Bind(1, std::string_view(number)).Run();
    // Nothing is set again before this second try, so the e-mail and the balance checked below
    // come from the edit that the failed save kept.
    ASSERT_TRUE(customer->Save(0).Succeeded());
    const std::optional<Host::NameRecord> stored = m_company->FindName("Acme");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->email, "ap@acme.test");
    EXPECT_EQ(stored->openingBalance, 500);
}

TEST_F(BusinessObjects, AUserWithoutTheRightIsRefusedWithTheListCode)
{
    Host::UserRecord clerk;
    clerk.fullName = "Clerk";
    m_company->SaveUser(clerk);
    // The old session is closed before the next one opens. The session picks its user from the
    // environment as it is made, so the variable is set just before and removed right after, lest
    // later tests run as Clerk.
    m_session.reset();
    ::setenv("LEDGERHAWK_USER", "Clerk", 1);
    m_session = std::make_unique<Host::Session>(*m_company);
    ::unsetenv("LEDGERHAWK_USER");
    const Util::Status refused = NewCustomer("Acme")->Save(0);
    EXPECT_EQ(refused.GetLongAttribute("HRESULT"), Brov::kNoListPermission);
    // The right counts at once in the open session; the clerk needn't sign in again.
    m_company->Grant(clerk.id, Host::PermissionArea::List, 1, 1);
    EXPECT_TRUE(NewCustomer("Acme")->Save(0).Succeeded());
}

TEST_F(BusinessObjects, KeepsTheLastFourDigitsOfACardAndIgnoresAMaskedOne)
{
    std::unique_ptr<EDLCustomer> customer = NewCustomer("Acme");
    customer->SetCreditCardNumber("4111-1111-1111-9876");
    ASSERT_TRUE(customer->Save(0).Succeeded());
    customer->BeginEdit();
    customer->SetCreditCardNumber("xxxx-xxxx-xxxx-9876");
    ASSERT_TRUE(customer->Save(0).Succeeded());
    EXPECT_EQ(m_company->FindName("Acme")->creditCardNumber, "9876");
}

TEST_F(BusinessObjects, AnAccountMadeWithoutBeginEditAndAFieldThatDoesntApply)
{
    Brov::EDLAccount* made = nullptr;
    ASSERT_TRUE(Brov::EDLAccount::Create(&made, Brov::kNewElementId, nullptr).Succeeded());
    std::unique_ptr<Brov::EDLAccount> account(made);
    account->SetName("Sales");
    account->SetAccountType(10);
    account->SetBankNumber("12345678");
    const Util::Status saved = account->Save(0);
    // Success can still carry a code: the bank number doesn't apply to this type of account, so it
    // is left out and the status says so. Checking Succeeded() alone would miss that.
    ASSERT_TRUE(saved.Succeeded());
    EXPECT_EQ(saved.GetLongAttribute("HRESULT"), Brov::kAccountFieldNotApplicable);
    EXPECT_EQ(m_company->FindAccount("Sales")->bankNumber, "");
}

TEST_F(BusinessObjects, ARefusedLockerCantFreeTheHoldersLock)
{
    // Three objects stand for the same record, so the test shows that a lock belongs to the object
    // that took it, not to the record's numbers.
    CName holder(7, 1);
    CName other(7, 1);
    LockReturnInfoType info;
    ASSERT_TRUE(holder.AcquireWriteLock(info));
    EXPECT_FALSE(other.AcquireWriteLock(info));
    // This object holds nothing, so its release has no effect, and the third attempt below still
    // fails until the holder lets go.
    other.ReleaseWriteLock();
    CName third(7, 1);
    EXPECT_FALSE(third.AcquireWriteLock(info));
    holder.ReleaseWriteLock();
    EXPECT_TRUE(third.AcquireWriteLock(info));
}

TEST_F(BusinessObjects, AnUncommittedTransactionLeavesNothing)
{
    ASSERT_EQ(TransactionManager::BeginTransaction(), 0);
    // The save joins the open transaction, so its success isn't final: the abort takes the
    // customer away again.
    ASSERT_TRUE(NewCustomer("Acme")->Save(0).Succeeded());
    TransactionManager::AbortTransaction();
    EXPECT_FALSE(m_company->FindName("Acme"));
    ASSERT_EQ(TransactionManager::BeginTransaction(), 0);
    ASSERT_TRUE(NewCustomer("Acme")->Save(0).Succeeded());
    EXPECT_EQ(TransactionManager::EndTransaction(), 0);
    EXPECT_TRUE(m_company->FindName("Acme"));
}

TEST_F(BusinessObjects, ARefusedSaveInsideAnOpenTransactionUndoesItselfAlone)
{
    // Stored before the transaction begins, so that the job below has an existing name of the
    // wrong kind for its parent.
    Brov::EDLVendor* madeVendor = nullptr;
    ASSERT_TRUE(Brov::EDLVendor::Create(&madeVendor, Brov::kNewElementId, nullptr).Succeeded());
    std::unique_ptr<Brov::EDLVendor> vendor(madeVendor);
    vendor->SetName("Greenleaf");
    ASSERT_TRUE(vendor->Save(0).Succeeded());

    ASSERT_EQ(TransactionManager::BeginTransaction(), 0);
    ASSERT_TRUE(NewCustomer("Acme")->Save(0).Succeeded());
    // Refused by the company file's own rules as the name is inserted: a job under a vendor, a name already taken.
    std::unique_ptr<EDLCustomer> job = NewCustomer("Job");
    job->SetParentName("Greenleaf");
    EXPECT_TRUE(job->Save(0).Failed());
    EXPECT_TRUE(NewCustomer("ACME")->Save(0).Failed());
    // A name with an opening balance is stored with its journal entry.
    std::unique_ptr<EDLCustomer> bolt = NewCustomer("Bolt");
    bolt->SetOpeningBalance(BalType{12550});
    ASSERT_TRUE(bolt->Save(0).Succeeded());
    EXPECT_EQ(TransactionManager::EndTransaction(), 0);

    Host::Sqlite::Statement names(m_company->Database(),
                                  "SELECT group_concat(full_name, '|') FROM (SELECT full_name FROM names ORDER BY 1)");
    ASSERT_TRUE(names.Step());
    // Neither "Job" nor a second "ACME" is there, while "Acme", saved before the two refusals, is.
    // The inner ORDER BY fixes the order of the joined names.
    EXPECT_EQ(names.Text(0), "Acme|Bolt|Greenleaf");
    // Sums the positive lines only, because the two sides of an entry cancel out to 0.
    Host::Sqlite::Statement posted(m_company->Database(), "SELECT SUM(amount) FROM lines WHERE amount > 0");
    ASSERT_TRUE(posted.Step());
    EXPECT_EQ(posted.Integer(0), 12550);
}

} // namespace
