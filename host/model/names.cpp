// Customers, jobs and vendors on the names of the company file.

#include "include/host/model/names.h"
#include "host/company/values/full_name.h"
#include "host/model/element.h"

namespace Host::Model
{
namespace
{

// Names for the accounts that opening balances are posted to, used only when the company has no
// account of the needed type yet.
constexpr const char* kReceivables = "Accounts Receivable";
constexpr const char* kPayables = "Accounts Payable";

/// What customers and vendors set alike.
template <class Interface>
class NameElement : public Element<Interface, NameRecord>
{
public:
    using Base = Element<Interface, NameRecord>;
    using Base::Base;
    using Base::Pending;

    // Element runs the lambda on the stored record and again on the pending one, so both carry the
    // kind and count as equal. The first setter then needs no copy of the stored record.
    NameElement(const ListKind& list, bool nested, NameKind kind)
        : Base(list, nested, [kind](NameRecord& record) { record.kind = kind; })
    {
    }
    using Base::SetText;

    Util::Status SetOpeningBalance(const BalType& amount) override
    {
        // The amount is posted only when a new name is saved. On a name that is already stored,
        // Write posts no journal entry for it, whatever is set here.
        Pending().openingBalance = amount.cents;
        return {};
    }
    Util::Status SetOpeningBalanceDate(DateType32 date) override
    {
        Pending().openingBalanceDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetCompanyName(const Brov::Text& t) override { return SetText(&NameRecord::companyName, t); }
    Util::Status SetSalutation(const Brov::Text& t) override { return SetText(&NameRecord::salutation, t); }
    Util::Status SetFirstName(const Brov::Text& t) override { return SetText(&NameRecord::firstName, t); }
    Util::Status SetMiddleInitial(const Brov::Text& t) override { return SetText(&NameRecord::middleInitial, t); }
    Util::Status SetLastName(const Brov::Text& t) override { return SetText(&NameRecord::lastName, t); }
    Util::Status SetContactName1(const Brov::Text& t) override { return SetText(&NameRecord::contact, t); }
    Util::Status SetTelephone1(const Brov::Text& t) override { return SetText(&NameRecord::phone, t); }
    Util::Status SetFaxNumber(const Brov::Text& t) override { return SetText(&NameRecord::fax, t); }
    Util::Status SetTelephone2(const Brov::Text& t) override { return SetText(&NameRecord::alternatePhone, t); }
    Util::Status SetContactName2(const Brov::Text& t) override { return SetText(&NameRecord::alternateContact, t); }
    Util::Status SetEmail(const Brov::Text& t) override { return SetText(&NameRecord::email, t); }
    Util::Status SetAddressLine(std::int32_t line, const Brov::Text& t) override
    {
        // Lines are counted from 0, so 4 is the last of the five. A line out of range is refused
        // before the pending edit is touched.
        if (line < 0 || static_cast<std::size_t>(line) >= kAddressLines)
            return Brov::InvalidValue("An address has five lines.");
        Pending().address[static_cast<std::size_t>(line)] = Str(t);
        return {};
    }
    Util::Status SetAccountNumber(const Brov::Text& t) override { return SetText(&NameRecord::accountNumber, t); }
    Util::Status SetTerms(const Brov::Text& t) override { return SetText(&NameRecord::terms, t); }
    Util::Status SetCreditLimit(const BalType& amount) override
    {
        Pending().creditLimit = amount.cents;
        return {};
    }
    Util::Status SetNote(const Brov::Text& t) override { return SetText(&NameRecord::note, t); }
    Util::Status SetSalesTaxCode(const Brov::Text& t) override { return SetText(&NameRecord::taxCode, t); }
    Util::Status SetTaxCountry(const Brov::Text& t) override { return SetText(&NameRecord::country, t); }

protected:
    /// A new name is one insert; an opening balance also posts a journal entry, and an edit may rename the jobs below.
    bool WritesOneStatement(const NameRecord& record, bool isNew) const override
    {
        // When this is true and a transaction is already open, Save opens none of its own. A new
        // name with a balance of 0 qualifies; with 15000 cents it doesn't, because the name must
        // be undone as well if the journal entry fails after it was inserted.
        return isNew && record.openingBalance == 0;
    }
    /// The company file sets the id, the stored full name and the parent; a vendor's write also sets its kind.
    bool WritesKeysOnly() const override { return true; }
};

// Customers and their jobs share this class and the customer list; a job is a name with a parent.
// Since NameElement reports that only keys are written, Save lets Write work on the pending edit
// itself and restores just the keys on failure. A Write that changed any other field would leave
// that change in the edit after a failed save.
class Customer final : public NameElement<Brov::EDLCustomer>
{
public:
    // The true turns levels on: a stored "Smith:Kitchen" is split into the parent "Smith" and the
    // name "Kitchen", and Save joins them with a colon again.
    explicit Customer(NameRecord&& stored) : NameElement(kCustomerList, std::move(stored), true) {}
    explicit Customer(NameKind kind) : NameElement(kCustomerList, true, kind) {}

