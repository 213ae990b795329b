/*
 * Checks the fields of one imported customer row and writes them to an EDLCustomer. The field
 * number ties the parts together: kChecks says how a text is judged, OwnCheck looks up the two
 * fields with fixed words, and SetField sends the text to its setter. The lookup tables serve both
 * checking and setting, so a word that passes the check also has a value to set. CreateApi opens
 * the existing customer or starts a new one, depending on whether the row's name exists. Customer
 * and job types missing from their lists are made while the field is set.
 */
#include "src/import/engine/customer_import_record.h"

#include "include/host/model/accounts.h"
#include "include/host/model/names.h"
#include "include/host/model/types.h"
#include "src/import/engine/import_text.h"

namespace
{

using Brov::EDLBaseListElement;
using Brov::EDLCustomer;
using Brov::EDLName;
using Brov::EDLNonEmployee;

// Has to match the note's number in kChecks and SetField.
constexpr std::uint16_t kMultiLineNote = 49;
constexpr std::uint16_t kActiveField = 48;

// A word that a file may hold and the number that the customer's setter takes for it.
struct NamedValue
{
    const char* text;
    std::int32_t value;
};

// The empty text is an entry, so a blank passes the check and means 2, the same as "NONE". Two
// spellings of one method share a value: "EMAIL" and "E-MAIL" are both 0.
constexpr NamedValue kSendMethods[] = {{"", 2}, {"NONE", 2}, {"EMAIL", 0}, {"E-MAIL", 0}, {"FAX", 1}, {"MAIL", 3}};
// A blank counts as "none", value 0.
constexpr NamedValue kJobStatuses[] = {
    {"", 0}, {"none", 0}, {"pending", 1}, {"awarded", 2}, {"in progress", 3}, {"closed", 4}, {"not awarded", 5}};

// Answers a pointer into the table, which lives as long as the program, or null when no entry has
// the text. OwnCheck needs only the null test, SetField the value.
template <std::size_t N>
const NamedValue* Lookup(const NamedValue (&table)[N], const Util::TString<char>& text)
{
    for (const NamedValue& entry : table)
        if (SameText(entry.text, text.c_str()))
            return &entry;
    return nullptr;
}

// Has the signature that the rows of kChecks take; the first argument is dropped and null passed
// on in its place.
Util::Status ExpirationMonth(Brov::Text*, const Brov::Text& text)
{
    return EDLNonEmployee::ValidateExpirationMonth(nullptr, text);
}

Util::Status ExpirationYear(Brov::Text*, const Brov::Text& text)
{
    return EDLNonEmployee::ValidateExpirationYear(nullptr, text);
}

// The rows cover fields 1 to 52 without a gap, and a row may cover several: 15 to 19 are the
// address lines, 20 to 24 the shipping lines. A function for kTextValidator stands in the fifth
// place, after a null in the fourth. The two kOwn rows, 28 and 42, go to OwnCheck.
const FieldChecks kChecks = {
    {1, 1, FieldCheck::kValidator, &EDLBaseListElement::ValidateFullyQualifiedName},
    {2, 2, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true},
    {3, 3, FieldCheck::kDate, nullptr, nullptr, ImportError::kBadDate, true},
    {4, 4, FieldCheck::kValidator, &EDLNonEmployee::ValidateCompanyName},
    {5, 5, FieldCheck::kValidator, &EDLName::ValidateSalutation},
    {6, 6, FieldCheck::kValidator, &EDLName::ValidateFirstName},
    {7, 7, FieldCheck::kValidator, &EDLName::ValidateMiddleInitial},
    {8, 8, FieldCheck::kValidator, &EDLName::ValidateLastName},
    {9, 9, FieldCheck::kValidator, &EDLNonEmployee::ValidateContactName1},
    {10, 10, FieldCheck::kValidator, &EDLName::ValidateTelephone1},
    {11, 11, FieldCheck::kValidator, &EDLNonEmployee::ValidateFaxNumber},
    {12, 12, FieldCheck::kValidator, &EDLName::ValidateTelephone2},
    {13, 13, FieldCheck::kValidator, &EDLNonEmployee::ValidateContactName2},
    {14, 14, FieldCheck::kValidator, &EDLName::ValidateEmail},
    {15, 19, FieldCheck::kValidator, &EDLNonEmployee::ValidateAddress},
    {20, 24, FieldCheck::kValidator, &EDLCustomer::ValidateShippingAddress},
    {25, 25, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateFullyQualifiedName},
    {26, 27, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateName},
    {28, 28, FieldCheck::kOwn, nullptr, nullptr, ImportError::kBadSendMethod},
    {29, 29, FieldCheck::kValidatorIfText, &Brov::EDLSalesTaxCode::ValidateName},
    {30, 30, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateName},
    {31, 31, FieldCheck::kValidator, &EDLCustomer::ValidateResaleNumber},
    {32, 32, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateName},
    {33, 33, FieldCheck::kValidator, &EDLName::ValidateAccountNumber},
    {34, 34, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount},
    {35, 35, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateName},
    {36, 36, FieldCheck::kValidator, &EDLNonEmployee::ValidateCreditCardNumber},
    {37, 37, FieldCheck::kValidator, &ExpirationMonth},
    {38, 38, FieldCheck::kValidator, &ExpirationYear},
    {39, 39, FieldCheck::kValidatorIfText, &EDLNonEmployee::ValidateNameOnCard},
    {40, 40, FieldCheck::kValidator, &EDLNonEmployee::ValidateCreditCardAddress},
    {41, 41, FieldCheck::kValidator, &EDLNonEmployee::ValidateCreditCardZip},
    {42, 42, FieldCheck::kOwn, nullptr, nullptr, ImportError::kBadJobStatus},
    {43, 45, FieldCheck::kDate, nullptr, nullptr, ImportError::kBadDate},
    {46, 46, FieldCheck::kValidator, &EDLCustomer::ValidateJobDescription},
    {47, 47, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateFullyQualifiedName},
    {48, 48, FieldCheck::kActiveStatus, nullptr, nullptr, ImportError::kBadData},
    {49, 49, FieldCheck::kValidator, &EDLCustomer::ValidateNote},
    {50, 50, FieldCheck::kTextValidator, nullptr, &EDLCustomer::ValidateTaxCountry},
    {51, 52, FieldCheck::kValidator, &EDLCustomer::ValidateResaleNumber},
};

/// Sets a type on the customer, making it first when the type list doesn't have it.
template <class TypeList>
Util::Status SetTypeMadeOnDemand(const Util::TString<char>& text, Util::Status (EDLCustomer::*set)(const Brov::Text&),
                                 EDLCustomer* customer)
{
    // An empty text skips the making and goes straight to the setter. For a name the list doesn't
    // have, the type must be made first, since the setter gets only the name.
    if (!text.IsEmpty() && TypeList::IsExistedName(text).Failed())
    {
        TypeList* made = nullptr;
        Util::Status created = TypeList::Create(&made, Brov::kNewElementId, nullptr);
        // Takes the new type over before the status is tested, so both failure returns free it.
        const std::unique_ptr<TypeList> type(made);
        if (created.Failed())
            return created;
        if (Util::Status saved = CreateMissingType(type.get(), text); saved.Failed())
            return saved;
    }
    // Calls whichever setter the caller chose: SetCustomerType for field 25, SetJobType for field
    // 47.
    return (customer->*set)(text);
}

} // namespace

