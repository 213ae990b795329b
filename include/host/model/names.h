/*
 * Lets a caller check and write customers, jobs and vendors. Two base classes hold what the kinds
 * share; EDLCustomer and EDLVendor add their own fields and the Create calls that give an object.
 * Text goes through a static validator, then a setter changes the pending edit, and Save commits
 * it inside the open transaction. An opened name needs BeginEdit before its setters, a new one
 * doesn't.
 */
#pragma once

// Customers, jobs and vendors: the names of the company file. All names share one namespace, whatever their kind.

#include "include/host/model/list_element.h"
#include "include/host/model/values.h"

namespace Brov
{

// Has no Create of its own, so objects come from EDLCustomer or EDLVendor. Some setters here have
// their validators further down: those for company name, contacts, fax and address are in
// EDLNonEmployee.
class EDLName : public EDLBaseListElement
{
public:
    /// Success when a name of any kind with this full name exists.
    static Util::Status IsExistedName(const Text& fullName);

    static Util::Status ValidateSalutation(Text* corrected, const Text& text);
    static Util::Status ValidateFirstName(Text* corrected, const Text& text);
    static Util::Status ValidateMiddleInitial(Text* corrected, const Text& text);
    static Util::Status ValidateLastName(Text* corrected, const Text& text);
    static Util::Status ValidateTelephone1(Text* corrected, const Text& text);
    static Util::Status ValidateTelephone2(Text* corrected, const Text& text);
    static Util::Status ValidateEmail(Text* corrected, const Text& text);
    static Util::Status ValidateAccountNumber(Text* corrected, const Text& text);
    // Declared for all names, although the matching setter, SetPrintOnChecksAs, exists only on
    // EDLVendor.
    static Util::Status ValidatePrintOnChecksAs(Text* corrected, const Text& text);

    // The amount carries no date; SetOpeningBalanceDate gives it in a separate call of the same
    // pending edit.
    virtual Util::Status SetOpeningBalance(const BalType& amount) = 0;
    virtual Util::Status SetOpeningBalanceDate(DateType32 date) = 0;
    virtual Util::Status SetCompanyName(const Text& text) = 0;
    virtual Util::Status SetSalutation(const Text& text) = 0;
    virtual Util::Status SetFirstName(const Text& text) = 0;
    virtual Util::Status SetMiddleInitial(const Text& text) = 0;
    virtual Util::Status SetLastName(const Text& text) = 0;
    virtual Util::Status SetContactName1(const Text& text) = 0;
    virtual Util::Status SetTelephone1(const Text& text) = 0;
    virtual Util::Status SetFaxNumber(const Text& text) = 0;
    virtual Util::Status SetTelephone2(const Text& text) = 0;
    virtual Util::Status SetContactName2(const Text& text) = 0;
    virtual Util::Status SetEmail(const Text& text) = 0;
    /// Line 0 to 4 of the address.
    virtual Util::Status SetAddressLine(std::int32_t line, const Text& text) = 0;
    virtual Util::Status SetAccountNumber(const Text& text) = 0;
    virtual Util::Status SetTerms(const Text& text) = 0;
    virtual Util::Status SetCreditLimit(const BalType& amount) = 0;
    // The check depends on the kind of name: EDLCustomer and EDLVendor each declare their own
    // ValidateNote, and there is no shared one at this level.
    virtual Util::Status SetNote(const Text& text) = 0;
    // Takes the code as text, not as a record id; EDLSalesTaxCode::ValidateName checks such a text
    // beforehand.
    virtual Util::Status SetSalesTaxCode(const Text& text) = 0;
    virtual Util::Status SetTaxCountry(const Text& text) = 0;
};

/// Validators of what customers and vendors share.
class EDLNonEmployee : public EDLName
{
public:
    static Util::Status ValidateCompanyName(Text* corrected, const Text& text);
    static Util::Status ValidateContactName1(Text* corrected, const Text& text);
    static Util::Status ValidateContactName2(Text* corrected, const Text& text);
    static Util::Status ValidateFaxNumber(Text* corrected, const Text& text);
    static Util::Status ValidateAddress(Text* corrected, const Text& text);
    static Util::Status ValidateCreditCardNumber(Text* corrected, const Text& text);
    // Writes the month as a number, while SetExpirationMonth takes text. The corrected value
    // therefore has to be turned back into text before it can be set; the year works the same way.
    static Util::Status ValidateExpirationMonth(std::int32_t* corrected, const Text& text);
    static Util::Status ValidateExpirationYear(std::int32_t* corrected, const Text& text);
    static Util::Status ValidateNameOnCard(Text* corrected, const Text& text);
    static Util::Status ValidateCreditCardAddress(Text* corrected, const Text& text);
    static Util::Status ValidateCreditCardZip(Text* corrected, const Text& text);
};

// Stands for jobs as well as customers. A job gets its own level from SetName and its customer
// from SetParentName: name "Kitchen" under parent "Smith" has the full name "Smith:Kitchen". The
// colon can't be part of the name itself, since ValidateName refuses it, and a missing parent
// makes the save fail with kSaveRefused.
class EDLCustomer : public EDLNonEmployee
{
public:
    /// Opens the customer or job of that full name.
    static Util::Status Create(EDLCustomer** customer, const Text& fullName, EDLConfirm* confirm);
    /// A new customer for kNewElementId.
    static Util::Status Create(EDLCustomer** customer, std::int64_t id, EDLConfirm* confirm);