    Util::Status SetShippingAddressLine(std::int32_t line, const Brov::Text& t) override
    {
        // The shipping address has the same number of lines as the billing address and the same
        // count from 0.
        if (line < 0 || static_cast<std::size_t>(line) >= kAddressLines)
            return Brov::InvalidValue("An address has five lines.");
        Pending().shippingAddress[static_cast<std::size_t>(line)] = Str(t);
        return {};
    }
    Util::Status SetCustomerType(const Brov::Text& t) override { return SetText(&NameRecord::customerType, t); }
    Util::Status SetSalesRep(const Brov::Text& t) override { return SetText(&NameRecord::salesRep, t); }
    Util::Status SetPreferredSendMethod(std::int32_t method) override
    {
        // The test compares only with the first and last values, so it relies on Email and Mail
        // being the lowest and highest of an unbroken run of enumerators.
        if (method < static_cast<int>(SendMethod::Email) || method > static_cast<int>(SendMethod::Mail))
            return Brov::InvalidValue("Unknown way of sending forms.");
        Pending().sendMethod = static_cast<SendMethod>(method);
        return {};
    }
    Util::Status SetTaxItem(const Brov::Text& t) override { return SetText(&NameRecord::taxItem, t); }
    Util::Status SetResaleNumber(const Brov::Text& t) override { return SetText(&NameRecord::resaleNumber, t); }
    Util::Status SetPriceLevel(const Brov::Text& t) override { return SetText(&NameRecord::priceLevel, t); }
    Util::Status SetPreferredPaymentMethod(const Brov::Text& t) override
    {
        return SetText(&NameRecord::paymentMethod, t);
    }
    // Only the last four digits reach the pending edit: a number ending in 5678 is kept as "5678".
    // A masked number still answers with success but leaves the digits already held, so a form
    // that sends back what it displayed doesn't wipe them.
    Util::Status SetCreditCardNumber(const Brov::Text& t) override
    {
        std::string kept;
        if (LastFourDigits(Str(t), kept))
            Pending().creditCardNumber = kept;
        return {};
    }
    Util::Status SetExpirationMonth(const Brov::Text& t) override { return SetText(&NameRecord::creditCardMonth, t); }
    Util::Status SetExpirationYear(const Brov::Text& t) override { return SetText(&NameRecord::creditCardYear, t); }
    Util::Status SetNameOnCard(const Brov::Text& t) override { return SetText(&NameRecord::nameOnCard, t); }
    Util::Status SetCreditCardAddress(const Brov::Text& t) override
    {
        return SetText(&NameRecord::creditCardAddress, t);
    }
    Util::Status SetCreditCardZip(const Brov::Text& t) override { return SetText(&NameRecord::creditCardZip, t); }
    Util::Status SetJobStatus(std::int16_t status) override
    {
        // As with the sending method, this holds only while None and NotAwarded are the lowest and
        // highest job statuses and no value between them is unused.
        if (status < static_cast<int>(JobStatus::None) || status > static_cast<int>(JobStatus::NotAwarded))
            return Brov::InvalidValue("Unknown job status.");
        Pending().jobStatus = static_cast<JobStatus>(status);
        return {};
    }
    Util::Status SetJobStartDate(DateType32 date) override
    {
        // Job dates arrive as day counts and are converted one by one; the start, projected end
        // and end dates aren't compared with each other.
        Pending().jobStartDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetJobProjectedEndDate(DateType32 date) override
    {
        Pending().jobProjectedDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetJobEndDate(DateType32 date) override
    {
        Pending().jobEndDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetJobDescription(const Brov::Text& t) override { return SetText(&NameRecord::jobDescription, t); }
    Util::Status SetJobType(const Brov::Text& t) override { return SetText(&NameRecord::jobType, t); }

protected:
    // Stores the name first, because that gives the record its id and stored full name, which the
    // journal entry needs. Save always has a transaction open by now, its own or an outer one. If
    // the posting throws, Save's transaction takes the name back out and the old keys return to
    // the edit, so the next save treats it as new again.
    void Write(Company& company, NameRecord& record, bool isNew) override
    {
        company.SaveNameInOpenTransaction(record);
        // Here isNew must be used rather than the record's id, which the write above has already
        // set. A new customer with id 42 who owes 15000 cents gets the entry "OB-C42" with a debit
        // of 15000 on the receivables account; the id keeps the number unique.
        if (isNew && record.openingBalance != 0)
            PostOpeningBalance(company, "OB-C" + std::to_string(record.id),
                               AccountOfType(company, AccountType::AccountsReceivable, kReceivables), record.fullName,
                               record.openingBalance, record.openingBalanceDate);
    }
};

// Vendors use the same record type as customers but have a list without levels, so the full name
// is the whole name and Element refuses any parent that isn't empty. As for customers, Write may
// change only the record's keys.
class Vendor final : public NameElement<Brov::EDLVendor>
{
public:
    // With false for levels, Restart takes the stored full name as it is instead of splitting it.
    explicit Vendor(NameRecord&& stored) : NameElement(kVendorList, std::move(stored), false) {}
    explicit Vendor(NameKind kind) : NameElement(kVendorList, false, kind) {}

    Util::Status SetPrintOnChecksAs(const Brov::Text& t) override { return SetText(&NameRecord::printOnCheckAs, t); }
    Util::Status SetVendorType(const Brov::Text& t) override { return SetText(&NameRecord::vendorType, t); }
    Util::Status SetTaxID(const Brov::Text& t) override { return SetText(&NameRecord::taxId, t); }
    Util::Status GetConfirm(Brov::EDLConfirm** confirm) override
    {
        if (confirm == nullptr)
            return Brov::InvalidValue("No place for the confirmation.");
        *confirm = &m_confirm;
        return {};
    }
    Util::Status SetEligibleFor1099(bool v) override { return SetFlag(&NameRecord::eligible1099, v); }
    Util::Status SetIsTaxAgency(bool v) override { return SetFlag(&NameRecord::isTaxAgency, v); }
    Util::Status SetTaxAgencyNumber(const Brov::Text& t) override { return SetText(&NameRecord::taxAgencyId, t); }
    Util::Status SetReportingPeriod(const Brov::Text& t) override { return SetText(&NameRecord::reportingPeriod, t); }
    Util::Status SetReportingPeriodEnds(const Brov::Text& t) override
    {
        return SetText(&NameRecord::reportingPeriodEnd, t);
    }
    Util::Status SetTrackTaxOnSales(bool v) override { return SetFlag(&NameRecord::trackTaxOnSales, v); }
    Util::Status SetTrackTaxOnPurchases(bool v) override { return SetFlag(&NameRecord::trackTaxOnPurchases, v); }
    Util::Status SetTaxOnSalesAccount(const Brov::Text& t) override
    {
        return SetText(&NameRecord::taxOnSalesAccount, t);
    }
    Util::Status SetTaxOnPurchasesAccount(const Brov::Text& t) override
    {
        return SetText(&NameRecord::taxOnPurchasesAccount, t);
    }
    Util::Status SetIsTaxOnTax(bool v) override { return SetFlag(&NameRecord::isTaxOnTax, v); }

protected:
    void Write(Company& company, NameRecord& record, bool isNew) override
    {
        // The kind is one of the keys that Save puts back on failure, so setting it on the pending
        // edit is allowed.
        record.kind = NameKind::Vendor;
        company.SaveNameInOpenTransaction(record);
        // The sign is turned because the posting takes a debit and a payable is a credit: a vendor
        // who is owed 25000 cents with id 7 gives the entry "OB-V7" with a debit of -25000. The
        // prefix differs from the customers' "OB-C", so the two series can't collide.
        if (isNew && record.openingBalance != 0)
            PostOpeningBalance(company, "OB-V" + std::to_string(record.id),
                               AccountOfType(company, AccountType::AccountsPayable, kPayables), record.fullName,
                               -record.openingBalance, record.openingBalanceDate);
    }

private:
    // Does for the yes-or-no fields what SetText does for texts: going through Pending() brings in
    // the stored record first if the edit is stale and marks the edit as changed.
    Util::Status SetFlag(bool NameRecord::*field, bool value)
    {
        Pending().*field = value;
        return {};
    }

    Brov::EDLConfirm m_confirm;
};

/// Opens a name of the kind, or says why not.
template <class Interface, class Object>
Util::Status OpenName(Interface** out, const Brov::Text& fullName, NameKind kind)
{
    // Tested before the pointer is cleared, since clearing it writes through it. From there on,
    // every failure leaves the caller with null.
    if (out == nullptr)
        return Brov::InvalidValue("No place for the object.");
    *out = nullptr;
    try
    {
        std::optional<NameRecord> found = OpenCompany().FindName(Str(fullName));
        // FindName isn't told the kind, so a vendor's name can turn up when a customer is asked
        // for. It is then answered as if it didn't exist; wrapping it would let a customer object
        // edit a vendor's record.
        if (!found || found->kind != kind)
            return Brov::InvalidValue(("There is no such name: \"" + Str(fullName) + "\".").c_str());
        *out = new Object(std::move(*found));
        return {};
    }
    catch (const CompanyError& error)
    {
        return Refused(error);
    }
}

// Makes a blank object that differs from an unset record only in its kind. The company file isn't
// needed until Save, which also checks the user's right and the list's limit. When the id is
// wrong, the caller's pointer keeps its old value.
template <class Interface, class Object>
Util::Status NewName(Interface** out, std::int64_t id, NameKind kind)
{
    if (out == nullptr || id != Brov::kNewElementId)
        return Brov::InvalidValue("A new element is made with the new element's id.");
    *out = new Object(kind);
    return {};
}

} // namespace
} // namespace Host::Model

namespace Brov
{

using Host::Model::Customer;
using Host::Model::Vendor;

Util::Status EDLName::IsExistedName(const Text& fullName)
{
    try
    {
        // Only whether the name is there: a look-up of its key alone, not a read of the whole record.
        const std::optional<Host::FullName> name = Host::FullName::From(Host::Model::Str(fullName));
        // The query doesn't filter by kind, so the name of a customer, a job or a vendor is found
        // alike. The statement is prepared before the name is tested, so a missing company file is
        // reported even when the text isn't a valid full name.
        Host::Sqlite::Statement find(Host::Model::OpenCompany().Database(), "SELECT 1 FROM names WHERE full_key = ?1");
        // A text that can't be a full name gives an empty optional; testing it first keeps the key
        // from being read, and the answer is that no such name exists.
        if (name && find.Bind(1, std::string_view(name->Key())).Step())
            return {};
    }
    catch (const Host::CompanyError& error)
    {
        return Host::Model::Refused(error);
    }
    return InvalidValue("No name of that name exists.");
}

Util::Status EDLCustomer::Create(EDLCustomer** customer, const Text& fullName, EDLConfirm*)
{
    // The class and the kind must be chosen as a pair: the kind decides which records are let
    // through, the class which setters and which Write they get.
    return Host::Model::OpenName<EDLCustomer, Customer>(customer, fullName, Host::NameKind::Customer);
}

Util::Status EDLCustomer::Create(EDLCustomer** customer, std::int64_t id, EDLConfirm*)
{
    return Host::Model::NewName<EDLCustomer, Customer>(customer, id, Host::NameKind::Customer);
}

Util::Status EDLVendor::Create(EDLVendor** vendor, const Text& fullName, EDLConfirm*)
{
    return Host::Model::OpenName<EDLVendor, Vendor>(vendor, fullName, Host::NameKind::Vendor);
}

Util::Status EDLVendor::Create(EDLVendor** vendor, std::int64_t id, EDLConfirm*)
{
    // The new vendor carries its kind from the start, though Vendor's Write sets it again before
    // storing.
    return Host::Model::NewName<EDLVendor, Vendor>(vendor, id, Host::NameKind::Vendor);
}

} // namespace Brov
