// The validators of the business objects: each is one rule of the field table, checked without touching the
// company file.

#include "host/model/field_rules.h"
#include "include/host/model/accounts.h"
#include "include/host/model/items.h"
#include "include/host/model/names.h"

#include <charconv>
#include <string>

namespace Brov
{
namespace
{

using Host::Model::Check;
using Host::Model::Rule;

constexpr int kLastMonth = 12;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;

std::string_view View(const Text& text)
{
    return {text.c_str(), text.GetLength()};
}

Util::Status CheckNumberIn(const Text& text, int low, int high, const char* what)
{
    const std::string_view digits = View(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < low || value > high)
        return InvalidValue(("The " + std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                             std::to_string(high) + ".")
                                .c_str());
    return {};
}

} // namespace

Util::Status InvalidValue(const char* text)
{
    Util::Status status = Util::Status::Failure(kInvalidValue, text);
    status.SetLongAttribute("HRESULT", kInvalidValue);
    return status;
}

Util::Status EDLBaseListElement::ValidateName(Text*, const Text& name)
{
    return Check(Rule::Name, View(name));
}

Util::Status EDLBaseListElement::ValidateFullyQualifiedName(Text*, const Text& name)
{
    Util::Status whole = Check(Rule::FullName, View(name));
    if (whole.Failed())
        return whole;
    std::string_view rest = View(name);
    for (;;)
    {
        const std::size_t colon = rest.find(':');
        std::string_view level = rest.substr(0, colon);
        const std::size_t first = level.find_first_not_of(" \t");
        level = first == std::string_view::npos ? std::string_view() : level.substr(first);
        if (level.empty())
            return InvalidValue("No level of a name can be empty.");
        if (Util::Status part = Check(Rule::Name, level.substr(0, level.find_last_not_of(" \t") + 1)); part.Failed())
            return part;
        if (colon == std::string_view::npos)
            return {};
        rest.remove_prefix(colon + 1);
    }
}

#define LH_TEXT_VALIDATOR(Class, Validator, TheRule)                                                                   \
    Util::Status Class::Validator(Text*, const Text& text)                                                             \
    {                                                                                                                  \
        return Check(Rule::TheRule, View(text));                                                                       \
    }

LH_TEXT_VALIDATOR(EDLName, ValidateSalutation, Salutation)
LH_TEXT_VALIDATOR(EDLName, ValidateFirstName, PersonName)
LH_TEXT_VALIDATOR(EDLName, ValidateMiddleInitial, MiddleInitial)
LH_TEXT_VALIDATOR(EDLName, ValidateLastName, PersonName)
LH_TEXT_VALIDATOR(EDLName, ValidateTelephone1, Telephone)
LH_TEXT_VALIDATOR(EDLName, ValidateTelephone2, Telephone)
LH_TEXT_VALIDATOR(EDLName, ValidateEmail, Email)
LH_TEXT_VALIDATOR(EDLName, ValidateAccountNumber, AccountNumber)
LH_TEXT_VALIDATOR(EDLName, ValidatePrintOnChecksAs, PrintOnCheckAs)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateCompanyName, CompanyName)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateContactName1, ContactName)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateContactName2, ContactName)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateFaxNumber, Telephone)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateAddress, Address)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateCreditCardNumber, CreditCardNumber)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateNameOnCard, NameOnCard)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateCreditCardAddress, CreditCardAddress)
LH_TEXT_VALIDATOR(EDLNonEmployee, ValidateCreditCardZip, CreditCardZip)
LH_TEXT_VALIDATOR(EDLCustomer, ValidateShippingAddress, Address)
LH_TEXT_VALIDATOR(EDLCustomer, ValidateResaleNumber, ResaleNumber)
LH_TEXT_VALIDATOR(EDLCustomer, ValidateJobDescription, JobDescription)
LH_TEXT_VALIDATOR(EDLCustomer, ValidateNote, Note)
LH_TEXT_VALIDATOR(EDLVendor, ValidateTaxID, TaxId)
LH_TEXT_VALIDATOR(EDLVendor, ValidateNote, Note)
LH_TEXT_VALIDATOR(EDLItem, ValidateLongDescription, LongDescription)
LH_TEXT_VALIDATOR(EDLItem, ValidatePurchaseDescription, LongDescription)
LH_TEXT_VALIDATOR(EDLItem, ValidateManPartNum, PartNumber)
LH_TEXT_VALIDATOR(EDLItem, ValidateCustomFieldData, CustomField)
LH_TEXT_VALIDATOR(EDLAccount, ValidateAccountNumber, AccountNumber)
LH_TEXT_VALIDATOR(EDLAccount, ValidateDescription, AccountDescription)
LH_TEXT_VALIDATOR(EDLAccount, ValidateBankNumber, BankNumber)
LH_TEXT_VALIDATOR(EDLAccount, ValidateCheckReorderNumber, CheckReorderNumber)
LH_TEXT_VALIDATOR(EDLAccount, ValidateTaxLineString, TaxLine)

#undef LH_TEXT_VALIDATOR

Util::Status EDLNonEmployee::ValidateExpirationMonth(std::int32_t*, const Text& text)
{
    return text.IsEmpty() ? Util::Status() : CheckNumberIn(text, 1, kLastMonth, "expiration month");
}

Util::Status EDLNonEmployee::ValidateExpirationYear(std::int32_t*, const Text& text)
{
    return text.IsEmpty() ? Util::Status() : CheckNumberIn(text, kFirstYear, kLastYear, "expiration year");
}

Util::Status EDLCustomer::ValidateTaxCountry(const Text& text)
{
    return Check(Rule::TaxCountry, View(text));
}

Util::Status EDLVendor::ValidateTaxCountry(const Text& text)
{
    return Check(Rule::TaxCountry, View(text));
}

Util::Status EDLVendor::ValidateTaxAgencyNumber(const Text& text)
{
    return Check(Rule::TaxAgencyNumber, View(text));
}

Util::Status EDLVendor::ValidateReportingPeriod(const Text& text)
{
    return Check(Rule::ReportingPeriod, View(text));
}

Util::Status EDLVendor::ValidateReportingPeriodEnds(const Text& text)
{
    return Check(Rule::ReportingPeriod, View(text));
}

Util::Status EDLItem::ValidateName(Text* corrected, const Text& text)
{
    return EDLBaseListElement::ValidateName(corrected, text);
}

Util::Status EDLItem::ValidateUnitOfMeasureName(const Text& text, bool)
{
    return Check(Rule::UnitName, View(text));
}

Util::Status EDLAccount::ValidateFullyQualifiedName(Text* corrected, const Text& text)
{
    return EDLBaseListElement::ValidateFullyQualifiedName(corrected, text);
}

Util::Status EDLSalesTaxCode::ValidateName(Text* corrected, const Text& text)
{
    return EDLBaseListElement::ValidateName(corrected, text);
}

} // namespace Brov