const FieldChecks& CustomerImportRecord::Checks() const
{
    return kChecks;
}

// Whatever isn't field 28 is looked up as a job status, which fits field 42. Another kOwn row in
// kChecks would need its own branch here.
Util::Status CustomerImportRecord::OwnCheck(std::uint16_t fieldId, const Util::TString<char>& text)
{
    if (fieldId == 28)
        return Lookup(kSendMethods, text) ? Util::Status() : ErrorStatus(ImportError::kBadSendMethod);
    return Lookup(kJobStatuses, text) ? Util::Status() : ErrorStatus(ImportError::kBadJobStatus);
}

bool CustomerImportRecord::IsExisted()
{
    return IsExistedByName(kNameField, &EDLName::IsExistedName);
}

bool CustomerImportRecord::IsMultiLineField(std::uint16_t fieldId) const
{
    return fieldId == kMultiLineNote;
}

// The active field starts as "Active", a text that goes through ParseActiveStatus in SetField;
// other fields start empty. A null target is ignored.
void CustomerImportRecord::GetDefaultValue(std::uint16_t fieldId, Util::TString<char>* value)
{
    if (value != nullptr)
        *value = fieldId == kActiveField ? "Active" : "";
}

// Only a failed name gives false; a failure in another field, such as the credit limit, gives
// true.
bool CustomerImportRecord::OnFieldError(std::uint16_t fieldId, const Util::Status& status)
{
    return fieldId != kNameField || !status.Failed();
}

Util::Status CustomerImportRecord::CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api)
{
    EDLCustomer* customer = nullptr;
    const ImportFieldData* name = FindField(kNameField);
    // IsExisted is asked first, and the null test keeps a row without a name field from being
    // dereferenced; such a row starts a new customer.
    Util::Status created = IsExisted() && name != nullptr
                               ? EDLCustomer::Create(&customer, name->GetValue(), nullptr)
                               : EDLCustomer::Create(&customer, Brov::kNewElementId, nullptr);
    // Done on failure too, so the caller's pointer owns whatever Create delivered, or is empty.
    api.reset(customer);
    return created;
}

