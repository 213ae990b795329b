/*
 * Checks the columns of a vendor row and carries them over to an EDLVendor, opened by name when it
 * exists and created otherwise. The check table judges the texts by field id, and SetField writes
 * them through the vendor's setters once CreateApi has supplied the element. Yes-or-no texts go
 * through a shared helper, except for the tax agency column, which also understands the host's own
 * words. A vendor type that is not known yet is made and saved before the vendor refers to it.
 */
#include "src/import/engine/vendor_import_record.h"

#include "include/host/commands/instance.h"
#include "include/host/model/accounts.h"
#include "include/host/model/names.h"
#include "include/host/model/types.h"
#include "include/host/util/message_text.h"
#include "src/import/engine/import_text.h"

namespace
{

using Brov::EDLBaseListElement;
using Brov::EDLName;
using Brov::EDLNonEmployee;
using Brov::EDLVendor;

constexpr std::uint16_t kMultiLineNote = 28;
constexpr std::uint16_t kActiveField = 27;
// The host's message table from which ParseLocalizedYesNo loads its words for yes and no, under
// the two ids below.
constexpr SHORT kHostWordsTable = 14351;
constexpr SHORT kHostYes = 29;
constexpr SHORT kHostNo = 78;
constexpr std::int32_t kNoTaxIdAnswer = 2;
constexpr std::size_t kWordSize = 30;

// Rows run from a first to a last field id, so 9 to 13 share the address check. Together they
// cover 1 to 41 without a gap, matching the cases in SetField; keep the two in step when a field
// is added.
const FieldChecks kChecks = {
    {1, 1, FieldCheck::kValidator, &EDLBaseListElement::ValidateName},
    {2, 2, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true},
    {3, 3, FieldCheck::kDate, nullptr, nullptr, ImportError::kBadDate, true},
    {4, 4, FieldCheck::kValidator, &EDLNonEmployee::ValidateCompanyName},
    {5, 5, FieldCheck::kValidator, &EDLName::ValidateSalutation},
    {6, 6, FieldCheck::kValidator, &EDLName::ValidateFirstName},
    {7, 7, FieldCheck::kValidator, &EDLName::ValidateMiddleInitial},
    {8, 8, FieldCheck::kValidator, &EDLName::ValidateLastName},
    {9, 13, FieldCheck::kValidator, &EDLNonEmployee::ValidateAddress},
    {14, 14, FieldCheck::kValidator, &EDLNonEmployee::ValidateContactName1},
    {15, 15, FieldCheck::kValidator, &EDLName::ValidateTelephone1},
    {16, 16, FieldCheck::kValidator, &EDLNonEmployee::ValidateFaxNumber},
    {17, 17, FieldCheck::kValidator, &EDLName::ValidateTelephone2},
    {18, 18, FieldCheck::kValidator, &EDLNonEmployee::ValidateContactName2},
    {19, 19, FieldCheck::kValidator, &EDLName::ValidateEmail},
    {20, 20, FieldCheck::kValidator, &EDLName::ValidatePrintOnChecksAs},
    {21, 21, FieldCheck::kValidator, &EDLName::ValidateAccountNumber},
    {22, 22, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateFullyQualifiedName},
    {23, 23, FieldCheck::kValidatorIfText, &EDLBaseListElement::ValidateName},
    {24, 24, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount},
    {25, 25, FieldCheck::kValidator, &EDLVendor::ValidateTaxID},
    {26, 26, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
    {27, 27, FieldCheck::kActiveStatus, nullptr, nullptr, ImportError::kBadData},
    {28, 28, FieldCheck::kValidator, &EDLVendor::ValidateNote},
    {29, 29, FieldCheck::kValidatorIfText, &Brov::EDLSalesTaxCode::ValidateName},
    {30, 30, FieldCheck::kTextValidator, nullptr, &EDLVendor::ValidateTaxCountry},
    {31, 32, FieldCheck::kValidator, &EDLVendor::ValidateTaxID},
    {33, 33, FieldCheck::kOwn, nullptr, nullptr, ImportError::kBadData},
    {34, 34, FieldCheck::kTextValidator, nullptr, &EDLVendor::ValidateTaxAgencyNumber},
    {35, 35, FieldCheck::kTextValidator, nullptr, &EDLVendor::ValidateReportingPeriod},
    {36, 36, FieldCheck::kTextValidator, nullptr, &EDLVendor::ValidateReportingPeriodEnds},
    {37, 38, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
    {39, 40, FieldCheck::kValidatorIfText, &Brov::EDLAccount::ValidateFullyQualifiedName},
    {41, 41, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
};

} // namespace

const FieldChecks& VendorImportRecord::Checks() const
{
    return kChecks;
}

// Serves field 33, the one row marked kOwn. Blank text passes, since SetField leaves the vendor
// unchanged for it, and the null output asks only whether the text can be parsed.
Util::Status VendorImportRecord::OwnCheck(std::uint16_t, const Util::TString<char>& text)
{
    return text.IsEmpty() || ParseLocalizedYesNo(text, nullptr) ? Util::Status() : ErrorStatus(ImportError::kBadData);
}

// The return value tells whether the text was understood, not whether it means yes: a recognised
// "no" returns true and sets the value to false. Blank text returns false and leaves the value
// alone. The output may be null for a pure check.
bool VendorImportRecord::ParseLocalizedYesNo(const Util::TString<char>& text, bool* value)
{
    if (text.IsEmpty())
        return false;
    for (const auto& [word, meaning] : {std::pair{kHostYes, true}, std::pair{kHostNo, false}})
    {
        char hostWord[kWordSize] = {};
        // A host word that can't be loaded or is empty is passed over, so the plain words tried
        // after the loop still work.
        if (GetIndStringC(hostWord, GetLHWinInstance(), kHostWordsTable, word) && hostWord[0] != 0 &&
            SameText(text.c_str(), hostWord))
        {
            if (value != nullptr)
                *value = meaning;
            return true;
        }
    }
    return ParseYesNo(&text, value);
}

bool VendorImportRecord::IsExisted()
{
    return IsExistedByName(kNameField, &EDLName::IsExistedName);
}

bool VendorImportRecord::IsMultiLineField(std::uint16_t fieldId) const
{
    return fieldId == kMultiLineNote;
}

// A vendor without a status column value counts as active; the other fields default to blank text.
void VendorImportRecord::GetDefaultValue(std::uint16_t fieldId, Util::TString<char>* value)
{
    if (value != nullptr)
        *value = fieldId == kActiveField ? "Active" : "";
}

// Only a failed name answers false, because without it there is no vendor to open or create;
// failures in other fields answer true.
bool VendorImportRecord::OnFieldError(std::uint16_t fieldId, const Util::Status& status)
{
    return fieldId != kNameField || !status.Failed();
}

Util::Status VendorImportRecord::CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api)
{
    EDLVendor* vendor = nullptr;
    const ImportFieldData* name = FindField(kNameField);
    // The existence test runs first and picks the Create overload: the row's name opens the stored
    // vendor, the new element id makes an empty one.
    Util::Status created = IsExisted() && name != nullptr ? EDLVendor::Create(&vendor, name->GetValue(), nullptr)
                                                          : EDLVendor::Create(&vendor, Brov::kNewElementId, nullptr);
    // The caller owns the vendor from here on, whatever the status says.
    api.reset(vendor);
    return created;
}

Util::Status VendorImportRecord::SetField(Brov::EDLBaseListElement* api, std::uint16_t id,
                                          const Util::TString<char>& text)
{
    auto* vendor = ApiAs<EDLVendor>(api);
    if (vendor == nullptr || id == 0 || id > kLastField)
        return InvalidArgument();
    DateType32 date = 0;
    bool flag = false;
    // Blank text keeps the vendor's present setting instead of turning it into "no". The setter
    // comes in as a member pointer, so the five yes-or-no columns that use plain words share one
    // path.
    auto yesNo = [&](Util::Status (EDLVendor::*set)(bool)) {
        if (text.IsEmpty())
            return Util::Status();
        ParseYesNo(&text, &flag);
        return (vendor->*set)(flag);
    };
    switch (id)
    {
    case 1:
        // Text columns like this one are handed to their setters even when blank, unlike the dates
        // and flags, which skip blanks.
        return vendor->SetName(text);
    case 2:
        // A blank opening balance must not overwrite that of an existing vendor; for a new vendor
        // the blank is converted and set.
        if (text.IsEmpty() && IsExisted())
            return {};
        return vendor->SetOpeningBalance(BalType::String2Dollar(text.c_str()));
    case 3:
        if (text.IsEmpty())
            return {};
        ParseDate(text, &date);
        return vendor->SetOpeningBalanceDate(date);
    case 4:
        return vendor->SetCompanyName(text);
    case 5:
        return vendor->SetSalutation(text);
    case 6:
        return vendor->SetFirstName(text);
    case 7:
        return vendor->SetMiddleInitial(text);
    case 8:
        return vendor->SetLastName(text);
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return vendor->SetAddressLine(id - 9, text);
    case 14:
        return vendor->SetContactName1(text);
    case 15:
        return vendor->SetTelephone1(text);
    case 16:
        return vendor->SetFaxNumber(text);
    case 17:
        return vendor->SetTelephone2(text);
    case 18:
        return vendor->SetContactName2(text);
    case 19:
        return vendor->SetEmail(text);
    case 20:
        return vendor->SetPrintOnChecksAs(text);
    case 21:
        return vendor->SetAccountNumber(text);
    case 22:
        // SetVendorType refers to the type by name, so a missing one is made and saved first. If
        // either step fails, the vendor's type stays as it was.
        if (!text.IsEmpty() && Brov::EDLVendorType::IsExistedName(text).Failed())
        {
            Brov::EDLVendorType* made = nullptr;
            Util::Status created = Brov::EDLVendorType::Create(&made, Brov::kNewElementId, nullptr);
            // Owns the new type before its status is looked at, so the early returns below free
            // it.
            const std::unique_ptr<Brov::EDLVendorType> type(made);
            if (created.Failed())
                return created;
            if (Util::Status saved = CreateMissingType(type.get(), text); saved.Failed())
                return saved;
        }
        return vendor->SetVendorType(text);
    case 23:
        return vendor->SetTerms(text);
    case 24:
        return vendor->SetCreditLimit(BalType::String2Dollar(text.c_str()));
    case 25:
    case 31:
    case 32:
        return vendor->SetTaxID(text);
    case 26: {
        if (text.IsEmpty())
            return {};
        // Starts as null so that a vendor without a confirm object is noticed and skipped.
        Brov::EDLConfirm* confirm = nullptr;
        vendor->GetConfirm(&confirm);
        // The answer for a 1099 vendor without a tax id has to be in place before
        // SetEligibleFor1099 runs below.
        if (confirm != nullptr)
            confirm->SetDefaultNoTaxIDOn1099Vendor(kNoTaxIdAnswer);
        return yesNo(&EDLVendor::SetEligibleFor1099);
    }
    case 27:
        // Blank text leaves the status alone, so a row without one does not reactivate an inactive
        // vendor.
        if (text.IsEmpty())
            return {};
        ParseActiveStatus(&text, &flag);
        return vendor->SetInactive(flag);
    case 28:
        return vendor->SetNote(text);
    case 29:
        return vendor->SetSalesTaxCode(text);
    case 30:
        return vendor->SetTaxCountry(text);
    case 33:
        if (text.IsEmpty())
            return {};
        // Uses the same parser as OwnCheck; plain ParseYesNo would not know the host words that
        // the check has accepted.
        ParseLocalizedYesNo(text, &flag);
        return vendor->SetIsTaxAgency(flag);
    case 34:
        return vendor->SetTaxAgencyNumber(text);
    case 35:
        return vendor->SetReportingPeriod(text);
    case 36:
        return vendor->SetReportingPeriodEnds(text);
    case 37:
        return yesNo(&EDLVendor::SetTrackTaxOnSales);
    case 38:
        return yesNo(&EDLVendor::SetTrackTaxOnPurchases);
    case 39:
        return vendor->SetTaxOnSalesAccount(text);
    case 40:
        return vendor->SetTaxOnPurchasesAccount(text);
    case 41:
        return yesNo(&EDLVendor::SetIsTaxOnTax);
    default:
        return InvalidArgument();
    }
}
