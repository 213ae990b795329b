/*
 * Checks texts for the business objects' fields against one constant table of limits. Check
 * fetches a row through RuleOf, which uses the enum value as an index, then tests for a blank
 * required text, too many characters and a refused character; the first test that fails decides
 * the message. Lengths are counted by CharacterCount in UTF-8 characters, not bytes. Nothing here
 * changes after compilation, so the functions need no order of calls.
 */
#include "host/model/field_rules.h"

#include "include/host/model/list_element.h"

#include <array>
#include <string>

namespace Host::Model
{
namespace
{

// Rules share these constants: this one bounds element names, first and last names, contacts,
// account numbers, the name on a card and custom fields, so a change moves all of those limits
// together.
constexpr std::size_t kNameLength = 200;
constexpr std::size_t kFullNameLength = 1000;
constexpr std::size_t kLineLength = 200;
constexpr std::size_t kShortLength = 50;
constexpr std::size_t kNoteLength = 4000;
constexpr std::size_t kDescriptionLength = 4095;
constexpr std::size_t kInitialLength = 5;
constexpr std::size_t kSalutationLength = 30;
constexpr std::size_t kEmailLength = 1023;
constexpr std::size_t kCardLength = 25;
constexpr std::size_t kZipLength = 20;
constexpr std::size_t kCountryLength = 3;
constexpr std::size_t kPartNumberLength = 31;
constexpr std::size_t kUnitLength = 31;
constexpr std::size_t kTaxLineLength = 100;

// The rows must stand in the order of the Rule enumerators with none left out, since RuleOf finds
// a row by position. A misplaced row would apply another field's label and limit without any
// error.
constexpr std::array kRules{
    FieldRule{Rule::Name, "name", kNameLength, true, ""},
    FieldRule{Rule::FullName, "name", kFullNameLength, true, ""},
    FieldRule{Rule::CompanyName, "company name", kLineLength, false, ""},
    FieldRule{Rule::Salutation, "salutation", kSalutationLength, false, ""},
    FieldRule{Rule::PersonName, "first or last name", kNameLength, false, ""},
    FieldRule{Rule::MiddleInitial, "middle initial", kInitialLength, false, ""},
    FieldRule{Rule::ContactName, "contact", kNameLength, false, ""},
    FieldRule{Rule::Telephone, "phone number", kShortLength, false, ""},
    FieldRule{Rule::Email, "e-mail address", kEmailLength, false, ""},
    FieldRule{Rule::Address, "address line", kLineLength, false, ""},
    FieldRule{Rule::AccountNumber, "account number", kNameLength, false, ""},
    FieldRule{Rule::PrintOnCheckAs, "name to print on checks", kLineLength, false, ""},
    FieldRule{Rule::ResaleNumber, "resale or tax number", kShortLength, false, ""},
    FieldRule{Rule::JobDescription, "job description", kLineLength, false, ""},
    FieldRule{Rule::Note, "note", kNoteLength, false, ""},
    FieldRule{Rule::CreditCardNumber, "card number", kCardLength, false, ""},
    FieldRule{Rule::NameOnCard, "name on the card", kNameLength, false, ""},
    FieldRule{Rule::CreditCardAddress, "card address", kLineLength, false, ""},
    FieldRule{Rule::CreditCardZip, "card zip code", kZipLength, false, ""},
    FieldRule{Rule::TaxId, "tax id", kShortLength, false, ""},
    FieldRule{Rule::TaxCountry, "country", kCountryLength, false, ""},
    FieldRule{Rule::TaxAgencyNumber, "tax agency id", kShortLength, false, ""},
    FieldRule{Rule::ReportingPeriod, "reporting period", kShortLength, false, ""},
    FieldRule{Rule::LongDescription, "description", kDescriptionLength, false, ""},
    FieldRule{Rule::PartNumber, "part number", kPartNumberLength, false, ""},
    FieldRule{Rule::CustomField, "custom field", kNameLength, false, ""},
    FieldRule{Rule::UnitName, "unit of measure", kUnitLength, false, "[]():"},
    FieldRule{Rule::AccountDescription, "account description", kLineLength, false, ""},
    FieldRule{Rule::BankNumber, "bank account or card number", kShortLength, false, ""},
    FieldRule{Rule::CheckReorderNumber, "check number", kShortLength, false, ""},
    FieldRule{Rule::TaxLine, "tax line", kTaxLineLength, false, ""},
};

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

} // namespace

const FieldRule& RuleOf(Rule rule)
{
    // An enumerator added without a row makes at() throw std::out_of_range instead of reading past
    // the table.
    return kRules.at(static_cast<std::size_t>(rule));
}

// Counts the bytes that aren't of the form 10xxxxxx, one for each character: "é" is C3 A9, where
// C3 masks to C0 and counts while A9 masks to 80 and doesn't, giving 1.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & kContinuationMask) != kContinuation)
            ++count;
    return count;
}

Util::Status Check(Rule rule, std::string_view text)
{
    const FieldRule& field = RuleOf(rule);
    // Only spaces and tabs count as blank here. An empty text passes when the field isn't
    // required.
    if (field.required && text.find_first_not_of(" \t") == std::string_view::npos)
        return Brov::InvalidValue(("The " + std::string(field.label) + " cannot be empty.").c_str());
    // A text has no more characters than bytes: only a long one needs counting.
    if (text.size() > field.maxLength && CharacterCount(text) > field.maxLength)
        return Brov::InvalidValue(("The " + std::string(field.label) + " is too long: it can have at most " +
                                   std::to_string(field.maxLength) + " characters.")
                                      .c_str());
    // An empty set of refused characters matches nothing, so this can fail only for the unit name,
    // as with "box(12)".
    if (text.find_first_of(field.refused) != std::string_view::npos)
        return Brov::InvalidValue(
            ("The " + std::string(field.label) + " cannot contain any of the characters " + field.refused + ".")
                .c_str());
    return {};
}

} // namespace Host::Model