Util::Status CustomerImportRecord::SetField(Brov::EDLBaseListElement* api, std::uint16_t id,
                                            const Util::TString<char>& text)
{
    auto* customer = ApiAs<EDLCustomer>(api);
    // Field numbers start at 1, so 0 is refused along with numbers past the last field and an
    // object that isn't a customer.
    if (customer == nullptr || id == 0 || id > kLastField)
        return InvalidArgument();
    DateType32 date = 0;
    bool flag = false;
    switch (id)
    {
    case 1: {
        Util::TString<char> name, parent;
        // The name is set before the parent, and if it is refused the parent stays unset and the
        // name's status is returned.
        SplitFullName(text, name, parent);
        Util::Status named = customer->SetName(name);
        return named.Failed() ? named : customer->SetParentName(parent);
    }
    case 2:
        // A blank keeps the opening balance of an existing customer. For a new customer the empty
        // text is converted and set.
        if (text.IsEmpty() && IsExisted())
            return {};
        return customer->SetOpeningBalance(BalType::String2Dollar(text.c_str()));
    case 3:
        // A blank counts as success without a call, as date would still be 0.
        if (text.IsEmpty())
            return {};
        ParseDate(text, &date);
        return customer->SetOpeningBalanceDate(date);
    case 4:
        return customer->SetCompanyName(text);
    case 5:
        return customer->SetSalutation(text);
    case 6:
        return customer->SetFirstName(text);
    case 7:
        return customer->SetMiddleInitial(text);
    case 8:
        return customer->SetLastName(text);
    case 9:
        return customer->SetContactName1(text);
    case 10:
        return customer->SetTelephone1(text);
    case 11:
        return customer->SetFaxNumber(text);
    case 12:
        return customer->SetTelephone2(text);
    case 13:
        return customer->SetContactName2(text);
    case 14:
        return customer->SetEmail(text);
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        return customer->SetAddressLine(id - 15, text);
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return customer->SetShippingAddressLine(id - 20, text);
    case 25:
        return SetTypeMadeOnDemand<Brov::EDLCustomerType>(text, &EDLCustomer::SetCustomerType, customer);
    case 26:
        return customer->SetTerms(text);
    case 27:
        return customer->SetSalesRep(text);
    case 28:
        // Lookup may answer null, so it is tested before its value is read; 2, the value of
        // "NONE", is the fallback.
        return customer->SetPreferredSendMethod(Lookup(kSendMethods, text) ? Lookup(kSendMethods, text)->value : 2);
    case 29:
        return customer->SetSalesTaxCode(text);
    case 30:
        return customer->SetTaxItem(text);
    case 31:
    // These fields feed the same resale number as 31 and share its validator in kChecks.
    case 51:
    case 52:
        return customer->SetResaleNumber(text);
    case 32:
        return customer->SetPriceLevel(text);
    case 33:
        return customer->SetAccountNumber(text);
    case 34:
        // Unlike the opening balance, a blank isn't skipped here, even for an existing customer.
        return customer->SetCreditLimit(BalType::String2Dollar(text.c_str()));
    case 35:
        return customer->SetPreferredPaymentMethod(text);
    case 36:
        return customer->SetCreditCardNumber(text);
    case 37:
        // A blank month or year leaves what the customer has, because the setter isn't called.
        return text.IsEmpty() ? Util::Status() : customer->SetExpirationMonth(text);
    case 38:
        return text.IsEmpty() ? Util::Status() : customer->SetExpirationYear(text);
    case 39:
        return customer->SetNameOnCard(text);
    case 40:
        return customer->SetCreditCardAddress(text);
    case 41:
        return customer->SetCreditCardZip(text);
    case 42:
        // An unknown text falls back to 0, the value of "none"; the table's values, 0 to 5, fit
        // the narrower type.
        return customer->SetJobStatus(
            static_cast<std::int16_t>(Lookup(kJobStatuses, text) ? Lookup(kJobStatuses, text)->value : 0));
    case 43:
    case 44:
    case 45: {
        // One test serves the three job dates: a blank leaves the stored date as it is.
        if (text.IsEmpty())
            return {};
        ParseDate(text, &date);
        // The parsed date goes by field number: 43 is the start, 44 the projected end and 45 the
        // end.
        if (id == 43)
            return customer->SetJobStartDate(date);
        return id == 44 ? customer->SetJobProjectedEndDate(date) : customer->SetJobEndDate(date);
    }
    case 46:
        return customer->SetJobDescription(text);
    case 47:
        return SetTypeMadeOnDemand<Brov::EDLJobType>(text, &EDLCustomer::SetJobType, customer);
    case 48:
        // Without this a blank would reach the parser and the status would be set from it.
        if (text.IsEmpty())
            return {};
        ParseActiveStatus(&text, &flag);
        // The parsed flag goes to SetInactive unchanged, so true stands for inactive.
        return customer->SetInactive(flag);
    case 49:
        return customer->SetNote(text);
    case 50:
        return customer->SetTaxCountry(text);
    default:
        return InvalidArgument();
    }
}