    static Util::Status ValidateShippingAddress(Text* corrected, const Text& text);
    static Util::Status ValidateResaleNumber(Text* corrected, const Text& text);
    static Util::Status ValidateJobDescription(Text* corrected, const Text& text);
    static Util::Status ValidateNote(Text* corrected, const Text& text);
    // Answers with a status alone. There is no corrected text to take over, so the caller goes on
    // with the text it passed in.
    static Util::Status ValidateTaxCountry(const Text& text);

    // Lines count from 0 as in SetAddressLine; letters read back five of them
    // (HostLetters::kAddressLines), separately from the main address.
    virtual Util::Status SetShippingAddressLine(std::int32_t line, const Text& text) = 0;
    virtual Util::Status SetCustomerType(const Text& text) = 0;
    virtual Util::Status SetSalesRep(const Text& text) = 0;
    /// 0 e-mail, 1 fax, 2 none, 3 mail.
    virtual Util::Status SetPreferredSendMethod(std::int32_t method) = 0;
    virtual Util::Status SetTaxItem(const Text& text) = 0;
    virtual Util::Status SetResaleNumber(const Text& text) = 0;
    virtual Util::Status SetPriceLevel(const Text& text) = 0;
    virtual Util::Status SetPreferredPaymentMethod(const Text& text) = 0;
    /// Only the last four digits are kept. A masked number ("xxxx1234") leaves the stored one alone.
    virtual Util::Status SetCreditCardNumber(const Text& text) = 0;
    virtual Util::Status SetExpirationMonth(const Text& text) = 0;
    virtual Util::Status SetExpirationYear(const Text& text) = 0;
    virtual Util::Status SetNameOnCard(const Text& text) = 0;
    virtual Util::Status SetCreditCardAddress(const Text& text) = 0;
    virtual Util::Status SetCreditCardZip(const Text& text) = 0;
    /// 0 none, 1 pending, 2 awarded, 3 in progress, 4 closed, 5 not awarded.
    virtual Util::Status SetJobStatus(std::int16_t status) = 0;
    // Start, projected end and actual end are three independent dates, and setting one leaves the
    // others to their own setters.
    virtual Util::Status SetJobStartDate(DateType32 date) = 0;
    virtual Util::Status SetJobProjectedEndDate(DateType32 date) = 0;
    virtual Util::Status SetJobEndDate(DateType32 date) = 0;
    virtual Util::Status SetJobDescription(const Text& text) = 0;
    virtual Util::Status SetJobType(const Text& text) = 0;
};

class EDLVendor : public EDLNonEmployee
{
public:
    static Util::Status Create(EDLVendor** vendor, const Text& fullName, EDLConfirm* confirm);
    // As for customers, kNewElementId asks for a new vendor.
    static Util::Status Create(EDLVendor** vendor, std::int64_t id, EDLConfirm* confirm);

    static Util::Status ValidateTaxID(Text* corrected, const Text& text);
    static Util::Status ValidateNote(Text* corrected, const Text& text);
    static Util::Status ValidateTaxCountry(const Text& text);
    // Like the two reporting period checks below, reports only whether the text passes and offers
    // no corrected form.
    static Util::Status ValidateTaxAgencyNumber(const Text& text);
    static Util::Status ValidateReportingPeriod(const Text& text);
    static Util::Status ValidateReportingPeriodEnds(const Text& text);

    virtual Util::Status SetPrintOnChecksAs(const Text& text) = 0;
    virtual Util::Status SetVendorType(const Text& text) = 0;
    virtual Util::Status SetTaxID(const Text& text) = 0;
    // Hands out the object that holds the preset answer for a 1099 vendor without a tax ID. The
    // answer is 0 until SetDefaultNoTaxIDOn1099Vendor changes it.
    virtual Util::Status GetConfirm(EDLConfirm** confirm) = 0;
    virtual Util::Status SetEligibleFor1099(bool eligible) = 0;
    virtual Util::Status SetIsTaxAgency(bool agency) = 0;
    virtual Util::Status SetTaxAgencyNumber(const Text& text) = 0;
    virtual Util::Status SetReportingPeriod(const Text& text) = 0;
    virtual Util::Status SetReportingPeriodEnds(const Text& text) = 0;
    virtual Util::Status SetTrackTaxOnSales(bool track) = 0;
    virtual Util::Status SetTrackTaxOnPurchases(bool track) = 0;
    // Sales and purchases have an account each, named by text rather than by record id. The flags
    // that turn the tracking on are separate fields, set by SetTrackTaxOnSales and
    // SetTrackTaxOnPurchases.
    virtual Util::Status SetTaxOnSalesAccount(const Text& text) = 0;
    virtual Util::Status SetTaxOnPurchasesAccount(const Text& text) = 0;
    virtual Util::Status SetIsTaxOnTax(bool taxOnTax) = 0;
};

} // namespace Brov
