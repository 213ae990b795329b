#pragma once

// The limits of the business objects' fields: one table, described in docs/business-objects.md.

#include "include/host/util/status.h"

#include <cstddef>
#include <string_view>

namespace Host::Model
{

enum class Rule
{
    Name,
    FullName,
    CompanyName,
    Salutation,
    PersonName,
    MiddleInitial,
    ContactName,
    Telephone,
    Email,
    Address,
    AccountNumber,
    PrintOnCheckAs,
    ResaleNumber,
    JobDescription,
    Note,
    CreditCardNumber,
    NameOnCard,
    CreditCardAddress,
    CreditCardZip,
    TaxId,
    TaxCountry,
    TaxAgencyNumber,
    ReportingPeriod,
    LongDescription,
    PartNumber,
    CustomField,
    UnitName,
    AccountDescription,
    BankNumber,
    CheckReorderNumber,
    TaxLine,
};

struct FieldRule
{
    Rule rule;
    const char* label;     ///< how the messages name the field
    std::size_t maxLength; ///< in characters
    bool required;         ///< an empty text is refused
    const char* refused;   ///< characters the field can't hold
};

const FieldRule& RuleOf(Rule rule);

/// The rule's verdict on a text.
Util::Status Check(Rule rule, std::string_view text);

/// Characters of UTF-8 text (continuation bytes don't count).
std::size_t CharacterCount(std::string_view text);

} // namespace Host::Model
